#pragma once

#include <QFont>
#include <QString>

#include "font.h"

namespace lirawen {

// The drawable font for a stored font description, sized in pixels at 96 dpi.
QFont resolveFont(const FontDesc& desc);

// Width and height in whole pixels of `text` drawn in `desc`, as a caption is measured.
int measureTextWidth(const FontDesc& desc, const QString& text);
int measureTextHeight(const FontDesc& desc);

}  // namespace lirawen
