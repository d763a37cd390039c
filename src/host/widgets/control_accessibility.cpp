#include "host/widgets/control_accessibility.h"

#include <QAccessibleWidget>
#include <vector>

#include "host/widgets/announcement.h"
#include "host/widgets/control_host.h"
#include "host/widgets/form_window.h"
#include "host/widgets/media_host.h"
#include "host/widgets/picture_box.h"

namespace lirawen {

namespace {

// A part given no name by its window is named by its tooltip. A description that only says the
// name again is left out: a listener would hear it twice.
AccessibleText textOf(const QWidget* part) {
    AccessibleText text;
    if (const auto* form = dynamic_cast<const FormWindow*>(part->window()))
        text = form->events().accessibleText(part->objectName());
    if (text.name.isEmpty()) return {part->toolTip(), QString()};
    if (text.description == text.name) text.description.clear();
    return text;
}

// Not hidden, itself or a container, whether or not the window is on the screen.
bool shown(const QWidget* part) {
    return part->isVisibleTo(part->window());
}

// Some of it lies inside every container up to the window: a strip shows part of its panel.
bool inView(const QWidget* part) {
    QRect visible = part->rect();
    for (const QWidget* w = part; !w->isWindow(); w = w->parentWidget()) {
        visible.translate(w->pos());
        visible &= w->parentWidget()->rect();
    }
    return !visible.isEmpty();
}

// A button shows to a listener while it is shown and in its strip's view.
bool showing(const QWidget* part) {
    return shown(part) && inView(part);
}

// What a listener was last told of a button's showing, kept on the button.
constexpr char ToldShowing[] = "lirawenToldShowing";

void sendToPlatform(QAccessibleEvent* event) {
    const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ours);
}

// Tells a listener that a button came into view or went, when that changed since it was last
// told (or, never told, since `before`); a button shown or hidden out of view changes nothing a
// listener sees.
void tellShowing(QWidget* button, bool before) {
    const bool now = showing(button);
    const QVariant told = button->property(ToldShowing);
    if ((told.isValid() ? told.toBool() : before) == now) return;
    button->setProperty(ToldShowing, now);
    QAccessibleEvent event(button, now ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    sendToPlatform(&event);
}

// Inside a ShowingBatch, where only the net change is told at its end.
int batches = 0;

// Qt says every button shown or hidden, in view or not: a book choice would send hundreds. A
// button's showing is told by what a listener sees instead; everything else goes on as it came.
void update(QAccessibleEvent* event) {
    if (!QAccessible::isActive()) return;
    const QAccessible::Event type = event->type();
    if (type == QAccessible::ObjectShow || type == QAccessible::ObjectHide) {
        if (auto* host = dynamic_cast<ControlHost*>(event->object())) {
            if (batches > 0) return;
            // Qt tells only a change: a button just shown was hidden before, one just hidden
            // showed where it was in view.
            return tellShowing(host, type == QAccessible::ObjectHide && inView(host));
        }
    }
    sendToPlatform(event);
}

std::vector<QWidget*> buttonsOf(QWidget* panel) {
    std::vector<QWidget*> buttons;
    for (QWidget* child : panel->findChildren<QWidget*>())
        if (dynamic_cast<ControlHost*>(child)) buttons.push_back(child);
    return buttons;
}

class PartAccessible : public QAccessibleWidget {
  public:
    PartAccessible(QWidget* part, QAccessible::Role role) : QAccessibleWidget(part, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return textOf(widget()).name;
        if (t == QAccessible::Description) return textOf(widget()).description;
        return QAccessibleWidget::text(t);
    }
};

class ControlAccessible final : public PartAccessible {
  public:
    explicit ControlAccessible(ControlHost* host) : PartAccessible(host, QAccessible::Button) {}

    // A hidden button can be neither seen, reached nor pressed; one outside its strip's view
    // can, but is not on the screen.
    QAccessible::State state() const override {
        QAccessible::State state = PartAccessible::state();
        if (!shown(widget())) {
            state.invisible = true;
            state.offscreen = true;
            state.focusable = false;
            state.focused = false;
            state.disabled = true;
        } else if (!inView(widget())) {
            state.offscreen = true;
        }
        return state;
    }

    // A button that cannot be pressed offers no action, so that asking for one fails.
    QStringList actionNames() const override {
        if (!pressable()) return {};
        return {pressAction(), setFocusAction()};
    }

    void doAction(const QString& name) override {
        if (!pressable()) return;
        auto* host = static_cast<ControlHost*>(widget());
        if (name == pressAction()) {
            host->control()->click();
        } else if (name == setFocusAction()) {
            host->activateWindow();
            host->setFocus(Qt::OtherFocusReason);
        }
    }

  private:
    bool pressable() const {
        const auto* host = static_cast<const ControlHost*>(widget());
        return host->isEnabled() && shown(host) && host->control();
    }
};

// The name a window is known by: its title with each run of spaces made one, as a listener would
// hear it, without those at either end.
QString accessibleWindowName(const QString& title) {
    return title.simplified();
}

class WindowAccessible final : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return accessibleWindowName(widget()->windowTitle());
        return QAccessibleWidget::text(t);
    }
};

// Heard as a notification: a reader reads it as it shows.
class AnnouncementAccessible final : public QAccessibleWidget {
  public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<Announcement*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A frame or panel that its window names is a panel a listener hears about; the others only
// hold their children.
QAccessibleInterface* partFactory(const QString&, QObject* object) {
    if (auto* host = dynamic_cast<ControlHost*>(object)) return new ControlAccessible(host);
    if (auto* form = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(form);
    if (auto* box = dynamic_cast<PictureBox*>(object))
        return new PartAccessible(
            box, textOf(box).name.isEmpty() ? QAccessible::Client : QAccessible::Pane);
    if (auto* announcement = dynamic_cast<Announcement*>(object))
        return new AnnouncementAccessible(announcement);
    if (auto* media = dynamic_cast<MediaHost*>(object))
        return new PartAccessible(media, QAccessible::Animation);
    return nullptr;
}

}  // namespace

void installControlAccessibility() {
    static const bool installed =
        (QAccessible::installFactory(partFactory), QAccessible::installUpdateHandler(update), true);
    Q_UNUSED(installed);
}

void noteShowing(QWidget* part) {
    if (!QAccessible::isActive()) return;
    for (QWidget* button : buttonsOf(part))
        if (!button->property(ToldShowing).isValid())
            button->setProperty(ToldShowing, showing(button));
}

void tellShowingChanges(QWidget* part) {
    if (!QAccessible::isActive() || batches > 0) return;
    for (QWidget* button : buttonsOf(part)) tellShowing(button, showing(button));
}

ShowingBatch::ShowingBatch(QWidget* window) : window_(window) {
    noteShowing(window_);
    ++batches;
}

ShowingBatch::~ShowingBatch() {
    --batches;
    tellShowingChanges(window_);
}

void announceRetitle(QWidget* window, const QString& previousTitle) {
    if (!QAccessible::isActive() ||
        accessibleWindowName(previousTitle) == accessibleWindowName(window->windowTitle()))
        return;
    QAccessibleEvent event(window, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace lirawen
