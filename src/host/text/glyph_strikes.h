#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/core/font.h"
#include "host/text/caption_ink.h"

namespace lirawen {

// A font file as it was when its glyphs were taken: a strike stands for the file only while
// its content is unchanged. The content, not the file's time: installers and archives keep
// times only to two seconds, and a copy may take a time of its own.
struct FontFileStamp {
    std::uint64_t size = 0;
    std::uint64_t digest = 0;  // the first eight bytes of the content's SHA-256
    bool operator==(const FontFileStamp&) const = default;
};
// Nothing for a file that is not a regular one or cannot be read whole.
std::optional<FontFileStamp> stampOf(const QString& path);

// The glyphs of one classic face as captions draw them, taken once through Qt when the program
// was built: per character its advance and its ink (bold already doubled). Captions are put
// together from these exactly as Qt draws them, glyph by glyph at whole-pixel places, so no
// font has to be opened to draw them.
class StrikeFace {
  public:
    struct Glyph {
        int advance = 0;
        const std::uint8_t* runs = nullptr;  // y, x (signed) and length, three bytes a run
        int runCount = 0;
    };

    const FontDesc& desc() const { return desc_; }
    // The face's file in the classic fonts' folder, and how it was when the glyphs were taken.
    const QString& fileName() const { return fileName_; }
    const FontFileStamp& stamp() const { return stamp_; }
    int height() const { return height_; }
    int ascent() const { return ascent_; }
    std::optional<Glyph> glyph(QChar c) const;
    // The caption put together from its glyphs; nothing when a character has no glyph here.
    std::optional<CaptionInk> compose(const QString& text) const;
    // The caption's measured width alone (its ink's `width`), without putting it together.
    std::optional<int> width(const QString& text) const;

  private:
    friend class GlyphStrikes;
    FontDesc desc_;
    QString fileName_;
    FontFileStamp stamp_;
    int height_ = 0;
    int ascent_ = 0;
    char16_t firstCode_ = 0;
    int glyphCount_ = 0;
    const std::uint8_t* glyphs_ = nullptr;
    const std::uint8_t* runs_ = nullptr;
    std::uint32_t totalRuns_ = 0;
};

// The strikes of a strike file, read where the file lies: the data must outlive them. A file
// that does not read as a whole gives no strikes at all.
class GlyphStrikes {
  public:
    GlyphStrikes() = default;
    explicit GlyphStrikes(QByteArrayView data);

    const StrikeFace* find(const FontDesc& desc) const;
    const std::vector<StrikeFace>& faces() const { return faces_; }

  private:
    std::vector<StrikeFace> faces_;
};

// The strike file's layout, all numbers little-endian:
//   "LWSTRIKE" u16:version u16:faces, then each face:
//   u16:n u16[n]:name  i32:size i16:weight i16:charset u8:flags(italic 1, underline 2, strikeout 4)
//   u16:n u16[n]:file  u64:file size  u64:content digest  i16:height i16:ascent
//   u16:first code u16:glyphs  glyphs × (i16:advance, -1 for none; u16:runs; u32:first run)
//   u32:runs  runs × (i8:y i8:x u8:length)
namespace strike_format {
constexpr char Magic[8] = {'L', 'W', 'S', 'T', 'R', 'I', 'K', 'E'};
constexpr std::uint16_t Version = 2;
constexpr int GlyphBytes = 8;
constexpr int RunBytes = 3;
constexpr int NoGlyph = -1;
constexpr std::uint8_t ItalicFlag = 1;
constexpr std::uint8_t UnderlineFlag = 2;
constexpr std::uint8_t StrikeoutFlag = 4;
}  // namespace strike_format

}  // namespace lirawen
