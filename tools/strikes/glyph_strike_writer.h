#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "host/core/font.h"

namespace lirawen {

struct StrikeFile {
    QByteArray bytes;
    std::vector<FontDesc> leftOut;  // faces whose classic file is not there to take glyphs from
};

// Takes the glyph strikes of `faces` (characters 0x20 to 0xFF) from the classic faces in
// `classicFontFolder`, each glyph drawn by FontResolver through Qt exactly as a caption of that
// one character. A glyph whose ink could reach past the room a caption gives it is left out, so
// that captions holding it are drawn through Qt.
StrikeFile takeGlyphStrikes(const QString& classicFontFolder, const std::vector<FontDesc>& faces);

}  // namespace lirawen
