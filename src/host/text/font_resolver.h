#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "host/core/font.h"
#include "host/text/caption_ink.h"
#include "host/text/font_file.h"
#include "host/text/glyph_strikes.h"

namespace lirawen {

// Turns stored font descriptions into drawable faces with whole-pixel metrics. The classic
// faces ("MS Sans Serif", "Wingdings") come from their own files, since fontconfig rejects them;
// a face that cannot be had is replaced by an outline font of the same pixel size, made smaller
// where it would set text wider than the classic face. Bold is drawn
// the classic way: twice, one pixel apart, and one pixel wider per character. Faces and
// captions are resolved once and kept, so painting costs a lookup.
//
// Captions in a face that has a glyph strike, whose file is the one the strike was taken from,
// are put together from the strike; no font is opened for them. Any other caption is drawn
// through Qt, which gives the same pixels.
class FontResolver {
  public:
    // Looks for the classic faces' files in `classicFontFolder`; `strikes` is read in place.
    explicit FontResolver(QString classicFontFolder, QByteArrayView strikes = {});
    ~FontResolver();
    FontResolver(const FontResolver&) = delete;
    FontResolver& operator=(const FontResolver&) = delete;

    // The resolver of the installed classic faces with the strikes built into the program,
    // shared by every surface.
    static FontResolver& shared();

    // The face drawn: regular weight where bold is emulated.
    QFont face(const FontDesc& desc);
    // True when the named face was missing and an outline substitute stands in.
    bool isSubstitute(const FontDesc& desc);
    // The character drawn for a caption character: symbol-font codes where the face keeps its
    // glyphs there, and arrowheads in place of the two Wingdings arrowheads on a substitute.
    QChar glyphChar(const FontDesc& desc, QChar c);
    // The caption's ink, kept for the next paint; the reference holds until the next call.
    const CaptionInk& caption(const FontDesc& desc, const QString& text);
    // The caption's measured width: its ink's `width`, without putting the ink together where a
    // strike can tell (buttons are measured at every redraw and painted far less often).
    int captionWidth(const FontDesc& desc, const QString& text);
    int lineHeight(const FontDesc& desc);
    // Where the baseline lies below the top of the line.
    int ascent(const FontDesc& desc);
    // True when captions in the face come from a glyph strike.
    bool drawsFromStrike(const FontDesc& desc);

  private:
    struct Resolved;
    Resolved& resolve(const FontDesc& desc);
    Resolved& opened(const FontDesc& desc);
    QString familyFor(const QString& name);

    QString folder_;
    GlyphStrikes strikes_;
    QHash<QString, QString> families_;
    std::vector<std::unique_ptr<Resolved>> resolved_;
};

// Where the classic faces are installed.
QString installedClassicFontFolder();
// The file of a classic face in the classic fonts' folder; empty for any other face.
QString classicFontFile(const QString& faceName);

// A classic face whose file is missing or is no whole font, so that captions in it are drawn in
// a substitute.
struct UnusableFont {
    QString face;
    QString path;
    QString package;  // the Debian package that installs it
    QString substitute;
    FontFileState state;
};
std::vector<UnusableFont> unusableClassicFonts(const QString& classicFontFolder);

}  // namespace lirawen
