#pragma once

#include <QString>

#include "host/form_layout.h"

namespace lirawen {

// The stored layout of the guidance window, its player playing the video at `mediaAddress`.
FormLayout playerLayout(const QString& mediaAddress);

}  // namespace lirawen
