#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "controls/buttonex/button_ex.h"
#include "host/core/units.h"
#include "host/forms/control_building.h"
#include "host/forms/keyboard_mode.h"
#include "host/forms/placements_in_view.h"
#include "host/widgets/control_host.h"
#include "host/widgets/form_window.h"
#include "host/widgets/picture_box.h"
#include "navigation/book_catalogue.h"
#include "navigation/chapter_link_table.h"
#include "navigation/title_prefix.h"
#include "shell/form1.h"
#include "shell/form1_layout.h"

namespace lirawen {
namespace {

struct RecordingOpener final : LinkOpener {
    std::vector<std::pair<QString, QString>> opened;
    void openWebLink(const QString& link, const QString& folder) override {
        opened.emplace_back(link, folder);
    }
};

const ControlFactories Factories{
    {QStringLiteral("ButtonEx"),
     [](ControlSite& site) { return std::make_unique<ButtonEx>(site); }},
};

class Form1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<Form1>(Factories, opener);
        form->load();
        form->window().finishBuilding();
    }
    ControlHost* button(const QString& name) { return form->window().controlHost(name); }
    int left(const char* panel) { return form->window().pictureBox(QLatin1String(panel))->left(); }
    void click(const QString& name) { form->controlEvent(name, QStringLiteral("Click"), {}); }

    RecordingOpener opener;
    std::unique_ptr<Form1> form;
};

TEST_F(Form1Test, EveryButtonStandsAtItsStoredSizeOpaqueWithTheHand) {
    const FormLayout layout = *form1Layout().value;
    int buttons = 0;
    for (const Placement& p : layout.placements) {
        if (p.kind != Placement::Kind::Control) continue;
        ++buttons;
        SCOPED_TRACE(p.name.toStdString());
        ControlHost* host = button(p.name);
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->size(), QSize(pixelsFromTwips(p.width), pixelsFromTwips(p.height)));
        EXPECT_EQ(host->surface().shape(), QRegion(host->rect())) << "a see-through pixel";
        EXPECT_EQ(host->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(host->cursor().hotSpot(), QPoint(12, 2));
        EXPECT_EQ(host->cursor().pixmap().size(), QSize(32, 32));
        EXPECT_EQ(host->toolTip(), p.toolTip);
    }
    EXPECT_EQ(buttons, 185);
}

TEST_F(Form1Test, LoadSelectsTheFirstBook) {
    EXPECT_EQ(form->window().windowTitle(), TitlePrefix + BookCatalogue[0].bookTitle());
    for (int n = 1; n <= 150; ++n) {
        EXPECT_TRUE(button(QStringLiteral("Chap%1").arg(n, 2, 10, QLatin1Char('0')))
                        ->isVisibleTo(&form->window()));
        EXPECT_EQ(form->chapterLink(n), ChapterLinkTable::link(BookCatalogue[0], n));
    }
}

TEST_F(Form1Test, ScrollButtonsSlideTheirPanelsAndABookRewindsOnlyTheChapterStrip) {
    click(QStringLiteral("ScrollRight"));
    click(QStringLiteral("VerseScrollRight"));
    click(QStringLiteral("VerseScrollRight"));
    click(QStringLiteral("VerseScrollRight"));
    EXPECT_EQ(left("Picture2"), -800);
    EXPECT_EQ(left("Picture5"), -2676);
    click(QStringLiteral("Roma"));
    EXPECT_EQ(left("Picture2"), -800);
    EXPECT_EQ(left("Picture5"), 0);
    EXPECT_TRUE(button(QStringLiteral("Chap16"))->isVisibleTo(&form->window()));
    EXPECT_FALSE(button(QStringLiteral("Chap17"))->isVisibleTo(&form->window()));
}

// A notch a step, and no further than the scroll buttons go: five steps of the chapter strip.
TEST_F(Form1Test, TheWheelSlidesAStripAsItsScrollButtonsDo) {
    form->boxWheeled(QStringLiteral("Picture5"), -1);
    EXPECT_EQ(left("Picture5"), -892);
    form->boxWheeled(QStringLiteral("Picture4"), -9);
    EXPECT_EQ(left("Picture5"), -4460);
    form->boxWheeled(QStringLiteral("Picture5"), 2);
    EXPECT_EQ(left("Picture5"), -2676);
    form->boxWheeled(QStringLiteral("Picture2"), -5);
    EXPECT_EQ(left("Picture2"), -1600);
    form->boxWheeled(QStringLiteral("Picture1"), 5);
    EXPECT_EQ(left("Picture2"), 0);
    EXPECT_EQ(left("Picture5"), -2676);
}

TEST_F(Form1Test, AChapterClickOpensItsSlotInTheProgramFolder) {
    click(QStringLiteral("Judas"));
    click(QStringLiteral("Chap01"));
    click(QStringLiteral("Chap01"));
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[0].first, ChapterLinkTable::link(*findBook(u"Judas"), 1));
    EXPECT_EQ(opener.opened[0].second, QCoreApplication::applicationDirPath());
    EXPECT_EQ(opener.opened[1], opener.opened[0]);
}

// A listener hears each button by what it does or shows, described by what the eye reads in its
// tooltip where that says more.
TEST_F(Form1Test, ButtonsAreAnnouncedByWhatTheyDo) {
    struct Heard {
        const char* button;
        const char* name;
        const char* description;
    };
    for (const Heard& h : {
             Heard{"Chap07", "Chapter 7", "7 of 150"},
             Heard{"Awit", "Mga Awit", "1 of 30"},
             Heard{"Kawikaan", "Kawikaan", "Mga Kawikaan, 2 of 30"},
             Heard{"Roma", "Roma", "Ang Sulat Ni Pablo Sa Mga Taga ROMA, 9 of 30"},
             Heard{"I_Corinto", "1 Corinto",
                   "Ang UNANG Sulat Ni Pablo Sa Mga Taga CORINTO, 10 of 30"},
             Heard{"ScrollLeft", "Previous books", ""},
             Heard{"ScrollRight", "Next books", ""},
             Heard{"VerseScrollLeft", "Previous chapters", ""},
             Heard{"VerseScrollRight", "Next chapters", ""},
             Heard{"Tanong", "Guidance video",
                   "Papaano po ba ang tamang procedure ng pagbabasa ng biblia?"},
         }) {
        SCOPED_TRACE(h.button);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button(h.button));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), QLatin1String(h.name));
        EXPECT_EQ(a->text(QAccessible::Description), QLatin1String(h.description));
    }
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form->window());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Lirawen Orvanta MGA AWIT"));
}

// A chapter's place counts the chosen book's chapters; one the book hides has none.
TEST_F(Form1Test, ChaptersSayTheirPlaceAmongTheChosenBooksChapters) {
    click(QStringLiteral("Judas"));
    const auto description = [this](const char* name) {
        return QAccessible::queryAccessibleInterface(button(name))->text(QAccessible::Description);
    };
    EXPECT_EQ(description("Chap01"), QStringLiteral("1 of 1"));
    EXPECT_EQ(description("Chap02"), QString());
}

// A hidden chapter keeps the link of an earlier book in its slot: pressing it must open nothing.
TEST_F(Form1Test, OnlyShownButtonsCanBePressed) {
    click(QStringLiteral("Judas"));
    QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(button("Chap02"));
    EXPECT_TRUE(hidden->actionInterface()->actionNames().isEmpty());
    hidden->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    const QAccessible::State state = hidden->state();
    EXPECT_TRUE(state.invisible && state.disabled && !state.focusable);

    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(button("Chap01"));
    EXPECT_TRUE(shown->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::setFocusAction()));
    shown->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].first, ChapterLinkTable::link(*findBook(u"Judas"), 1));
}

// In keyboard mode a strip scrolls to its stop that shows the button taking the focus.
TEST_F(Form1Test, InKeyboardModeTheStripsFollowTheFocus) {
    setKeyboardModeOn(true);
    for (const auto& [focused, books, chapters] : std::vector<std::tuple<const char*, int, int>>{
             {"Chap26", 0, 0},
             {"Chap27", 0, -892},
             {"Chap150", 0, -4460},
             {"Chap01", 0, 0},
             {"Roma", 0, 0},
             {"II_Corinto", -800, 0},
             {"Apocalipsis", -1600, 0},
             {"Awit", 0, 0},
             {"Tanong", 0, 0},
         }) {
        SCOPED_TRACE(focused);
        form->controlFocused(QLatin1String(focused));
        EXPECT_EQ(left("Picture2"), books);
        EXPECT_EQ(left("Picture5"), chapters);
    }
    setKeyboardModeOn(false);
    form->controlFocused(QStringLiteral("Chap150"));
    EXPECT_EQ(left("Picture5"), 0);
}

// The names of the controls that show when the window first shows.
std::vector<QString> controlsInView(const FormLayout& layout) {
    const std::vector<bool> inView = placementsInView(layout);
    std::vector<QString> names;
    for (std::size_t i = 0; i < layout.placements.size(); ++i)
        if (layout.placements[i].kind == Placement::Kind::Control && inView[i])
            names.push_back(layout.placements[i].name);
    return names;
}

// Waits, up to a few seconds, for `done` while the window shows its first frames.
bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return done();
}

// The controls of `layout` in their order there.
std::vector<QString> controlsInLayoutOrder(const FormLayout& layout) {
    std::vector<QString> names;
    for (const Placement& p : layout.placements)
        if (p.kind == Placement::Kind::Control) names.push_back(p.name);
    return names;
}

// The window's control hosts in its focus chain.
std::vector<QString> focusChain(QWidget* window) {
    std::vector<QString> names;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (dynamic_cast<ControlHost*>(w)) names.push_back(w->objectName());
    return names;
}
// A container's control hosts from the bottom of its stack up.
std::vector<QString> stackOf(QWidget* container) {
    std::vector<QString> names;
    for (QObject* child : container->children())
        if (dynamic_cast<ControlHost*>(child)) names.push_back(child->objectName());
    return names;
}

// The strips show a few of their buttons at first; the others are made once the first frame is
// on the screen, where the layout places them: in its stacking and focus order, shown or hidden
// as the book chosen before asked.
TEST(Form1Build, ButtonsOutOfViewAreMadeRightAfterTheFirstFrame) {
    const FormLayout layout = *form1Layout().value;
    const std::vector<QString> inView = controlsInView(layout);
    EXPECT_GT(inView.size(), 30u);
    EXPECT_LT(inView.size(), 60u);
    RecordingOpener opener;
    Form1 form(Factories, opener);
    form.show();  // loads, and shows once events are processed
    form.controlEvent(QStringLiteral("Roma"), QStringLiteral("Click"), {});  // 16 chapters
    int made = 0;
    for (const QString& name : controlsInLayoutOrder(layout)) {
        const ControlHost* host = form.window().controlHost(name);
        made += host != nullptr;
        if (host) {
            EXPECT_NE(host->control(), nullptr) << name.toStdString();
        }
    }
    EXPECT_EQ(made, int(inView.size()));
    for (const char* name : {"Awit", "Chap01", "ScrollLeft", "Tanong"})
        EXPECT_NE(form.window().controlHost(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(form.window().controlHost(QStringLiteral("Chap100")), nullptr);

    ASSERT_TRUE(waitFor([&] { return form.window().controlHost(QStringLiteral("Chap150")); }));
    for (const QString& name : controlsInLayoutOrder(layout)) {
        const ControlHost* host = form.window().controlHost(name);
        ASSERT_NE(host, nullptr) << name.toStdString();
        EXPECT_NE(host->control(), nullptr) << name.toStdString();
    }
    EXPECT_EQ(focusChain(&form.window()), controlsInLayoutOrder(layout));
    QWidget* chapters = form.window().controlHost(QStringLiteral("Chap01"))->parentWidget();
    const std::vector<QString> stack = stackOf(chapters);
    EXPECT_EQ(stack.size(), 150u);
    EXPECT_TRUE(std::is_sorted(stack.begin(), stack.end(), [](const QString& a, const QString& b) {
        return a.mid(4).toInt() < b.mid(4).toInt();
    }));
    const auto visible = [&](const char* name) {
        return form.window().controlHost(QLatin1String(name))->isVisibleTo(&form.window());
    };
    EXPECT_TRUE(visible("Chap16"));
    EXPECT_FALSE(visible("Chap17"));
    EXPECT_FALSE(visible("Chap100"));
    EXPECT_TRUE(visible("Judas")) << "a book made after the frame";
}

// The stored layout with one value of one placement's store set to `value`.
FormLayout withStoredValue(const char* placement, const QString& key, const Value& value) {
    FormLayout layout = *form1Layout().value;
    for (Placement& p : layout.placements) {
        if (p.name != QLatin1String(placement)) continue;
        auto store = std::make_shared<PropertyBag>(*p.store);
        store->set(key, value);
        p.store = store;
    }
    return layout;
}

struct NoEvents final : FormEvents {
    void load() override {}
    void controlEvent(const QString&, const QString&, std::span<const EventArg>) override {}
};

// Controls made after the first frame take the places the layout gives them among those made
// before it: here the first of a panel's buttons lies out of view and the second in view.
TEST(FormWindowLater, ControlsMadeLaterTakeTheirPlaceInTheStackAndTheFocusChain) {
    FormLayout layout;
    layout.name = QStringLiteral("FormLater");
    layout.clientWidth = twipsFromPixels(100);
    layout.clientHeight = twipsFromPixels(40);
    layout.font = form1Layout().value->font;
    Placement panel;
    panel.kind = Placement::Kind::PictureBox;
    panel.name = QStringLiteral("Panel");
    panel.width = twipsFromPixels(100);
    panel.height = twipsFromPixels(40);
    layout.placements.push_back(panel);
    for (const auto& [name, left] : {std::pair{"Far", 200}, {"Near", 0}, {"Farther", 300}}) {
        Placement button;
        button.name = QLatin1String(name);
        button.parent = panel.name;
        button.controlClass = QStringLiteral("ButtonEx");
        button.left = twipsFromPixels(left);
        button.width = twipsFromPixels(30);
        button.height = twipsFromPixels(20);
        layout.placements.push_back(button);
    }
    NoEvents events;
    FormWindow window(layout, Factories, events, ControlsToBuild::InView);
    EXPECT_EQ(window.controlHost(QStringLiteral("Far")), nullptr);
    window.finishBuilding();
    const std::vector<QString> order{"Far", "Near", "Farther"};
    EXPECT_EQ(stackOf(window.pictureBox(QStringLiteral("Panel"))->inner()), order);
    EXPECT_EQ(focusChain(&window), order);
}

// A button out of view whose stored value does not convert is found after the first frame: the
// program then ends as it does when the window cannot be built.
TEST(Form1Build, AButtonOutOfViewThatCannotBeBuiltEndsTheProgramAfterTheFirstFrame) {
    const FormLayout layout = withStoredValue("Chap100", QStringLiteral("skinup"), std::int32_t{5});
    NoEvents events;
    FormWindow window(layout, Factories, events, ControlsToBuild::InView);
    window.show();
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 2);
    // The application was told to end, and would refuse to run any later test's event loop:
    // its own loop, run and ended once more, takes that back.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST(Form1Build, AStoredValueThatDoesNotConvertNamesThePlacementAndTheKey) {
    const FormLayout layout = withStoredValue("Chap07", QStringLiteral("skinup"), std::int32_t{5});
    NoEvents events;
    try {
        FormWindow window(layout, Factories, events);
        ADD_FAILURE() << "the buttons were built";
    } catch (const FormBuildError& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(QStringLiteral("Chap07"))) << e.what();
        EXPECT_TRUE(message.contains(QStringLiteral("SkinUp"), Qt::CaseInsensitive)) << e.what();
    }
}

}  // namespace
}  // namespace lirawen
