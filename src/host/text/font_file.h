#pragma once

#include <QString>

namespace lirawen {

// Whether a font file can stand for its face. A file that is there is whole when it is a
// TrueType or OpenType font whose every table lies inside it: a cut file keeps its names and
// would be taken for the face, yet draws nothing. Only the file's head is read, so no font is
// opened to know.
enum class FontFileState { Whole, Missing, Unreadable, Damaged };
FontFileState fontFileState(const QString& path);

}  // namespace lirawen
