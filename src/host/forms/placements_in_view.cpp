#include "host/forms/placements_in_view.h"

#include <QHash>
#include <QRect>

#include "host/core/units.h"

namespace lirawen {

int borderPixels(BorderStyle border) {
    switch (border) {
        case BorderStyle::None:
            return 0;
        case BorderStyle::FlatSingle:
            return 1;
        case BorderStyle::Sunken3D:
            return 2;
    }
    return 0;
}

namespace {

QRect pixelRect(const Placement& p) {
    return QRect(pixelsFromTwips(p.left), pixelsFromTwips(p.top), pixelsFromTwips(p.width),
                 pixelsFromTwips(p.height));
}

// Where a container's children stand and what of them can show, in client pixels. An empty
// view: nothing inside shows.
struct Inside {
    QPoint origin;
    QRect view;
};

}  // namespace

std::vector<bool> placementsInView(const FormLayout& layout) {
    const Inside client{QPoint(), QRect(0, 0, pixelsFromTwips(layout.clientWidth),
                                        pixelsFromTwips(layout.clientHeight))};
    QHash<QString, Inside> containers;
    std::vector<bool> inView;
    inView.reserve(layout.placements.size());
    for (const Placement& p : layout.placements) {
        // A parent that comes later or does not exist is the window's to refuse; nothing of it
        // shows here.
        const Inside parent = p.parent.isEmpty() ? client : containers.value(p.parent);
        const QRect rect = pixelRect(p).translated(parent.origin);
        const QRect shown = p.visible ? rect & parent.view : QRect();
        inView.push_back(!shown.isEmpty());
        if (p.kind == Placement::Kind::PictureBox) {
            const int b = borderPixels(p.border);
            const QRect inner = rect.adjusted(b, b, -b, -b);
            containers.insert(p.name, {inner.topLeft(), shown & inner});
        }
    }
    return inView;
}

}  // namespace lirawen
