/*
 * Builds the two-image guidance icon. A green disc with a black rim is rasterised at 32 and 16
 * pixels, and a white glyph grid is stamped onto each. Both are paired with the sixteen-colour
 * palette at 4 bits, and black, green and white are all entries of that palette, as the icon
 * writer requires of every opaque pixel.
 */
#include "artwork.h"
#include "palettes.h"

namespace artwork {

namespace {

// A green disc with a one-pixel black rim: the pixels whose centres lie within the radius, the
// rim being those of them with a side neighbour outside. The corners stay transparent.
QImage disc(int size) {
    // For size 16 the centre is 7.5 and the radius 7.9. Pixel (0, 7) gives 56.25 + 0.25 = 56.5,
    // within 62.41, so it is drawn, and as its left neighbour is off the image it is rim. Pixel
    // (0, 0) gives 112.5 and stays transparent.
    const double centre = (size - 1) / 2.0, radius = size / 2.0 - 0.1;
    const auto inside = [&](int x, int y) {
        const double dx = x - centre, dy = y - centre;
        return x >= 0 && y >= 0 && x < size && y < size && dx * dx + dy * dy <= radius * radius;
    };
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixels left untouched keep alpha 0, so the icon writer puts them in the mask.
            if (!inside(x, y)) continue;
            const bool rim =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            image.setPixel(x, y, rim ? qRgb(0, 0, 0) : qRgb(0, 128, 0));
        }
    }
    return image;
}

// Only 'o' cells are written, in white; any other character leaves the disc pixel as it was. left
// and top place the grid's first cell.
QImage withMark(QImage image, const QStringList& glyph, int left, int top) {
    for (int y = 0; y < glyph.size(); ++y) {
        for (int x = 0; x < glyph[y].size(); ++x) {
            if (glyph[y][x] == 'o') image.setPixel(left + x, top + y, qRgb(255, 255, 255));
        }
    }
    return image;
}

const QStringList LargeMark = {
    "  oooooo  ",  //
    " oooooooo ",  //
    "oooo  oooo",  //
    "ooo    ooo",  //
    "ooo    ooo",  //
    "       ooo",  //
    "      oooo",  //
    "     oooo ",  //
    "    oooo  ",  //
    "    ooo   ",  //
    "    ooo   ",  //
    "    ooo   ",  //
    "          ",  //
    "          ",  //
    "    ooo   ",  //
    "    ooo   ",  //
    "    ooo   ",  //
};

const QStringList SmallMark = {
    " oooo ",  //
    "oo  oo",  //
    "    oo",  //
    "   oo ",  //
    "  oo  ",  //
    "  oo  ",  //
    "      ",  //
    "  oo  ",  //
};

}  // namespace

QList<IconImage> guidanceIcon() {
    // LargeMark is 10 by 17 cells at (11, 7), covering columns 11 to 20 and rows 7 to 23 of the 32
    // disc. SmallMark is 6 by 8 at (5, 4), covering columns 5 to 10 and rows 4 to 11 of the 16
    // disc. The 32 image comes first.
    return {{withMark(disc(32), LargeMark, 11, 7), sixteenColours(), 4},
            {withMark(disc(16), SmallMark, 5, 4), sixteenColours(), 4}};
}

}  // namespace artwork
