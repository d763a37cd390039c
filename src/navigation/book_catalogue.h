#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace lirawen {

// Placement common to the book buttons on Picture2, in twips: 1185 wide at a pitch of 1200,
// which leaves a 15-twip gap between neighbours.
inline constexpr int BookButtonTop = 0;
inline constexpr int BookButtonWidth = 1185;
inline constexpr int BookButtonHeight = 735;
inline constexpr int BookButtonPitch = 1200;

inline constexpr int BookCaptionOffsetY = 15;
inline constexpr std::uint32_t BookHighlightColor = 8421631;      // 0x8080FF: light red
inline constexpr std::uint32_t WisdomForeColor = 65535;           // 0x00FFFF: yellow
inline constexpr std::uint32_t NewTestamentForeColor = 16777088;  // 0xFFFF80: light cyan

// The spaces that push a book's title along the title bar, away from the program's name.
inline constexpr int BookTitleIndent = 35;

// One book button and what choosing it selects. Colours are stored colours: red in the low byte.
struct BookEntry {
    int place;  // 1 … 30, left to right along the book strip
    QLatin1String name;
    QLatin1String caption;  // its spaces are drawn like any other character
    int captionOffsetX;
    std::uint32_t foreColor;
    QLatin1String toolTipText;
    QLatin1String title;  // the upper-case title that follows the indent in the window title
    int chapters;
    int captionOffsetY = BookCaptionOffsetY;
    std::uint32_t highlightColor = BookHighlightColor;

    int left() const { return BookButtonPitch * (place - 1); }
    QString bookTitle() const { return QString(BookTitleIndent, u' ').append(title); }
};

// The book strip from left to right: three wisdom books, then the New Testament.
extern const std::array<BookEntry, 30> BookCatalogue;

// The entry whose button has this name, or null.
const BookEntry* findBook(QStringView name);

}  // namespace lirawen
