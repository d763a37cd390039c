#pragma once

#include <vector>

namespace lirawen {

// A caption as the classic prefix-text drawing paints it: the ink of its glyphs (and of the
// access-key underline) as horizontal runs relative to the caption's top-left corner, row by
// row and left to right, each run as long as it goes.
struct CaptionInk {
    struct Run {
        int y;
        int x;
        int length;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> runs;
    int width = 0;       // the caption measured as stored: every "&" and space counts
    int height = 0;      // one line of the font
    int drawnWidth = 0;  // the glyphs once the access-key prefixes are gone
    bool operator==(const CaptionInk&) const = default;
};

}  // namespace lirawen
