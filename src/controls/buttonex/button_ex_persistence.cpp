// Creation, new-control values, and saving and restoring through the placement's store.
#include "controls/buttonex/button_ex.h"
#include "controls/buttonex/button_ex_defaults.h"

namespace lirawen {

namespace {

using namespace buttonex;

// The size initialize gives every new placement, before any skin resizes it.
constexpr int InitialWidthTwips = 1200;
constexpr int InitialHeightTwips = 360;

// Marked noreturn so that every converter can end on this call without returning a value. For
// example, key "Enabled" with kind "a boolean" gives: The stored value of "Enabled" is not a
// boolean.
[[noreturn]] void mismatch(const QString& key, const char* kind) {
    throw PropertyError(
        key, QStringLiteral("The stored value of \"%1\" is not %2").arg(key, QLatin1String(kind)));
}

// Conversions of a stored value to the property's kind. Integers and booleans convert into
// each other (true is -1), anything converts to text; objects convert only to their own kind.
std::int32_t toInt32(const Value& v, const QString& key) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    // A stored true therefore reads as -1, so Appearance saved as true becomes -1.
    if (const auto* b = std::get_if<bool>(&v)) return *b ? -1 : 0;
    mismatch(key, "an integer");
}

bool toBool(const Value& v, const QString& key) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    // Any nonzero integer counts as true, -1 and 2 alike.
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i != 0;
    mismatch(key, "a boolean");
}

QString toText(const Value& v, const QString& key) {
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    // Integer 5 becomes "5", and a boolean becomes "True" or "False".
    if (const auto* i = std::get_if<std::int32_t>(&v)) return QString::number(*i);
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    mismatch(key, "a text");
}

// A none object has no kind of its own (the binary store gives every none back as a none
// picture), so a none of either kind converts to both.
bool isNoneObject(const Value& v) {
    // Only null pointers count; a font or picture object that exists keeps its own kind.
    const auto* f = std::get_if<FontPtr>(&v);
    const auto* p = std::get_if<PicturePtr>(&v);
    return (f && !*f) || (p && !*p);
}

FontPtr toFont(const Value& v, const QString& key) {
    if (const auto* f = std::get_if<FontPtr>(&v)) return *f;
    // A null picture gives a null font, which setFont receives.
    if (isNoneObject(v)) return nullptr;
    mismatch(key, "a font");
}

PicturePtr toPicture(const Value& v, const QString& key) {
    if (const auto* p = std::get_if<PicturePtr>(&v)) return *p;
    if (isNoneObject(v)) return nullptr;
    mismatch(key, "a picture");
}

// Goes through uint32 so that 64-bit defaults above the int32 maximum wrap to the same 32 bits;
// 0x80000012 becomes a negative int32.
Value colour(std::int64_t c) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c));
}
// Property values are already 32-bit, so a plain cast keeps their bits.
Value colour(OleColor c) {
    return static_cast<std::int32_t>(c);
}

// Narrows a 64-bit default to the OleColor the setters take.
OleColor oleColor(std::int64_t c) {
    return static_cast<OleColor>(c);
}

// Built once, so initProperties, readProperties and writeProperties share the same caption and
// tooltip fallbacks.
const QString CaptionFallback = QLatin1String(DefaultCaption);
const QString ToolTipTextFallback = QLatin1String(DefaultToolTipText);

}  // namespace

// The 1 ms interval is set here, but the timer only runs once mouseMove enables it in user mode;
// timerTick then switches it off after the pointer leaves.
void ButtonEx::initialize() {
    site_.setTimerInterval(1);
    // The timer only asks where the pointer is, to see it leave.
    site_.setTimerWatchesPointer(true);
    site_.setWidthTwips(InitialWidthTwips);
    site_.setHeightTwips(InitialHeightTwips);
}

// Pictures start as empty picture objects and the font starts as the container's ambient font,
// fetched at this call.
void ButtonEx::initProperties() {
    setAppearance(DefaultAppearance);
    setBackColor(oleColor(DefaultBackColor));
    setCaption(CaptionFallback);
    setCaptionOffsetX(DefaultCaptionOffsetX);
    setCaptionOffsetY(DefaultCaptionOffsetY);
    setEnabled(DefaultEnabled);
    setForeColor(oleColor(DefaultForeColor));
    setFont(site_.ambientFont());
    setHighlightColor(oleColor(DefaultHighlightColor));
    setMouseIcon(Picture::makeEmpty());
    setMousePointer(DefaultMousePointer);
    setRightToLeft(DefaultRightToLeft);
    setSkinDisabled(Picture::makeEmpty());
    setSkinDown(Picture::makeEmpty());
    setSkinFocus(Picture::makeEmpty());
    setSkinOver(Picture::makeEmpty());
    setSkinUp(Picture::makeEmpty());
    setStyle(DefaultStyle);
    setToolTipText(ToolTipTextFallback);
    setTransparentColor(oleColor(DefaultTransparentColor));
    setValue(DefaultValue);
    setWhatsThisHelpID(DefaultWhatsThisHelpID);
}

void ButtonEx::readProperties(const PropertyStore& store) {
    // Each property in interface order: read with its stored default, convert, hand to its
    // setter. A value that does not convert stops the reading there. Keys are literals, so that
    // reading allocates no key.
    auto integer = [&](const QString& key, std::int32_t fallback,
                       void (ButtonEx::*set)(std::int32_t)) {
        (this->*set)(toInt32(store.read(key, fallback), key));
    };
    // The fallback goes in as colour(fallback), the same int32 form that writeProperties stores,
    // so a missing key reads back the default's bits.
    auto color = [&](const QString& key, std::int64_t fallback, void (ButtonEx::*set)(OleColor)) {
        (this->*set)(static_cast<OleColor>(toInt32(store.read(key, colour(fallback)), key)));
    };
    auto boolean = [&](const QString& key, bool fallback, void (ButtonEx::*set)(bool)) {
        (this->*set)(toBool(store.read(key, fallback), key));
    };
    auto text = [&](const QString& key, const QString& fallback,
                    void (ButtonEx::*set)(const QString&)) {
        (this->*set)(toText(store.read(key, fallback), key));
    };
    // A missing picture key gives a null picture, not the empty one a new control gets.
    auto picture = [&](const QString& key, void (ButtonEx::*set)(PicturePtr)) {
        (this->*set)(toPicture(store.read(key, PicturePtr()), key));
    };

    integer(QStringLiteral("Appearance"), DefaultAppearance, &ButtonEx::setAppearance);
    color(QStringLiteral("BackColor"), DefaultBackColor, &ButtonEx::setBackColor);
    text(QStringLiteral("Caption"), CaptionFallback, &ButtonEx::setCaption);
    integer(QStringLiteral("CaptionOffsetX"), DefaultCaptionOffsetX, &ButtonEx::setCaptionOffsetX);
    integer(QStringLiteral("CaptionOffsetY"), DefaultCaptionOffsetY, &ButtonEx::setCaptionOffsetY);
    boolean(QStringLiteral("Enabled"), DefaultEnabled, &ButtonEx::setEnabled);
    color(QStringLiteral("ForeColor"), DefaultForeColor, &ButtonEx::setForeColor);
    // Read outside the lambdas because its fallback is the ambient font, fetched at read time.
    const QString font = QStringLiteral("Font");
    setFont(toFont(store.read(font, site_.ambientFont()), font));
    color(QStringLiteral("HighlightColor"), DefaultHighlightColor, &ButtonEx::setHighlightColor);
    picture(QStringLiteral("MouseIcon"), &ButtonEx::setMouseIcon);
    // setMousePointer throws for values outside 16 bits, and nothing catches it, so everything
    // from RightToLeft on keeps its earlier value.
    integer(QStringLiteral("MousePointer"), DefaultMousePointer, &ButtonEx::setMousePointer);
    boolean(QStringLiteral("RightToLeft"), DefaultRightToLeft, &ButtonEx::setRightToLeft);
    picture(QStringLiteral("SkinDisabled"), &ButtonEx::setSkinDisabled);
    picture(QStringLiteral("SkinDown"), &ButtonEx::setSkinDown);
    picture(QStringLiteral("SkinFocus"), &ButtonEx::setSkinFocus);
    picture(QStringLiteral("SkinOver"), &ButtonEx::setSkinOver);
    picture(QStringLiteral("SkinUp"), &ButtonEx::setSkinUp);
    integer(QStringLiteral("Style"), DefaultStyle, &ButtonEx::setStyle);
    text(QStringLiteral("ToolTipText"), ToolTipTextFallback, &ButtonEx::setToolTipText);
    color(QStringLiteral("TransparentColor"), DefaultTransparentColor,
          &ButtonEx::setTransparentColor);
    integer(QStringLiteral("Value"), DefaultValue, &ButtonEx::setValue);
    integer(QStringLiteral("WhatsThisHelpID"), DefaultWhatsThisHelpID,
            &ButtonEx::setWhatsThisHelpID);
}

// Each key is paired with the same default that reading uses. The write order differs from
// interface order: Enabled comes second, and TransparentColor comes before MouseIcon.
void ButtonEx::writeProperties(PropertyStore& store) const {
    auto write = [&](const char* key, const Value& v, const Value& fallback) {
        store.write(QLatin1String(key), v, fallback);
    };
    // The default for all six picture properties is a null picture.
    const PicturePtr none;
    write("Appearance", appearance_, DefaultAppearance);
    write("Enabled", enabled_, DefaultEnabled);
    // Both the value and the default go in as int32, so they are compared in one form.
    write("BackColor", colour(backColor_), colour(DefaultBackColor));
    write("Caption", caption_, CaptionFallback);
    write("CaptionOffsetX", captionOffsetX_, DefaultCaptionOffsetX);
    write("CaptionOffsetY", captionOffsetY_, DefaultCaptionOffsetY);
    write("ForeColor", colour(foreColor_), colour(DefaultForeColor));
    // The default is the ambient font at the time of writing, the same one readProperties falls
    // back on.
    write("Font", font_, site_.ambientFont());
    write("HighlightColor", colour(highlightColor_), colour(DefaultHighlightColor));
    write("RightToLeft", rightToLeft_, DefaultRightToLeft);
    write("TransparentColor", colour(transparentColor_), colour(DefaultTransparentColor));
    write("MouseIcon", mouseIcon_, none);
    write("MousePointer", mousePointer_, DefaultMousePointer);
    write("SkinDisabled", skinDisabled_, none);
    write("SkinDown", skinDown_, none);
    write("SkinFocus", skinFocus_, none);
    write("SkinOver", skinOver_, none);
    write("SkinUp", skinUp_, none);
    write("Style", style_, DefaultStyle);
    write("ToolTipText", toolTipText_, ToolTipTextFallback);
    write("Value", value_, DefaultValue);
    write("WhatsThisHelpID", whatsThisHelpID_, DefaultWhatsThisHelpID);
}

}  // namespace lirawen
