#pragma once

#include "host/link_opener.h"

namespace lirawen {

// Opens links with the desktop's default handler through xdg-open, which every desktop on
// X11 or Wayland provides and which works on every Qt platform plugin.
class XdgLinkOpener final : public LinkOpener {
  public:
    void open(const QString& link, const QString& workingDirectory) override;
};

}  // namespace lirawen
