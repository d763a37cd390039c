/*
 * Describes each of the control's 22 properties, together with the named codes and defaults the
 * rest of the control uses. Each property gets a row giving its value kind, the value a new
 * control starts with, the value that stands in when the store has none, and its help text. The
 * persistence code reads the Default constants directly, and fallbacks are built from them, so a
 * new default goes into both the constant and its row. Pictures are the case where the two columns
 * differ: a new control gets empty picture objects, while the store's fallback is no picture at
 * all.
 */
#pragma once

#include <array>
#include <cstdint>

#include "controls/buttonex/button_state.h"
#include "host/core/colour.h"
#include "host/core/mouse_pointer.h"

namespace lirawen::buttonex {

// The value kinds of the control's properties.
enum class Kind { Int32, Color, Text, Bool, Font, Picture };

// What a property holds in a new control, or what the store holds back. Fonts and pictures
// have no constant: `AmbientFont`, `EmptyPicture` and `NoPicture` name what they get.
enum class Special { None, AmbientFont, EmptyPicture, NoPicture };

// Only the fields that fit the row's Kind carry meaning. Text rows leave the integers at 0, number
// rows leave the texts null, and Font and Picture rows say what they hold through a Special.
struct PropertyInfo {
    const char* name;
    Kind kind;
    // Booleans count true as 1 here, whereas the persistence conversions read a stored integer
    // form of true as -1.
    std::int64_t newValue;  // integers, colours and booleans (true = 1)
    const char* newText;    // texts
    Special newSpecial;
    // The fallback that reading and writing pair with the key, which is what the store leaves out.
    std::int64_t storedDefault;
    const char* storedText;
    // For pictures this is NoPicture, matching the null PicturePtr that readProperties and
    // writeProperties use, rather than the empty picture that initProperties creates.
    Special storedSpecial;
    // Help text shown for the property, one per row.
    const char* description;
};

// Colours are held in 64 bits so that codes above the int32 maximum stay positive constants;
// persistence narrows them through uint32, so 0x8000000F is stored as a negative int32 with the
// same bits.
constexpr std::int64_t ButtonFace = 0x8000000F;
constexpr std::int64_t ButtonText = 0x80000012;
constexpr std::int64_t PureBlue = 0x00FF0000;

// The codes of Appearance and Style the control draws by.
constexpr std::int32_t AppearanceFlat = 0;
// paintEdges tests Appearance against this code alone: Flat, and Skinned without SkinUp, draw Up
// with no edges, while Over and Down get edges whatever the appearance.
constexpr std::int32_t Appearance3D = 1;
// redraw chooses paintSkin only for this code with skinUp_ set; every other case goes to
// paintEdges.
constexpr std::int32_t AppearanceSkinned = 2;  // the skins while SkinUp is set, flat without
// A push button draws whatever state redraw is handed.
constexpr std::int32_t StylePush = 0;
// redraw forces Down while value_ holds Down, and otherwise forces Up unless the state is Over;
// press flips value_ between Up and Down.
constexpr std::int32_t StyleToggle = 1;  // stays down while Value is Down

// The constant defaults: what a new control gets and what the store leaves out.
constexpr std::int32_t DefaultAppearance = AppearanceSkinned;
// Given to a new control through oleColor, which narrows the 64-bit constant.
constexpr std::int64_t DefaultBackColor = ButtonFace;
// Wrapped once as CaptionFallback, which serves as both the new caption and the store's fallback.
constexpr char DefaultCaption[] = "ButtonEx1";
constexpr std::int32_t DefaultCaptionOffsetX = 0;
constexpr std::int32_t DefaultCaptionOffsetY = 0;
// A disabled button paints its Disabled skin or greyed caption text.
constexpr bool DefaultEnabled = true;
constexpr std::int64_t DefaultForeColor = ButtonText;
constexpr std::int64_t DefaultHighlightColor = ButtonText;
// Passes through setMousePointer, whose 16-bit check applies to defaults too.
constexpr std::int32_t DefaultMousePointer = MousePointerDefault;
constexpr bool DefaultRightToLeft = false;
constexpr std::int32_t DefaultStyle = StylePush;
constexpr char DefaultToolTipText[] = "";
// The colour to treat as transparent in pictures.
constexpr std::int64_t DefaultTransparentColor = PureBlue;
// Value holds a ButtonState code: press writes Up or Down, and redraw casts value_ back and
// compares it with Down.
constexpr std::int32_t DefaultValue = static_cast<std::int32_t>(ButtonState::Up);
// No help context by default.
constexpr std::int32_t DefaultWhatsThisHelpID = 0;

// The public properties in interface order: the order the control declares and reads them.
constexpr std::array<PropertyInfo, 22> Properties{{
    {"Appearance", Kind::Int32, DefaultAppearance, nullptr, Special::None, DefaultAppearance,
     nullptr, Special::None,
     "Returns/sets whether or not the control is painted with 3-D effects."},
    {"BackColor", Kind::Color, DefaultBackColor, nullptr, Special::None, DefaultBackColor, nullptr,
     Special::None,
     "Returns/sets the background color used to display text and graphics in the control."},
    {"Caption", Kind::Text, 0, DefaultCaption, Special::None, 0, DefaultCaption, Special::None,
     "Returns/sets the text displayed in the control."},
    {"CaptionOffsetX", Kind::Int32, DefaultCaptionOffsetX, nullptr, Special::None,
     DefaultCaptionOffsetX, nullptr, Special::None,
     "Returns/sets the horizontal offset for displaying the caption."},
    {"CaptionOffsetY", Kind::Int32, DefaultCaptionOffsetY, nullptr, Special::None,
     DefaultCaptionOffsetY, nullptr, Special::None,
     "Returns/sets the vertical offset for displaying the caption."},
    {"Enabled", Kind::Bool, DefaultEnabled, nullptr, Special::None, DefaultEnabled, nullptr,
     Special::None,
     "Returns/sets a value that determines whether an object can respond to user-generated "
     "events."},
    {"ForeColor", Kind::Color, DefaultForeColor, nullptr, Special::None, DefaultForeColor, nullptr,
     Special::None,
     "Returns/sets the foreground color used to display text and graphics in the control."},
    {"Font", Kind::Font, 0, nullptr, Special::AmbientFont, 0, nullptr, Special::AmbientFont,
     "Returns/sets a Font object used to display text in the control."},
    {"HighlightColor", Kind::Color, DefaultHighlightColor, nullptr, Special::None,
     DefaultHighlightColor, nullptr, Special::None,
     "Returns/sets the highlight color used to display text and graphics when the mouse is "
     "over the control."},
    {"MouseIcon", Kind::Picture, 0, nullptr, Special::EmptyPicture, 0, nullptr, Special::NoPicture,
     "Returns/sets a custom mouse icon."},
    {"MousePointer", Kind::Int32, DefaultMousePointer, nullptr, Special::None, DefaultMousePointer,
     nullptr, Special::None,
     "Returns/sets the type of mouse pointer displayed when over part of the control."},
    {"RightToLeft", Kind::Bool, DefaultRightToLeft, nullptr, Special::None, DefaultRightToLeft,
     nullptr, Special::None,
     "Determines text display direction and control visual appearance on a bidirectional "
     "system."},
    {"SkinDisabled", Kind::Picture, 0, nullptr, Special::EmptyPicture, 0, nullptr,
     Special::NoPicture,
     "Returns/sets a graphic to be displayed for the control when it is disabled."},
    {"SkinDown", Kind::Picture, 0, nullptr, Special::EmptyPicture, 0, nullptr, Special::NoPicture,
     "Returns/sets a graphic to be displayed for the control the mouse has been pressed over "
     "it."},
    {"SkinFocus", Kind::Picture, 0, nullptr, Special::EmptyPicture, 0, nullptr, Special::NoPicture,
     "Returns/sets a graphic to be displayed for the control when it default."},
    {"SkinOver", Kind::Picture, 0, nullptr, Special::EmptyPicture, 0, nullptr, Special::NoPicture,
     "Returns/sets a graphic to be displayed for the control when the mouse is over it."},
    {"SkinUp", Kind::Picture, 0, nullptr, Special::EmptyPicture, 0, nullptr, Special::NoPicture,
     "Returns/sets a graphic to be displayed for the control."},
    {"Style", Kind::Int32, DefaultStyle, nullptr, Special::None, DefaultStyle, nullptr,
     Special::None, "Returns/sets the style for the control."},
    {"ToolTipText", Kind::Text, 0, DefaultToolTipText, Special::None, 0, DefaultToolTipText,
     Special::None, "Returns/sets the text displayed when the mouse cursor is over the control."},
    {"TransparentColor", Kind::Color, DefaultTransparentColor, nullptr, Special::None,
     DefaultTransparentColor, nullptr, Special::None,
     "Returns/sets the color of the Picture property to make transparent."},
    {"Value", Kind::Int32, DefaultValue, nullptr, Special::None, DefaultValue, nullptr,
     Special::None, "Returns/sets a default state for the control."},
    {"WhatsThisHelpID", Kind::Int32, DefaultWhatsThisHelpID, nullptr, Special::None,
     DefaultWhatsThisHelpID, nullptr, Special::None,
     "Returns/sets an associated help context ID for the control."},
}};

}  // namespace lirawen::buttonex
