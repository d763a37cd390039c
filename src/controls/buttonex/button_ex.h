#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "controls/buttonex/button_state.h"
#include "host/core/colour.h"
#include "host/forms/control.h"
#include "host/forms/control_site.h"

namespace lirawen {

// The program's one button: skins or classic 3-D faces for rest, hover, press, focus and
// disabled looks, a caption in a rest or highlight colour, and hover tracking by a 1 ms timer.
class ButtonEx final : public Control {
  public:
    static constexpr const char* ClassName = "ButtonEx";

    explicit ButtonEx(ControlSite& site);

    // Host notifications.
    void initialize() override;
    void initProperties() override;
    void readProperties(const PropertyStore& store) override;
    void writeProperties(PropertyStore& store) const override;
    void mouseDown(int button, int shift, float x, float y) override;
    void mouseUp(int button, int shift, float x, float y) override;
    void mouseMove(int button, int shift, float x, float y) override;
    void click() override;
    void accessKeyPress(int key) override;
    void keyDown(int keyCode, int shift) override;
    void keyPress(int keyAscii) override;
    void keyUp(int keyCode, int shift) override;
    void gotFocus() override;
    void lostFocus() override;
    void ambientChanged(const QString& name) override;
    void resize() override;
    void timerTick() override;

    // Properties, in the order the control declares them.
    std::int32_t appearance() const { return appearance_; }
    void setAppearance(std::int32_t value);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor value);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& value);
    std::int32_t captionOffsetX() const { return captionOffsetX_; }
    void setCaptionOffsetX(std::int32_t value);
    std::int32_t captionOffsetY() const { return captionOffsetY_; }
    void setCaptionOffsetY(std::int32_t value);
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor value);
    const FontPtr& font() const { return font_; }
    void setFont(FontPtr value);
    OleColor highlightColor() const { return highlightColor_; }
    void setHighlightColor(OleColor value);
    const PicturePtr& mouseIcon() const { return mouseIcon_; }
    void setMouseIcon(PicturePtr value);
    std::int32_t mousePointer() const { return mousePointer_; }
    // Throws PropertyError when the value does not fit the host's 16-bit pointer code; the
    // value is stored all the same, the surface keeps its pointer and no change is notified.
    void setMousePointer(std::int32_t value);
    bool rightToLeft() const { return rightToLeft_; }
    void setRightToLeft(bool value);
    const PicturePtr& skinDisabled() const { return skinDisabled_; }
    void setSkinDisabled(PicturePtr value);
    const PicturePtr& skinDown() const { return skinDown_; }
    void setSkinDown(PicturePtr value);
    const PicturePtr& skinFocus() const { return skinFocus_; }
    void setSkinFocus(PicturePtr value);
    const PicturePtr& skinOver() const { return skinOver_; }
    void setSkinOver(PicturePtr value);
    const PicturePtr& skinUp() const { return skinUp_; }
    void setSkinUp(PicturePtr value);
    std::int32_t style() const { return style_; }
    void setStyle(std::int32_t value);
    const QString& toolTipText() const { return toolTipText_; }
    void setToolTipText(const QString& value);
    OleColor transparentColor() const { return transparentColor_; }
    void setTransparentColor(OleColor value);
    std::int32_t value() const { return value_; }
    void setValue(std::int32_t value);
    std::int32_t whatsThisHelpID() const { return whatsThisHelpID_; }
    void setWhatsThisHelpID(std::int32_t value);

    // Internal state, readable for the host's tests and tools.
    ButtonState currentState() const { return currentState_; }
    bool focusShown() const { return focusShown_; }
    const QString& lastHoverEvent() const { return lastHoverEvent_; }

  private:
    // Painting: redraw is the single entry; everything that changes the look calls it.
    void redraw(ButtonState state);
    void paintSkin(ButtonState state, bool focus);
    void paintEdges(ButtonState state, bool focus);
    void paintCaption(ButtonState state);

    // Every event goes out through here, by its exact name.
    void raiseNamedEvent(const QString& name, std::initializer_list<EventArg> args = {});
    friend struct NamedEventProbe;  // lets the tests call raiseNamedEvent by any name
    void raiseMouseEvent(const QString& name, int button, int shift, float x, float y);
    // The left mouse button or a click key goes down: Value flips and the button draws Down.
    void press();

    // Setters name themselves with literals, so that telling the host allocates nothing.
    void notify(const QString& propertyName) { site_.propertyChanged(propertyName); }
    void registerAccessKey(const QString& caption);
    // Space or Enter in keyboard mode: pressed and released like the left mouse button.
    static bool isClickKey(int keyCode) { return keyCode == 32 || keyCode == 13; }

    ControlSite& site_;

    std::int32_t appearance_ = 0;
    OleColor backColor_ = 0;
    QString caption_;
    std::int32_t captionOffsetX_ = 0;
    std::int32_t captionOffsetY_ = 0;
    bool enabled_ = false;
    OleColor foreColor_ = 0;
    FontPtr font_;
    OleColor highlightColor_ = 0;
    PicturePtr mouseIcon_;
    std::int32_t mousePointer_ = 0;
    bool rightToLeft_ = false;
    PicturePtr skinDisabled_;
    PicturePtr skinDown_;
    PicturePtr skinFocus_;
    PicturePtr skinOver_;
    PicturePtr skinUp_;
    std::int32_t style_ = 0;
    QString toolTipText_;
    OleColor transparentColor_ = 0;
    std::int32_t value_ = 0;
    std::int32_t whatsThisHelpID_ = 0;

    ButtonState currentState_ = ButtonState::Down;
    bool focusShown_ = false;
    QString lastHoverEvent_;
    // The click key held down in keyboard mode, or 0: its release clicks.
    int heldClickKey_ = 0;
};

}  // namespace lirawen
