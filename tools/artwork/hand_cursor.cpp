/*
 * Defines the hand cursor as a character grid that fromGrid turns into a black and white image.
 * The image is returned with the sixteen-colour palette at 4 bits, ready for the cursor writer.
 */
#include "artwork.h"
#include "palettes.h"

namespace artwork {

// 'X' the black outline, 'o' the white hand, blank transparent. The index finger's tip is the
// click point (12, 2); the folded fingers lie to its right, the thumb at the lower left.
IconImage handCursor() {
    // All 32 strings are 32 characters long, so the image is 32 pixels square; the blank rows
    // below the wrist only pad it to that size. main passes (12, 2) as the hot spot, the 'X' on
    // top of the index finger in row 2.
    const QStringList rows = {
        "                                ",  // 0
        "                                ",  // 1
        "            XX                  ",  // 2
        "           XooX                 ",  // 3
        "           XooX                 ",  // 4
        "           XooX                 ",  // 5
        "           XooX                 ",  // 6
        "           XooXXX               ",  // 7
        "           XooXooXXX            ",  // 8
        "           XooXooXooXXX         ",  // 9
        "           XooXooXooXooX        ",  // 10
        "        XX XooXooXooXooX        ",  // 11
        "       XooXXoooooooooooX        ",  // 12
        "       XoooXoooooooooooX        ",  // 13
        "        XooooooooooooooX        ",  // 14
        "        XooooooooooooooX        ",  // 15
        "         XoooooooooooooX        ",  // 16
        "         XooooooooooooX         ",  // 17
        "          XoooooooooooX         ",  // 18
        "          XooooooooooX          ",  // 19
        "           XoooooooooX          ",  // 20
        "           XoooooooooX          ",  // 21
        "           XoooooooooX          ",  // 22
        "           XXXXXXXXXXX          ",  // 23
        "                                ",  // 24
        "                                ",  // 25
        "                                ",  // 26
        "                                ",  // 27
        "                                ",  // 28
        "                                ",  // 29
        "                                ",  // 30
        "                                ",  // 31
    };
    // Black and white are entries 0 and 15 of sixteenColours, so iconImageData finds every opaque
    // pixel when it looks them up. Any colour outside that palette would make it throw.
    return {fromGrid(rows, {{'X', Qt::black}, {'o', Qt::white}}), sixteenColours(), 4};
}

}  // namespace artwork
