#pragma once

namespace lirawen {

// The main window's two strips, each a panel sliding inside a fixed frame, and the buttons that
// slide them. The names are the stored layout's and keep their spelling.
inline constexpr char BookFrameName[] = "Picture1";
inline constexpr char BookPanelName[] = "Picture2";
inline constexpr char ChapterFrameName[] = "Picture4";
inline constexpr char ChapterPanelName[] = "Picture5";
inline constexpr char BookScrollLeftName[] = "ScrollLeft";
inline constexpr char BookScrollRightName[] = "ScrollRight";
inline constexpr char ChapterScrollLeftName[] = "VerseScrollLeft";
inline constexpr char ChapterScrollRightName[] = "VerseScrollRight";

}  // namespace lirawen
