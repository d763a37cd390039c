#pragma once

#include <memory>

#include "host/core/link_opener.h"

namespace lirawen {

// The desktop's own way of opening a link with the user's default browser.
std::unique_ptr<LinkOpener> makeDesktopLinkOpener();

}  // namespace lirawen
