#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "host/core/colour.h"
#include "host/core/font.h"
#include "host/core/picture.h"
#include "host/media/media_settings.h"
#include "host/store/property_store.h"

namespace lirawen {

enum class BorderStyle { None, FlatSingle, Sunken3D };

// One child of a window, as the stored layout places it. Geometry is in twips, relative to the
// inner top-left corner of the parent (inside its border).
struct Placement {
    enum class Kind { PictureBox, Control, Media };

    Kind kind = Kind::Control;
    QString name;
    QString parent;  // empty: the window's client area
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString toolTip;
    bool visible = true;

    // A picture box: a clipping frame or a sliding panel.
    OleColor backColor = 0;
    BorderStyle border = BorderStyle::None;

    // A custom control: its class and its stored values.
    QString controlClass;
    std::shared_ptr<const PropertyBag> store;

    // A media player: its stored settings and extent, handed to the media component.
    MediaStore media;
};

// A top-level window as the stored layout describes it.
struct FormLayout {
    enum class Position { Manual, CenterScreen };

    QString name;
    QString caption;
    Position position = Position::CenterScreen;
    int clientLeft = 0;  // twips from the screen's top-left corner, for Manual
    int clientTop = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    OleColor backColor = systemColor(ColorButtonFace);
    PicturePtr icon;
    FontPtr font;  // the ambient font its controls inherit
    std::vector<Placement> placements;
};

}  // namespace lirawen
