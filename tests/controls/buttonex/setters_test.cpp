/*
 * Tests that each ButtonEx setter notifies the site exactly once with its property name and hands
 * its value to the surface before any repaint. Each setter must either repaint or not, as its case
 * says, and must touch the surface nowhere after the notification. A Recorder, attached as the
 * surface's observer, counts image repaints and captures the button state and a per-case check at
 * the first one. The Fixture leaves the button hovered, so a repaint in the current state can be
 * told apart from a reset. Further tests cover enabling, caption access keys and the 16-bit range
 * of the mouse pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "controls/buttonex/button_ex.h"
#include "support/picture_files.h"
#include "support/scripted_site.h"

namespace lirawen {

using enum ButtonState;
namespace {

// Watches the surface while a setter runs: how often the image is repainted, which state the
// button held and whether a check held when the first repaint began, and whether anything
// reached the surface after the host was told of the change.
struct Recorder final : SurfaceObserver {
    testing::ScriptedSite& site;
    const ButtonEx& button;
    // Evaluated against the surface at the first image repaint; when null, the check counts as
    // held.
    std::function<bool(const Surface&)> checkAtRedraw;
    int repaints = 0;
    // Keeps the -1 cast until the first image repaint overwrites it with the button's state.
    ButtonState stateAtRedraw = static_cast<ButtonState>(-1);
    bool checkHeldAtRedraw = false;
    bool changedAfterNotification = false;

    Recorder(testing::ScriptedSite& s, const ButtonEx& b) : site(s), button(b) {}

    // Any surface change, image or not, after a notification has been logged sets the flag; only
    // Image changes count as repaints, and only the first one takes the snapshot.
    void surfaceChanged(SurfaceChange change) override {
        if (!site.notifications.empty()) changedAfterNotification = true;
        if (change != SurfaceChange::Image) return;
        if (repaints++ == 0) {
            stateAtRedraw = button.currentState();
            checkHeldAtRedraw = !checkAtRedraw || checkAtRedraw(site.surface_);
        }
    }
};

// A button in the standard look, drawn hovered, so that a repaint in the current state is
// told apart from one in `Up` or in the new value.
struct Fixture {
    testing::ScriptedSite site;
    ButtonEx button{site};
    Recorder recorder{site, button};

    // Setup notifications and repaints must not count, so the logs are cleared and the observer
    // attached only after the button is made hovered.
    Fixture() {
        site.attach(&button);
        button.initialize();
        button.initProperties();
        button.setAppearance(1);
        button.setValue(static_cast<std::int32_t>(Over));
        site.clearLogs();
        site.surface_.setObserver(&recorder);
    }
};

// Which kind of repaint a setter is expected to cause, if any.
enum class Repaint { None, InCurrentState, InNewValue };

struct SetterCase {
    const char* property;
    std::function<void(ButtonEx&)> set;
    // What the surface holds once the value is handed to it; null when nothing is handed.
    std::function<bool(const Surface&)> handed;
    Repaint repaint;
    // Only read for Repaint::InNewValue, where it is the state the button must end in.
    ButtonState newValueState = ButtonState::Down;
};

TEST(ButtonExSetters, EachSetterHandsOverRepaintsAndNotifiesOnce) {
    const FontPtr font = makeFont({QStringLiteral("Wingdings"), 97500, 700, 2});
    const PicturePtr skin = Picture::fromFile(testing::bitmapFile(36, 22, 0xDCA546));
    const PicturePtr hand = Picture::fromFile(testing::cursorFile(12, 2));
    // Builds a case for a picture setter through a member pointer; all five skin setters share it,
    // hand nothing checkable and repaint in the current state.
    auto skinCase = [&](const char* name, void (ButtonEx::*setter)(PicturePtr)) {
        return SetterCase{name, [=](ButtonEx& b) { (b.*setter)(skin); }, nullptr,
                          Repaint::InCurrentState};
    };
    const SetterCase cases[] = {
        {"Appearance", [](ButtonEx& b) { b.setAppearance(0); }, nullptr, Repaint::InCurrentState},
        {"BackColor", [](ButtonEx& b) { b.setBackColor(0x123456); },
         [](const Surface& s) { return s.backColor() == 0x123456; }, Repaint::InCurrentState},
        {"Caption", [](ButtonEx& b) { b.setCaption(QStringLiteral("&Roma")); },
         [](const Surface& s) { return s.accessKeys() == QStringLiteral("R"); },
         Repaint::InCurrentState},
        {"CaptionOffsetX", [](ButtonEx& b) { b.setCaptionOffsetX(5); }, nullptr,
         Repaint::InCurrentState},
        {"CaptionOffsetY", [](ButtonEx& b) { b.setCaptionOffsetY(-1); }, nullptr,
         Repaint::InCurrentState},
        {"Enabled", [](ButtonEx& b) { b.setEnabled(false); },
         [](const Surface& s) { return !s.enabled(); }, Repaint::InCurrentState},
        {"ForeColor", [](ButtonEx& b) { b.setForeColor(0x00FFFF); },
         [](const Surface& s) { return s.foreColor() == 0x00FFFF; }, Repaint::InCurrentState},
        {"Font", [&](ButtonEx& b) { b.setFont(font); },
         [&](const Surface& s) { return s.font() == font; }, Repaint::InCurrentState},
        {"HighlightColor", [](ButtonEx& b) { b.setHighlightColor(0x8080FF); }, nullptr,
         Repaint::InCurrentState},
        {"MouseIcon", [&](ButtonEx& b) { b.setMouseIcon(hand); },
         [&](const Surface& s) { return s.mouseIcon() == hand; }, Repaint::None},
        {"MousePointer", [](ButtonEx& b) { b.setMousePointer(99); },
         [](const Surface& s) { return s.mousePointer() == 99; }, Repaint::None},
        {"RightToLeft", [](ButtonEx& b) { b.setRightToLeft(true); },
         [](const Surface& s) { return s.rightToLeft(); }, Repaint::InCurrentState},
        skinCase("SkinDisabled", &ButtonEx::setSkinDisabled),
        skinCase("SkinDown", &ButtonEx::setSkinDown),
        skinCase("SkinFocus", &ButtonEx::setSkinFocus),
        skinCase("SkinOver", &ButtonEx::setSkinOver),
        skinCase("SkinUp", &ButtonEx::setSkinUp),
        {"Style", [](ButtonEx& b) { b.setStyle(1); }, nullptr, Repaint::InCurrentState},
        {"ToolTipText", [](ButtonEx& b) { b.setToolTipText(QStringLiteral("Roma")); }, nullptr,
         Repaint::None},
        {"TransparentColor", [](ButtonEx& b) { b.setTransparentColor(0x00FF00); },
         [](const Surface& s) { return s.maskColor() == 0x00FF00; }, Repaint::InCurrentState},
        {"Value", [](ButtonEx& b) { b.setValue(static_cast<std::int32_t>(Down)); }, nullptr,
         Repaint::InNewValue, Down},
        {"WhatsThisHelpID", [](ButtonEx& b) { b.setWhatsThisHelpID(42); }, nullptr, Repaint::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        Fixture f;
        // Each case gets a fresh Fixture, so counts and flags never carry over from an earlier
        // setter.
        f.recorder.checkAtRedraw = c.handed;
        c.set(f.button);

        // Exactly one notification, naming the property, and no other.
        EXPECT_EQ(f.site.notifications, std::vector<QString>{QString::fromLatin1(c.property)});
        EXPECT_FALSE(f.recorder.changedAfterNotification);
        switch (c.repaint) {
            case Repaint::None:
                EXPECT_EQ(f.recorder.repaints, 0);
                EXPECT_EQ(f.button.currentState(), Over);
                // With no repaint there is nothing to check at redraw time, so what was handed
                // over is checked after the call instead.
                if (c.handed) {
                    EXPECT_TRUE(c.handed(f.site.surface_));
                }
                break;
            case Repaint::InCurrentState:
                EXPECT_GT(f.recorder.repaints, 0);
                EXPECT_EQ(f.button.currentState(), Over);
                // The value must reach the surface before the first repaint, or the repaint draws
                // the old one.
                EXPECT_TRUE(f.recorder.checkHeldAtRedraw) << "not handed over before the repaint";
                break;
            case Repaint::InNewValue:
                EXPECT_GT(f.recorder.repaints, 0);
                EXPECT_EQ(f.button.currentState(), c.newValueState);
                break;
        }
    }
}

// Disabling keeps the hovered state, but enabling must reset the state to Up before repainting, so
// the first repaint is already drawn as Up.
TEST(ButtonExSetters, EnablingResetsTheStateToUpBeforeRepainting) {
    Fixture f;
    f.button.setEnabled(false);
    EXPECT_EQ(f.button.currentState(), Over);
    // Counters and logs are cleared so that only the enabling call is measured.
    f.recorder.repaints = 0;
    f.site.clearLogs();

    f.button.setEnabled(true);
    EXPECT_GT(f.recorder.repaints, 0);
    EXPECT_EQ(f.recorder.stateAtRedraw, Up);
    EXPECT_EQ(f.button.currentState(), Up);
    EXPECT_TRUE(f.site.surface_.enabled());
}

// Each case first sets "&Z", so a caption with no single ampersand leaves "Z" as the access keys;
// "Q&&A &cont" skips the doubled pair and gives "c", "&&&x" gives "x", and "End&" gives empty keys
// because nothing follows the marker.
TEST(ButtonExSetters, AccessKeysComeFromTheFirstSingleAmpersand) {
    const struct {
        const char* caption;
        const char* keys;
    } cases[] = {
        {"&A", "A"},
        {"Tom && Jerry", "Z"},  // only a doubled marker: the previous keys
                                // stay
        {"Q&&A &cont", "c"},
        {"&&&x", "x"},
        {"End&", ""},
        {"Plain", "Z"},
        {"", "Z"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.button.setCaption(QStringLiteral("&Z"));
        f.button.setCaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(f.site.surface_.accessKeys(), QString::fromUtf8(c.keys)) << c.caption;
        EXPECT_EQ(f.button.caption(), QString::fromUtf8(c.caption));
    }
}

// Values from -32768 to 32767 pass to the surface; outside that range the setter throws a
// PropertyError with "Overflow" in its message and sends no notification, yet the button still
// keeps the value.
TEST(ButtonExSetters, MousePointerOutsideSixteenBitsIsStoredButGoesNoFurther) {
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t value;
        bool fits;
    } cases[] = {{32767, true}, {-32768, true}, {32768, false}, {-32769, false}, {Min, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Fixture f;
        // Starting from 99 shows a rejected value as the surface keeping 99.
        f.button.setMousePointer(99);
        f.site.clearLogs();
        if (c.fits) {
            f.button.setMousePointer(c.value);
            EXPECT_EQ(f.site.surface_.mousePointer(), c.value);
            EXPECT_EQ(f.site.notifications, std::vector<QString>{"MousePointer"});
        } else {
            try {
                f.button.setMousePointer(c.value);
                ADD_FAILURE() << "no overflow error";
            } catch (const PropertyError& e) {
                EXPECT_EQ(e.key(), "MousePointer");
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Overflow"));
            }
            EXPECT_EQ(f.site.surface_.mousePointer(), 99);
            EXPECT_TRUE(f.site.notifications.empty());
        }
        EXPECT_EQ(f.button.mousePointer(), c.value);
        // No case repaints, whether or not the value fits.
        EXPECT_EQ(f.recorder.repaints, 0);
    }
}

}  // namespace
}  // namespace lirawen
