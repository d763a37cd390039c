#pragma once

#include <QString>

namespace lirawen {

// Where a classic font file comes from, as the line about a missing or damaged one tells the
// user what brings it back: the system's package that installs it, or the program's own
// installation where the program carries its fonts.
QString classicFontOrigin(const QString& package);

}  // namespace lirawen
