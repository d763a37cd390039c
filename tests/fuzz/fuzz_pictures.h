#pragma once

// The picture table the store reader's fuzz target reads shared pictures with. Its seeds refer
// to these files by their index.
#include <QByteArray>
#include <vector>

#include "support/picture_files.h"

namespace lirawen::fuzz {

inline const std::vector<QByteArray>& tableFiles() {
    static const std::vector<QByteArray> files{
        testing::bitmapFile(3, 2, 0xBFBD73),
        testing::bitmapFile(2, 1, 0xFFFC9A),
    };
    return files;
}

}  // namespace lirawen::fuzz
