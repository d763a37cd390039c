#pragma once

#include <QString>
#include <span>

#include "navigation/book_catalogue.h"

namespace lirawen {

// The link of every chapter of every book: the video site's play page of that chapter. All links
// share one head and differ only in the six-digit video number that ends them.
class ChapterLinkTable {
  public:
    static constexpr int Size = 453;

    // "http://" host "/video/play?vid=" identifier ".", as the build was configured.
    static const QString& head();

    // Chapter `chapter` (1 … book.chapters) of `book`.
    static int videoNumber(const BookEntry& book, int chapter);
    static QString link(const BookEntry& book, int chapter);

    // Every video number in catalogue order: books along the strip, chapters ascending.
    static std::span<const int, Size> videoNumbers();
};

}  // namespace lirawen
