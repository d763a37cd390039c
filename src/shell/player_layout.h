#pragma once

#include <QString>

#include "host/forms/form_layout.h"

namespace lirawen {

// The toolbar's button that opens the guidance window, and the window's video area.
inline constexpr char GuidanceButtonName[] = "Tanong";
inline constexpr char VideoAreaName[] = "WindowsMediaPlayer1";

// The stored layout of the guidance window, its player playing the video at `mediaAddress`.
FormLayout playerLayout(const QString& mediaAddress);

// The guidance window's title: the question its video answers.
QString guidanceQuestion();
// The video area's tooltip, which names the maker's site.
QString guidanceAreaToolTip();

}  // namespace lirawen
