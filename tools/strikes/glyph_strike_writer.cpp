/*
 * Serialises glyph bitmaps for a list of fonts into one little-endian byte array. A header holds
 * magic, version and face count. Each face then gives its description, classic file name, stamp,
 * line height and ascent, a table of advance, run count and first-run index per code from 0x20 to
 * 0xFF, and its runs as row, column and length. Faces with no file, no stamp or a substitute are
 * skipped and listed in leftOut.
 */
#include "glyph_strike_writer.h"

#include <QtEndian>
#include <limits>
#include <stdexcept>

#include "host/text/font_resolver.h"
#include "host/text/glyph_strikes.h"

namespace lirawen {

namespace {

constexpr char16_t FirstCode = 0x20;
constexpr char16_t LastCode = 0xFF;

class Writer {
  public:
    template <typename T>
    void number(T value) {
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        out.append(bytes, sizeof(T));
    }
    void text(const QString& s) {
        // A string is its UTF-16 length as a 16-bit count followed by its code units.
        number(static_cast<std::uint16_t>(s.size()));
        for (const QChar c : s) number(c.unicode());
    }

    QByteArray out;
};

template <typename T>
T narrow(int value) {
    // Throws rather than truncate: a run row of 130 does not fit std::int8_t and raises
    // std::range_error.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw std::range_error("a glyph strike value does not fit its field");
    return static_cast<T>(value);
}

struct Glyph {
    // A default Glyph, with NoGlyph and no runs, is what a rejected character writes.
    int advance = strike_format::NoGlyph;
    std::vector<CaptionInk::Run> runs;
};

// The character alone as a caption; the ampersand doubled, since alone it is a prefix.
Glyph takeGlyph(FontResolver& fonts, const FontDesc& desc, char16_t code) {
    const QString text = code == u'&' ? QStringLiteral("&&") : QString(QChar(code));
    const CaptionInk& ink = fonts.caption(desc, text);
    // FontResolver draws a caption on a canvas reaching one line height past its glyphs on
    // every side; ink at the canvas edge may have been cut off.
    const int margin = ink.height;
    // Any run on or past the canvas's outermost rows or columns rejects the whole glyph; with a
    // height of 16 the margin is 16, so a run at y = -16 is rejected.
    for (const CaptionInk::Run& run : ink.runs)
        if (run.y <= -margin || run.y >= ink.height + margin - 1 || run.x <= -margin ||
            run.x + run.length >= ink.drawnWidth + margin + 1)
            return {};
    return {ink.drawnWidth, ink.runs};
}

void writeFace(Writer& w, FontResolver& fonts, const FontDesc& desc, const QString& file,
               const FontFileStamp& stamp) {
    using namespace strike_format;
    w.text(desc.name);
    w.number(desc.sizeTenThousandths);
    w.number(desc.weight);
    w.number(desc.charset);
    w.number(static_cast<std::uint8_t>((desc.italic ? ItalicFlag : 0) |
                                       (desc.underline ? UnderlineFlag : 0) |
                                       (desc.strikethrough ? StrikeoutFlag : 0)));
    w.text(file);
    w.number(stamp.size);
    w.number(stamp.digest);
    w.number(narrow<std::int16_t>(fonts.lineHeight(desc)));
    w.number(narrow<std::int16_t>(fonts.ascent(desc)));

    std::vector<Glyph> glyphs;
    for (char16_t code = FirstCode; code <= LastCode; ++code)
        glyphs.push_back(takeGlyph(fonts, desc, code));
    w.number(FirstCode);
    w.number(static_cast<std::uint16_t>(glyphs.size()));
    std::uint32_t runs = 0;
    for (const Glyph& g : glyphs) {
        w.number(narrow<std::int16_t>(g.advance));
        w.number(narrow<std::uint16_t>(static_cast<int>(g.runs.size())));
        // Each glyph records the index of its first run: glyphs with 3 and 2 runs get starts 0 and
        // 3, and the total written after the table is 5.
        w.number(runs);
        runs += static_cast<std::uint32_t>(g.runs.size());
    }
    w.number(runs);
    for (const Glyph& g : glyphs)
        for (const CaptionInk::Run& run : g.runs) {
            w.number(narrow<std::int8_t>(run.y));
            w.number(narrow<std::int8_t>(run.x));
            w.number(narrow<std::uint8_t>(run.length));
        }
}

}  // namespace

StrikeFile takeGlyphStrikes(const QString& classicFontFolder, const std::vector<FontDesc>& faces) {
    FontResolver fonts(classicFontFolder);
    StrikeFile result;
    Writer faceData;
    std::uint16_t written = 0;
    for (const FontDesc& desc : faces) {
        const QString file = classicFontFile(desc.name);
        const auto stamp = stampOf(classicFontFolder + u'/' + file);
        if (file.isEmpty() || !stamp || fonts.isSubstitute(desc)) {
            result.leftOut.push_back(desc);
            continue;
        }
        writeFace(faceData, fonts, desc, file, *stamp);
        ++written;
    }
    Writer w;
    w.out.append(strike_format::Magic, sizeof(strike_format::Magic));
    w.number(strike_format::Version);
    // The header goes first but is built last, since the face count is known only after the loop.
    w.number(written);
    result.bytes = w.out + faceData.out;
    return result;
}

}  // namespace lirawen
