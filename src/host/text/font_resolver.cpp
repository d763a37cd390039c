#include "host/text/font_resolver.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <QStandardPaths>
#include <array>
#include <cmath>
#include <optional>

#include "host/core/units.h"
#include "host/text/font_file.h"
#include "host/text/prefix_text.h"

namespace lirawen {

namespace {

// Where the classic faces lie under a data folder: Debian's fonts-wine installs them under the
// system's, and the Windows build carries the same files under the program's own.
const char* const ClassicFontsSubfolder = "wine/fonts";

// Text whose width tells how wide a face sets captions: every letter and digit, and the space.
const char16_t* const FitText = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";

struct ClassicFace {
    const char* name;
    const char* file;
    const char* package;  // the Debian package that installs the file
    // Characters the captions draw in the face: a file whose tables are in place may still draw
    // nothing for them, its body damaged.
    const char16_t* inked;
    // The face's width of FitText at a pixel size, in regular weight. A substitute is set no
    // wider, so that captions laid out for the classic face stay inside their buttons. None for
    // a symbol face, whose substitute draws other glyphs at the face's own size.
    int fitPixelSize;
    int fitWidth;
};
// fontconfig turns these files down, so they are loaded by path.
constexpr std::array<ClassicFace, 2> ClassicFaces{{
    {"MS Sans Serif", "ms_sans_serif.ttf", "fonts-wine", u"Roma150", 11, 386},
    // The symbol face's arrowheads, at the codes a symbol font maps them to.
    {"Wingdings", "wingding.ttf", "fonts-wine", u"\uF0D7\uF0D8", 0, 0},
}};

// The classic faces' pixel size on the toolbar.
constexpr int ClassicPixelSize = 13;

const ClassicFace* findClassicFace(const QString& faceName) {
    for (const ClassicFace& face : ClassicFaces)
        if (faceName.compare(QLatin1String(face.name), Qt::CaseInsensitive) == 0) return &face;
    return nullptr;
}

// The outline face that stands in for a missing one: at the same pixel size, or smaller where
// it would set captions wider than the classic face.
const char* const SubstituteFamily = "DejaVu Sans";

int fitTextWidth(const QFontMetrics& metrics) {
    int width = 0;
    for (const QChar c : QStringView(FitText)) width += metrics.horizontalAdvance(c);
    return width;
}

void fitSubstitute(QFont& face, const ClassicFace* classic) {
    if (!classic || classic->fitWidth == 0) return;
    const int nominal = face.pixelSize();
    const int widest = classic->fitWidth * nominal / classic->fitPixelSize;
    for (int size = nominal; size > 1 && fitTextWidth(QFontMetrics(face)) > widest; --size)
        face.setPixelSize(size - 1);
}

// The character set of symbol fonts, whose glyphs sit at U+F020..U+F0FF.
constexpr std::int16_t SymbolCharset = 2;
constexpr char16_t SymbolCodeBase = 0xF000;

// The Wingdings arrowheads drawn as arrowheads of a substitute face.
struct SubstituteGlyph {
    char16_t code;
    char16_t glyph;
};
constexpr std::array<SubstituteGlyph, 2> SubstituteGlyphs{{
    {0xD7, u'\u25C4'},  // left-pointing pointer
    {0xD8, u'\u25BA'},  // right-pointing pointer
}};

// Captions change only in a designer; a bound keeps a long editing session from growing the
// cache without end.
constexpr qsizetype MaxCaptionsPerFont = 1024;

constexpr int LatinCodes = 256;

// Written by the strike tool during the build and kept uncompressed in the program.
const char* const BuiltInStrikes = ":/fonts/classic.strikes";

QByteArrayView builtInStrikes() {
    const QResource resource(QString::fromLatin1(BuiltInStrikes));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {resource.data(), resource.size()};
}

bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x)
            if (row[x]) return true;
    }
    return false;
}

// Whether a whole font file can stand for its face: it is the very file the strikes were taken
// from, or it draws ink for each of the characters the captions need in it.
FontFileState classicFontState(const QString& path, const ClassicFace& face,
                               const GlyphStrikes& strikes) {
    const FontFileState state = fontFileState(path);
    if (state != FontFileState::Whole) return state;
    const std::optional<FontFileStamp> stamp = stampOf(path);
    for (const StrikeFace& strike : strikes.faces())
        if (strike.fileName() == QLatin1String(face.file) && stamp == strike.stamp())
            return FontFileState::Whole;
    const QRawFont raw(path, ClassicPixelSize, QFont::PreferFullHinting);
    if (!raw.isValid()) return FontFileState::Damaged;
    const QString inked = QString::fromUtf16(face.inked);
    const QList<quint32> glyphs = raw.glyphIndexesForString(inked);
    if (glyphs.size() != inked.size()) return FontFileState::Damaged;
    for (const quint32 glyph : glyphs)
        if (glyph == 0 || !hasInk(raw.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing)))
            return FontFileState::Damaged;
    return FontFileState::Whole;
}

// Application fonts are process-wide, so each file is added once whichever resolver asks.
QString loadFontFile(const QString& path) {
    static QHash<QString, QString> loaded;
    const auto found = loaded.constFind(path);
    if (found != loaded.constEnd()) return *found;
    QString family;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id >= 0) family = QFontDatabase::applicationFontFamilies(id).value(0);
    loaded.insert(path, family);
    return family;
}

}  // namespace

struct FontResolver::Resolved {
    FontDesc desc;
    const StrikeFace* strike = nullptr;
    bool open = false;  // the Qt face and its metrics are known
    // Made only when opened: a font object needs the application, and faces drawn from a strike
    // are resolved without one.
    std::optional<QFont> face;
    bool substitute = false;
    bool emulatedBold = false;
    int ascent = 0;
    int height = 0;
    std::array<QChar, LatinCodes> latinGlyphs{};
    std::array<int, LatinCodes> latinAdvances{};
    QHash<QString, CaptionInk> captions;

    QChar glyph(QChar c) const { return c.unicode() < LatinCodes ? latinGlyphs[c.unicode()] : c; }
    // The advance of a caption character, drawn as glyph(c).
    int advance(QChar c) const {
        if (c.unicode() < LatinCodes) return latinAdvances[c.unicode()];
        return QFontMetrics(*face).horizontalAdvance(c) + (emulatedBold ? 1 : 0);
    }
    CaptionInk draw(const QString& text) const;
};

FontResolver::FontResolver(QString classicFontFolder, QByteArrayView strikes)
    : folder_(std::move(classicFontFolder)), strikes_(strikes) {}

FontResolver::~FontResolver() = default;

FontResolver& FontResolver::shared() {
    static FontResolver resolver(installedClassicFontFolder(), builtInStrikes());
    return resolver;
}

// The family to draw a stored face name with; empty when that face cannot be had.
QString FontResolver::familyFor(const QString& name) {
    const QString key = name.toLower();
    const auto found = families_.constFind(key);
    if (found != families_.constEnd()) return *found;
    QString family;
    if (const ClassicFace* classic = findClassicFace(name)) {
        const QString path = folder_ + u'/' + QLatin1String(classic->file);
        if (classicFontState(path, *classic, strikes_) == FontFileState::Whole)
            family = loadFontFile(path);
    } else if (QFontDatabase::hasFamily(name))
        family = name;
    families_.insert(key, family);
    return family;
}

FontResolver::Resolved& FontResolver::resolve(const FontDesc& desc) {
    for (const auto& r : resolved_)
        if (r->desc == desc) return *r;

    auto r = std::make_unique<Resolved>();
    r->desc = desc;
    const StrikeFace* strike = strikes_.find(desc);
    if (strike && stampOf(folder_ + u'/' + strike->fileName()) == strike->stamp())
        r->strike = strike;
    resolved_.push_back(std::move(r));
    return *resolved_.back();
}

FontResolver::Resolved& FontResolver::opened(const FontDesc& desc) {
    Resolved* const r = &resolve(desc);
    if (r->open) return *r;
    r->open = true;
    QString family = familyFor(desc.name);
    r->substitute = family.isEmpty();
    if (r->substitute) family = QString::fromLatin1(SubstituteFamily);
    QFont& face = r->face.emplace(family);
    face.setPixelSize(
        std::max(1, static_cast<int>(std::lround(desc.points() * PixelsPerInch / 72.0))));
    face.setItalic(desc.italic);
    face.setUnderline(desc.underline);
    face.setStrikeOut(desc.strikethrough);
    face.setStyleStrategy(QFont::NoAntialias);
    face.setHintingPreference(QFont::PreferFullHinting);
    if (r->substitute) fitSubstitute(face, findClassicFace(desc.name));
    r->emulatedBold = desc.bold();

    const QFontMetrics metrics(face);
    r->ascent = metrics.ascent();
    r->height = metrics.height();
    const QRawFont raw = QRawFont::fromFont(face);
    const bool symbol = desc.charset == SymbolCharset;
    for (char16_t code = 0; code < LatinCodes; ++code) {
        QChar glyph(code);
        if (symbol && !r->substitute && raw.supportsCharacter(SymbolCodeBase + code))
            glyph = QChar(static_cast<char16_t>(SymbolCodeBase + code));
        if (symbol && r->substitute)
            for (const auto& s : SubstituteGlyphs)
                if (s.code == code) glyph = QChar(s.glyph);
        r->latinGlyphs[code] = glyph;
        r->latinAdvances[code] = metrics.horizontalAdvance(glyph) + (r->emulatedBold ? 1 : 0);
    }
    return *r;
}

CaptionInk FontResolver::Resolved::draw(const QString& text) const {
    CaptionInk ink;
    ink.height = height;
    for (const QChar c : text) ink.width += advance(c);

    struct Placed {
        QChar glyph;
        int x;
        int advance;
        bool underlined;
    };
    std::vector<Placed> placed;
    int x = 0;
    forEachDrawnChar(text, [&](QChar c, bool underlined) {
        placed.push_back({glyph(c), x, advance(c), underlined});
        x += advance(c);
    });
    ink.drawnWidth = x;
    if (placed.empty()) return ink;

    // Room for glyphs that overhang their cell.
    const int margin = height;
    QImage canvas(ink.drawnWidth + 2 * margin + 1, height + 2 * margin,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(*face);
        painter.setPen(Qt::black);
        for (const Placed& p : placed) {
            const QString s(p.glyph);
            painter.drawText(QPoint(margin + p.x, margin + ascent), s);
            if (emulatedBold) painter.drawText(QPoint(margin + p.x + 1, margin + ascent), s);
            if (p.underlined)
                painter.fillRect(margin + p.x, margin + ascent + 1, p.advance, 1, Qt::black);
        }
    }
    for (int cy = 0; cy < canvas.height(); ++cy) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(cy));
        int start = -1;
        for (int cx = 0; cx <= canvas.width(); ++cx) {
            const bool on = cx < canvas.width() && qAlpha(line[cx]) >= 128;
            if (on && start < 0) start = cx;
            if (!on && start >= 0) {
                ink.runs.push_back({cy - margin, start - margin, cx - start});
                start = -1;
            }
        }
    }
    return ink;
}

QFont FontResolver::face(const FontDesc& desc) {
    return *opened(desc).face;
}

bool FontResolver::isSubstitute(const FontDesc& desc) {
    // A strike is used only where its classic face's file is.
    return !resolve(desc).strike && opened(desc).substitute;
}

QChar FontResolver::glyphChar(const FontDesc& desc, QChar c) {
    return opened(desc).glyph(c);
}

const CaptionInk& FontResolver::caption(const FontDesc& desc, const QString& text) {
    Resolved& r = resolve(desc);
    auto found = r.captions.constFind(text);
    if (found != r.captions.constEnd()) return *found;
    if (r.captions.size() >= MaxCaptionsPerFont) r.captions.clear();
    if (r.strike)
        if (auto composed = r.strike->compose(text))
            return *r.captions.insert(text, std::move(*composed));
    return *r.captions.insert(text, opened(desc).draw(text));
}

int FontResolver::captionWidth(const FontDesc& desc, const QString& text) {
    const Resolved& r = resolve(desc);
    if (r.strike)
        if (const auto width = r.strike->width(text)) return *width;
    return caption(desc, text).width;
}

int FontResolver::lineHeight(const FontDesc& desc) {
    const Resolved& r = resolve(desc);
    return r.strike ? r.strike->height() : opened(desc).height;
}

int FontResolver::ascent(const FontDesc& desc) {
    const Resolved& r = resolve(desc);
    return r.strike ? r.strike->ascent() : opened(desc).ascent;
}

bool FontResolver::drawsFromStrike(const FontDesc& desc) {
    return resolve(desc).strike != nullptr;
}

QString installedClassicFontFolder() {
    const QString subfolder = QString::fromLatin1(ClassicFontsSubfolder);
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, subfolder,
                                                 QStandardPaths::LocateDirectory);
    if (!found.isEmpty()) return found;
    // Where the system's own copy would be, so that a missing font is named by its place.
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return folders.isEmpty() ? subfolder : folders.last() + u'/' + subfolder;
}

QString classicFontFile(const QString& faceName) {
    const ClassicFace* face = findClassicFace(faceName);
    return face ? QString::fromLatin1(face->file) : QString();
}

std::vector<UnusableFont> unusableClassicFonts(const QString& classicFontFolder) {
    const GlyphStrikes strikes(builtInStrikes());
    std::vector<UnusableFont> unusable;
    for (const ClassicFace& face : ClassicFaces) {
        const QString path = classicFontFolder + u'/' + QLatin1String(face.file);
        if (const FontFileState state = classicFontState(path, face, strikes);
            state != FontFileState::Whole)
            unusable.push_back({QString::fromLatin1(face.name), path,
                                QString::fromLatin1(face.package),
                                QString::fromLatin1(SubstituteFamily), state});
    }
    return unusable;
}

}  // namespace lirawen
