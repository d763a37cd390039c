#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace lirawen {

inline constexpr int ChapterButtonCount = 150;

// Placement common to the chapter buttons on Picture5, in twips.
inline constexpr int ChapterButtonTop = 0;
inline constexpr int ChapterButtonWidth = 540;
inline constexpr int ChapterButtonHeight = 330;

inline constexpr std::uint32_t ChapterForeColor = 16776960;         // 0xFFFF00: cyan
inline constexpr std::uint32_t ChapterHighlightColor = 0x80000008;  // system colour 8: window text

// The buttons stand one full width apart, except before the buttons listed here, which were
// placed a little closer and overlap their left neighbour.
inline constexpr int FirstChapterLeft = 30;
inline constexpr int ChapterStep = ChapterButtonWidth;
struct ChapterStepException {
    int chapter;  // the button placed this far after the one before it
    int step;
};
inline constexpr std::array<ChapterStepException, 18> ChapterStepExceptions{{
    {2, 510},
    {9, 510},
    {29, 510},
    {32, 510},
    {37, 510},
    {49, 420},
    {50, 510},
    {51, 510},
    {52, 510},
    {59, 510},
    {77, 510},
    {84, 510},
    {86, 510},
    {88, 510},
    {101, 510},
    {109, 510},
    {127, 510},
    {134, 510},
}};

// Everything that differs between two chapter buttons.
struct ChapterButton {
    QString name;         // "Chap01" … "Chap09", "Chap10" … "Chap150"
    QString caption;      // "1" … "150"
    QString toolTipText;  // "Chapter 1" … "Chapter 150"
    int left;             // twips on Picture5
};

// Chapter button `chapter`, 1 … 150.
ChapterButton chapterButton(int chapter);

// Its name alone, which the window looks its buttons up by.
QString chapterButtonName(int chapter);

// The chapter of a chapter button's name ("Chap01" … "Chap150"), or 0 for any other name.
int chapterOfButton(const QString& name);

}  // namespace lirawen
