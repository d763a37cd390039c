#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "font.h"

namespace lirawen {

// A caption as the classic prefix-text drawing paints it: the ink of its glyphs (and of the
// access-key underline) as horizontal runs relative to the caption's top-left corner.
struct CaptionInk {
    struct Run {
        int y;
        int x;
        int length;
    };
    std::vector<Run> runs;
    int width = 0;       // the caption measured as stored: every "&" and space counts
    int height = 0;      // one line of the font
    int drawnWidth = 0;  // the glyphs once the access-key prefixes are gone
};

// Turns stored font descriptions into drawable faces with whole-pixel metrics. The classic
// faces ("MS Sans Serif", "Wingdings") come from their own files, since fontconfig rejects them;
// a face that cannot be had is replaced by an outline font of the same pixel size. Bold is drawn
// the classic way: twice, one pixel apart, and one pixel wider per character. Faces and
// captions are resolved once and kept, so painting costs a lookup.
class FontResolver {
  public:
    // Looks for the classic faces' files in `classicFontFolder`.
    explicit FontResolver(QString classicFontFolder);
    ~FontResolver();
    FontResolver(const FontResolver&) = delete;
    FontResolver& operator=(const FontResolver&) = delete;

    // The resolver of the installed classic faces, shared by every surface.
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
    int lineHeight(const FontDesc& desc);

  private:
    struct Resolved;
    Resolved& resolve(const FontDesc& desc);
    QString familyFor(const QString& name);

    QString folder_;
    QHash<QString, QString> families_;
    std::vector<std::unique_ptr<Resolved>> resolved_;
};

// The drawable font for a stored font description, sized in pixels at 96 dpi.
QFont resolveFont(const FontDesc& desc);

// Width and height in whole pixels of `text` drawn in `desc`, as a caption is measured.
int measureTextWidth(const FontDesc& desc, const QString& text);
int measureTextHeight(const FontDesc& desc);

}  // namespace lirawen
