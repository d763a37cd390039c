// Creation, new-control values, and saving and restoring through the placement's store.
#include "button_ex.h"
#include "button_ex_defaults.h"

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
    auto read = [&](const char* key, const Value& fallback) {
        return std::pair{store.read(QLatin1String(key), fallback), QString::fromLatin1(key)};
    };
    const PicturePtr none;
    {
        auto [v, k] = read("Appearance", std::int32_t{2});
        setAppearance(toInt32(v, k));
    }
    {
        auto [v, k] = read("BackColor", colour(ButtonFace));
        setBackColor(static_cast<OleColor>(toInt32(v, k)));
    }
    {
        auto [v, k] = read("Caption", QStringLiteral("ButtonEx1"));
        setCaption(toText(v, k));
    }
    {
        auto [v, k] = read("CaptionOffsetX", std::int32_t{0});
        setCaptionOffsetX(toInt32(v, k));
    }
    {
        auto [v, k] = read("CaptionOffsetY", std::int32_t{0});
        setCaptionOffsetY(toInt32(v, k));
    }
    {
        auto [v, k] = read("Enabled", true);
        setEnabled(toBool(v, k));
    }
    {
        auto [v, k] = read("ForeColor", colour(ButtonText));
        setForeColor(static_cast<OleColor>(toInt32(v, k)));
    }
    {
        auto [v, k] = read("Font", site_.ambientFont());
        setFont(toFont(v, k));
    }
    {
        auto [v, k] = read("HighlightColor", colour(ButtonText));
        setHighlightColor(static_cast<OleColor>(toInt32(v, k)));
    }
    {
        auto [v, k] = read("MouseIcon", none);
        setMouseIcon(toPicture(v, k));
    }
    {
        auto [v, k] = read("MousePointer", std::int32_t{0});
        setMousePointer(toInt32(v, k));
    }
    {
        auto [v, k] = read("RightToLeft", false);
        setRightToLeft(toBool(v, k));
    }
    {
        auto [v, k] = read("SkinDisabled", none);
        setSkinDisabled(toPicture(v, k));
    }
    {
        auto [v, k] = read("SkinDown", none);
        setSkinDown(toPicture(v, k));
    }
    {
        auto [v, k] = read("SkinFocus", none);
        setSkinFocus(toPicture(v, k));
    }
    {
        auto [v, k] = read("SkinOver", none);
        setSkinOver(toPicture(v, k));
    }
    {
        auto [v, k] = read("SkinUp", none);
        setSkinUp(toPicture(v, k));
    }
    {
        auto [v, k] = read("Style", std::int32_t{0});
        setStyle(toInt32(v, k));
    }
    {
        auto [v, k] = read("ToolTipText", QString());
        setToolTipText(toText(v, k));
    }
    {
        auto [v, k] = read("TransparentColor", colour(PureBlue));
        setTransparentColor(static_cast<OleColor>(toInt32(v, k)));
    }
    {
        auto [v, k] = read("Value", std::int32_t{1});
        setValue(toInt32(v, k));
    }
    {
        auto [v, k] = read("WhatsThisHelpID", std::int32_t{0});
        setWhatsThisHelpID(toInt32(v, k));
    }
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
