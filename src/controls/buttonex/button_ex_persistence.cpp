// Creation, new-control values, and saving and restoring through the placement's store.
#include "controls/buttonex/button_ex.h"
#include "controls/buttonex/button_ex_defaults.h"

namespace lirawen {

namespace {

using buttonex::ButtonFace;
using buttonex::ButtonText;
using buttonex::PureBlue;

constexpr int InitialWidthTwips = 1200;
constexpr int InitialHeightTwips = 360;

[[noreturn]] void mismatch(const QString& key, const char* kind) {
    throw PropertyError(
        key, QStringLiteral("The stored value of \"%1\" is not %2").arg(key, QLatin1String(kind)));
}

// Conversions of a stored value to the property's kind. Integers and booleans convert into
// each other (true is -1), anything converts to text; objects convert only to their own kind.
std::int32_t toInt32(const Value& v, const QString& key) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (const auto* b = std::get_if<bool>(&v)) return *b ? -1 : 0;
    mismatch(key, "an integer");
}

bool toBool(const Value& v, const QString& key) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i != 0;
    mismatch(key, "a boolean");
}

QString toText(const Value& v, const QString& key) {
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* i = std::get_if<std::int32_t>(&v)) return QString::number(*i);
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    mismatch(key, "a text");
}

// A none object has no kind of its own (the binary store gives every none back as a none
// picture), so a none of either kind converts to both.
bool isNoneObject(const Value& v) {
    const auto* f = std::get_if<FontPtr>(&v);
    const auto* p = std::get_if<PicturePtr>(&v);
    return (f && !*f) || (p && !*p);
}

FontPtr toFont(const Value& v, const QString& key) {
    if (const auto* f = std::get_if<FontPtr>(&v)) return *f;
    if (isNoneObject(v)) return nullptr;
    mismatch(key, "a font");
}

PicturePtr toPicture(const Value& v, const QString& key) {
    if (const auto* p = std::get_if<PicturePtr>(&v)) return *p;
    if (isNoneObject(v)) return nullptr;
    mismatch(key, "a picture");
}

Value colour(std::int64_t c) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c));
}
Value colour(OleColor c) {
    return static_cast<std::int32_t>(c);
}

}  // namespace

void ButtonEx::initialize() {
    site_.setTimerInterval(1);
    site_.setWidthTwips(InitialWidthTwips);
    site_.setHeightTwips(InitialHeightTwips);
}

void ButtonEx::initProperties() {
    setAppearance(2);
    setBackColor(static_cast<OleColor>(ButtonFace));
    setCaption(QStringLiteral("ButtonEx1"));
    setCaptionOffsetX(0);
    setCaptionOffsetY(0);
    setEnabled(true);
    setForeColor(static_cast<OleColor>(ButtonText));
    setFont(site_.ambientFont());
    setHighlightColor(static_cast<OleColor>(ButtonText));
    setMouseIcon(Picture::makeEmpty());
    setMousePointer(0);
    setRightToLeft(false);
    setSkinDisabled(Picture::makeEmpty());
    setSkinDown(Picture::makeEmpty());
    setSkinFocus(Picture::makeEmpty());
    setSkinOver(Picture::makeEmpty());
    setSkinUp(Picture::makeEmpty());
    setStyle(0);
    setToolTipText(QString());
    setTransparentColor(static_cast<OleColor>(PureBlue));
    setValue(1);
    setWhatsThisHelpID(0);
}

void ButtonEx::readProperties(const PropertyStore& store) {
    // Each property in interface order: read with its stored default, convert, hand to its
    // setter. A value that does not convert stops the reading there. Keys are literals, so that
    // reading allocates no key.
    auto integer = [&](const QString& key, std::int32_t fallback,
                       void (ButtonEx::*set)(std::int32_t)) {
        (this->*set)(toInt32(store.read(key, fallback), key));
    };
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
    auto picture = [&](const QString& key, void (ButtonEx::*set)(PicturePtr)) {
        (this->*set)(toPicture(store.read(key, PicturePtr()), key));
    };

    integer(QStringLiteral("Appearance"), 2, &ButtonEx::setAppearance);
    color(QStringLiteral("BackColor"), ButtonFace, &ButtonEx::setBackColor);
    text(QStringLiteral("Caption"), QStringLiteral("ButtonEx1"), &ButtonEx::setCaption);
    integer(QStringLiteral("CaptionOffsetX"), 0, &ButtonEx::setCaptionOffsetX);
    integer(QStringLiteral("CaptionOffsetY"), 0, &ButtonEx::setCaptionOffsetY);
    boolean(QStringLiteral("Enabled"), true, &ButtonEx::setEnabled);
    color(QStringLiteral("ForeColor"), ButtonText, &ButtonEx::setForeColor);
    const QString font = QStringLiteral("Font");
    setFont(toFont(store.read(font, site_.ambientFont()), font));
    color(QStringLiteral("HighlightColor"), ButtonText, &ButtonEx::setHighlightColor);
    picture(QStringLiteral("MouseIcon"), &ButtonEx::setMouseIcon);
    integer(QStringLiteral("MousePointer"), 0, &ButtonEx::setMousePointer);
    boolean(QStringLiteral("RightToLeft"), false, &ButtonEx::setRightToLeft);
    picture(QStringLiteral("SkinDisabled"), &ButtonEx::setSkinDisabled);
    picture(QStringLiteral("SkinDown"), &ButtonEx::setSkinDown);
    picture(QStringLiteral("SkinFocus"), &ButtonEx::setSkinFocus);
    picture(QStringLiteral("SkinOver"), &ButtonEx::setSkinOver);
    picture(QStringLiteral("SkinUp"), &ButtonEx::setSkinUp);
    integer(QStringLiteral("Style"), 0, &ButtonEx::setStyle);
    text(QStringLiteral("ToolTipText"), QString(), &ButtonEx::setToolTipText);
    color(QStringLiteral("TransparentColor"), PureBlue, &ButtonEx::setTransparentColor);
    integer(QStringLiteral("Value"), 1, &ButtonEx::setValue);
    integer(QStringLiteral("WhatsThisHelpID"), 0, &ButtonEx::setWhatsThisHelpID);
}

void ButtonEx::writeProperties(PropertyStore& store) const {
    auto write = [&](const char* key, const Value& v, const Value& fallback) {
        store.write(QLatin1String(key), v, fallback);
    };
    const PicturePtr none;
    write("Appearance", appearance_, std::int32_t{2});
    write("Enabled", enabled_, true);
    write("BackColor", colour(backColor_), colour(ButtonFace));
    write("Caption", caption_, QStringLiteral("ButtonEx1"));
    write("CaptionOffsetX", captionOffsetX_, std::int32_t{0});
    write("CaptionOffsetY", captionOffsetY_, std::int32_t{0});
    write("ForeColor", colour(foreColor_), colour(ButtonText));
    write("Font", font_, site_.ambientFont());
    write("HighlightColor", colour(highlightColor_), colour(ButtonText));
    write("RightToLeft", rightToLeft_, false);
    write("TransparentColor", colour(transparentColor_), colour(PureBlue));
    write("MouseIcon", mouseIcon_, none);
    write("MousePointer", mousePointer_, std::int32_t{0});
    write("SkinDisabled", skinDisabled_, none);
    write("SkinDown", skinDown_, none);
    write("SkinFocus", skinFocus_, none);
    write("SkinOver", skinOver_, none);
    write("SkinUp", skinUp_, none);
    write("Style", style_, std::int32_t{0});
    write("ToolTipText", toolTipText_, QString());
    write("Value", value_, std::int32_t{1});
    write("WhatsThisHelpID", whatsThisHelpID_, std::int32_t{0});
}

}  // namespace lirawen
