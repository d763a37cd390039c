/*
 * Reads a built-in table of glyph strikes and puts captions together from it. The table holds, for
 * each font description, every glyph's advance and its ink as horizontal runs. GlyphStrikes parses
 * the byte buffer once through Cursor and keeps pointers into it rather than copies, so the buffer
 * must outlive every StrikeFace. stampOf fingerprints a font file by its size and hash, so that a
 * strike can be matched to the file it was taken from. width measures a caption and compose builds
 * its CaptionInk; both fail when any character lacks a glyph.
 */
#include "host/text/glyph_strikes.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "host/text/prefix_text.h"

namespace lirawen {

namespace {

// Reads the strike file front to back; any read past its end marks the whole file bad.
class Cursor {
  public:
    explicit Cursor(QByteArrayView data)
        : at_(reinterpret_cast<const std::uint8_t*>(data.data())), end_(at_ + data.size()) {}

    bool ok() const { return ok_; }

    // Hands back the next bytes and advances. Once a read has failed, every later take fails too,
    // so a parse can run on and check ok() once at the end.
    const std::uint8_t* take(std::size_t bytes) {
        if (!ok_ || static_cast<std::size_t>(end_ - at_) < bytes) {
            ok_ = false;
            return nullptr;
        }
        const std::uint8_t* taken = at_;
        at_ += bytes;
        return taken;
    }
    template <typename T>
    T number() {
        const std::uint8_t* p = take(sizeof(T));
        // A failed read yields a zero value; callers learn of the failure only from ok().
        return p ? qFromLittleEndian<T>(p) : T{};
    }
    QString text() {
        // A string is stored as a 16-bit little-endian count of UTF-16 code units, followed by the
        // units, also little-endian. A string cut short comes back empty.
        const auto length = number<std::uint16_t>();
        const std::uint8_t* p = take(std::size_t{length} * 2);
        QString s;
        if (!p) return s;
        s.resize(length);
        for (int i = 0; i < length; ++i)
            s[i] = QChar(qFromLittleEndian<std::uint16_t>(p + 2 * static_cast<std::size_t>(i)));
        return s;
    }

  private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
    bool ok_ = true;
};

}  // namespace

std::optional<FontFileStamp> stampOf(const QString& path) {
    const std::filesystem::path file(path.toStdU16String());
    std::error_code error;
    // Only a regular file is opened: opening a FIFO would wait for a writer.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) return std::nullopt;
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(content.data(), static_cast<qsizetype>(content.size())),
        QCryptographicHash::Sha256);
    // The stamp is the byte size together with the first 8 bytes of the SHA-256 digest read as a
    // little-endian number; two files match only when both agree.
    return FontFileStamp{content.size(), qFromLittleEndian<std::uint64_t>(digest.constData())};
}

GlyphStrikes::GlyphStrikes(QByteArrayView data) {
    using namespace strike_format;
    Cursor in(data);
    const std::uint8_t* magic = in.take(sizeof(Magic));
    // Every early return leaves faces_ unset, so a bad buffer yields no faces at all and find
    // always returns null. One bad face discards the faces before it as well.
    if (!magic || std::memcmp(magic, Magic, sizeof(Magic)) != 0) return;
    if (in.number<std::uint16_t>() != Version) return;
    const auto count = in.number<std::uint16_t>();
    std::vector<StrikeFace> faces(count);
    for (StrikeFace& face : faces) {
        face.desc_.name = in.text();
        face.desc_.sizeTenThousandths = in.number<std::int32_t>();
        face.desc_.weight = in.number<std::int16_t>();
        face.desc_.charset = in.number<std::int16_t>();
        const auto flags = in.number<std::uint8_t>();
        face.desc_.italic = flags & ItalicFlag;
        face.desc_.underline = flags & UnderlineFlag;
        face.desc_.strikethrough = flags & StrikeoutFlag;
        face.fileName_ = in.text();
        face.stamp_.size = in.number<std::uint64_t>();
        face.stamp_.digest = in.number<std::uint64_t>();
        face.height_ = in.number<std::int16_t>();
        face.ascent_ = in.number<std::int16_t>();
        face.firstCode_ = in.number<std::uint16_t>();
        face.glyphCount_ = in.number<std::uint16_t>();
        // glyphs_ and runs_ point into the buffer. Each glyph record holds its advance at offset
        // 0, its run count at 2 and its first run's index at 4.
        face.glyphs_ = in.take(static_cast<std::size_t>(face.glyphCount_) * GlyphBytes);
        face.totalRuns_ = in.number<std::uint32_t>();
        face.runs_ = in.take(std::size_t{face.totalRuns_} * RunBytes);
        if (!in.ok()) return;
        for (int i = 0; i < face.glyphCount_; ++i) {
            const std::uint8_t* g = face.glyphs_ + static_cast<std::size_t>(i) * GlyphBytes;
            // Each glyph's runs must lie inside the face's run table; e.g. a first index of 10
            // with 5 runs needs totalRuns_ of at least 15. This check lets glyph() and compose
            // read runs unchecked, and the sum is taken in 64 bits so that a huge first index
            // cannot wrap.
            const std::uint64_t first = qFromLittleEndian<std::uint32_t>(g + 4);
            if (first + qFromLittleEndian<std::uint16_t>(g + 2) > face.totalRuns_) return;
        }
    }
    faces_ = std::move(faces);
}

const StrikeFace* GlyphStrikes::find(const FontDesc& desc) const {
    for (const StrikeFace& face : faces_)
        if (face.desc() == desc) return &face;
    return nullptr;
}

std::optional<StrikeFace::Glyph> StrikeFace::glyph(QChar c) const {
    // Codes are stored from firstCode_ on; e.g. firstCode_ 32 with 224 glyphs covers U+0020 to
    // U+00FF, and any code outside that range has no glyph.
    const int index = c.unicode() - firstCode_;
    if (index < 0 || index >= glyphCount_) return std::nullopt;
    const std::uint8_t* g = glyphs_ + static_cast<std::size_t>(index) * strike_format::GlyphBytes;
    const int advance = qFromLittleEndian<std::int16_t>(g);
    // A reserved advance marks a code inside the range for which the strike has no glyph.
    if (advance == strike_format::NoGlyph) return std::nullopt;
    return Glyph{
        advance,
        runs_ + std::size_t{qFromLittleEndian<std::uint32_t>(g + 4)} * strike_format::RunBytes,
        qFromLittleEndian<std::uint16_t>(g + 2)};
}

// Placed the way FontResolver draws a caption: each glyph at the sum of the advances before
// it, "&" taken as the prefix of an underlined character and "&&" as one ampersand.
std::optional<int> StrikeFace::width(const QString& text) const {
    // Every character of the stored text counts, & prefixes included, matching CaptionInk::width;
    // e.g. "&Ok" sums the advances of &, O and k. A single character without a glyph makes the
    // caption unmeasurable, and FontResolver then falls back to drawing it.
    int width = 0;
    for (const QChar c : text) {
        const auto g = glyph(c);
        if (!g) return std::nullopt;
        width += g->advance;
    }
    return width;
}

std::optional<CaptionInk> StrikeFace::compose(const QString& text) const {
    CaptionInk ink;
    ink.height = height_;
    const auto width = this->width(text);
    // A caption the strike cannot fully cover yields nothing. Past this point every character of
    // the text has a glyph, which the dereference below relies on.
    if (!width) return std::nullopt;
    ink.width = *width;
    std::vector<CaptionInk::Run> spans;
    int x = 0;
    forEachDrawnChar(text, [&](QChar c, bool underlined) {
        const Glyph g = *glyph(c);
        for (int r = 0; r < g.runCount; ++r) {
            const std::uint8_t* run =
                g.runs + static_cast<std::size_t>(r) * strike_format::RunBytes;
            // A run holds its row and column as signed bytes relative to the glyph's top-left
            // corner, so ink may overhang up or left, and its length as an unsigned byte. The
            // column is shifted by the pen position x.
            spans.push_back(
                {static_cast<std::int8_t>(run[0]), x + static_cast<std::int8_t>(run[1]), run[2]});
        }
        // The access-key rule: one pixel under the baseline, the character's advance long.
        if (underlined && g.advance > 0) spans.push_back({ascent_ + 1, x, g.advance});
        x += g.advance;
    });
    ink.drawnWidth = x;

    // Ink is solid or absent, so overlapping glyphs simply add up; touching spans make one run.
    std::sort(spans.begin(), spans.end(), [](const CaptionInk::Run& a, const CaptionInk::Run& b) {
        // Spans are sorted by row, then by column, so the spans of one row sit together and
        // merging only needs to look at the last run.
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    for (const CaptionInk::Run& span : spans) {
        if (!ink.runs.empty()) {
            CaptionInk::Run& last = ink.runs.back();
            // A span starting at or before the end of the last run joins it. E.g. last {y 3, x 2,
            // length 4} covers columns 2 to 5: a span at x 6 with length 2 extends it to length 6,
            // while one at x 4 with length 1 leaves it at 4.
            if (last.y == span.y && span.x <= last.x + last.length) {
                last.length = std::max(last.length, span.x + span.length - last.x);
                continue;
            }
        }
        ink.runs.push_back(span);
    }
    return ink;
}

}  // namespace lirawen
