/*
 * Holds the thirty book buttons of the book strip in left-to-right order. Each entry's place
 * equals its position in the array plus one, so array order, places and button left edges agree:
 * place 10 gives 1200 × 9 = 10800 twips. The first three entries take the wisdom colour and the
 * rest the New Testament colour. Chapter counts run from 1 up to 150, the number of chapter
 * buttons, and sum to 453, the chapter link table's size. That table finds each book's first
 * chapter by adding up these counts in this same order, so reordering entries or changing a count
 * shifts every later book's links. findBook looks entries up by button name.
 */
#include "navigation/book_catalogue.h"

#include <algorithm>

namespace lirawen {

using namespace Qt::Literals::StringLiterals;

// Place 21's title reads "FILEOMON", as the toolbar has always shown it.
// clang-format off
constexpr std::array<BookEntry, 30> BookCatalogue{{
    {1, "Awit"_L1, "Mga Awit   "_L1, 15, WisdomForeColor, "Mga Awit"_L1, "MGA AWIT"_L1, 150},
    {2, "Kawikaan"_L1, "    Kawikaan"_L1, 0, WisdomForeColor, "Mga Kawikaan"_L1, "KAWIKAAN"_L1, 31},
    {3, "Ecclesiastes"_L1, "Ecclesiastes       "_L1, 17, WisdomForeColor,
        "Ecclesiastes; O, Ang Mangangaral"_L1, "ECCLESIASTES"_L1, 12},
    {4, "Mateo"_L1, "Mateo"_L1, 15, NewTestamentForeColor,
        "Ang Evangelio Ayon Kay MATEO"_L1, "MATEO"_L1, 28},
    {5, "Marcos"_L1, "Marcos"_L1, 15, NewTestamentForeColor,
        "Ang Evangelio Ayon Kay MARCOS"_L1, "MARCOS"_L1, 16},
    {6, "Lucas"_L1, "Lucas"_L1, 17, NewTestamentForeColor,
        "Ang Evangelio Ayon Kay LUCAS"_L1, "LUCAS"_L1, 24},
    {7, "Juan"_L1, "Juan"_L1, 15, NewTestamentForeColor,
        "Ang Evangelio Ayon Kay JUAN"_L1, "JUAN"_L1, 21},
    {8, "Gawa"_L1, "Gawa"_L1, 15, NewTestamentForeColor,
        "Ang Mga GAWA Ng Mga APOSTOL"_L1, "GAWA"_L1, 28},
    {9, "Roma"_L1, "Roma"_L1, 15, NewTestamentForeColor,
        "Ang Sulat Ni Pablo Sa Mga Taga ROMA"_L1, "ROMA"_L1, 16},
    {10, "I_Corinto"_L1, "1 Corinto"_L1, 12, NewTestamentForeColor,
        "Ang UNANG Sulat Ni Pablo Sa Mga Taga CORINTO"_L1, "I CORINTO"_L1, 16},
    {11, "II_Corinto"_L1, "2 Corinto"_L1, 10, NewTestamentForeColor,
        "Ang IKALAWANG Sulat Ni Pablo Sa Mga Taga CORINTO"_L1, "II CORINTO"_L1, 13},
    {12, "Galacia"_L1, "Galacia"_L1, 15, NewTestamentForeColor,
        "Ang Sulat Ni Pablo Sa Mga Taga GALACIA"_L1, "GALACIA"_L1, 6},
    {13, "Efeso"_L1, "Efeso"_L1, 17, NewTestamentForeColor,
        "Ang Sulat Ni Pablo Sa Mga Taga EFESO"_L1, "EFESO"_L1, 6},
    {14, "Filipos"_L1, "Filipos"_L1, 15, NewTestamentForeColor,
        "Ang Sulat Ni Pablo Sa Mga Taga FILIPOS"_L1, "FILIPOS"_L1, 4},
    {15, "Colosas"_L1, "Colosas"_L1, 15, NewTestamentForeColor,
        "Ang Sulat Ni Pablo Sa Mga Taga COLOSAS"_L1, "COLOSAS"_L1, 4},
    {16, "I_Tesalonica"_L1, "1 Tesalonica"_L1, 0, NewTestamentForeColor,
        "Ang UNANG Sulat Ni Pablo Sa Mga Taga TESALONICA"_L1, "I TESALONICA"_L1, 5},
    {17, "II_Tesalonica"_L1, "2 Tesalonica"_L1, 0, NewTestamentForeColor,
        "Ang IKALAWANG Sulat Ni Pablo Sa Mga Taga TESALONICA"_L1, "II TESALONICA"_L1, 3},
    {18, "I_Timoteo"_L1, "1 Timoteo"_L1, 8, NewTestamentForeColor,
        "Ang UNANG Sulat Ni Pablo Kay TIMOTEO"_L1, "I TIMOTEO"_L1, 6},
    {19, "II_Timoteo"_L1, "2 Timoteo"_L1, 8, NewTestamentForeColor,
        "Ang IKALAWANG Sulat Ni Pablo Kay TIMOTEO"_L1, "II TIMOTEO"_L1, 4},
    {20, "Tito"_L1, "Tito"_L1, 23, NewTestamentForeColor,
        "Ang Sulat Ni Pablo Kay TITO"_L1, "TITO"_L1, 3},
    {21, "Filemon"_L1, "Filemon"_L1, 15, NewTestamentForeColor,
        "Ang Sulat Ni Pablo Kay FILEMON"_L1, "FILEOMON"_L1, 1},
    {22, "Hebreo"_L1, "Hebreo"_L1, 15, NewTestamentForeColor,
        "Ang Sulat Sa Mga HEBREO"_L1, "HEBREO"_L1, 13},
    {23, "Santiago"_L1, "Santiago"_L1, 10, NewTestamentForeColor,
        "Ang Sulat Ni SANTIAGO"_L1, "SANTIAGO"_L1, 5},
    {24, "I_Pedro"_L1, "1 Pedro"_L1, 15, NewTestamentForeColor,
        "Ang UNANG Sulat Ni PEDRO"_L1, "I PEDRO"_L1, 5},
    {25, "II_Pedro"_L1, "2 Pedro"_L1, 15, NewTestamentForeColor,
        "Ang IKALAWANG Sulat Ni PEDRO"_L1, "II PEDRO"_L1, 3},
    {26, "I_Juan"_L1, "1 Juan"_L1, 17, NewTestamentForeColor,
        "Ang UNANG Sulat Ni JUAN"_L1, "I JUAN"_L1, 5},
    {27, "II_Juan"_L1, "2 Juan"_L1, 15, NewTestamentForeColor,
        "Ang IKALAWANG Sulat Ni JUAN"_L1, "II JUAN"_L1, 1},
    {28, "III_Juan"_L1, "3 Juan"_L1, 15, NewTestamentForeColor,
        "Ang IKATLONG Sulat Ni JUAN"_L1, "III JUAN"_L1, 1},
    {29, "Judas"_L1, "Judas"_L1, 20, NewTestamentForeColor,
        "Ang Sulat Ni JUDAS"_L1, "JUDAS"_L1, 1},
    {30, "Apocalipsis"_L1, "Apocalipsis"_L1, 3, NewTestamentForeColor,
        "Ang APOCALIPSIS Ni JUAN"_L1, "APOCALIPSIS"_L1, 22},
}};
// clang-format on

const BookEntry* findBook(QStringView name) {
    // A linear scan of the thirty entries that compares the button name exactly and
    // case-sensitively. The names in the table are distinct, so at most one entry matches. The
    // match is on the button's name, not its caption or title: "I_Corinto" finds place 10, while
    // "1 Corinto" finds nothing.
    const auto it =
        std::ranges::find_if(BookCatalogue, [&](const BookEntry& e) { return e.name == name; });
    // The pointer refers into the constant array, so it stays valid for the whole run. An unknown
    // or empty name gives null.
    return it == BookCatalogue.end() ? nullptr : &*it;
}

}  // namespace lirawen
