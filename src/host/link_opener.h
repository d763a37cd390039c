#pragma once

#include <QString>

namespace lirawen {

// Opens a link with the desktop's default handler for its scheme, as a single argument and never
// through a shell, in the given working directory. The outcome is not reported: the desktop
// shows its own messages, if any.
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    virtual void open(const QString& link, const QString& workingDirectory) = 0;
};

}  // namespace lirawen
