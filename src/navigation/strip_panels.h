#pragma once

namespace lirawen {

// The main window's two strips, each a panel sliding inside a fixed frame. The names are the
// stored layout's and keep their spelling.
inline constexpr char BookFrameName[] = "Picture1";
inline constexpr char BookPanelName[] = "Picture2";
inline constexpr char ChapterFrameName[] = "Picture4";
inline constexpr char ChapterPanelName[] = "Picture5";

}  // namespace lirawen
