#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace lirawen {

// Opens a link with the desktop's default handler for its scheme, as a single argument and never
// through a shell, in the given working directory. `open` hands the link over and returns at
// once; an opener that cannot start, or that ends in failure later, is reported to the failure
// handler with the link and the reason, on the thread that called `open`.
class LinkOpener {
  public:
    using FailureHandler = std::function<void(const QString& link, const QString& reason)>;

    virtual ~LinkOpener() = default;
    virtual void open(const QString& link, const QString& workingDirectory) = 0;

    // Replaces the failure handler; an empty one lets failures go unreported.
    void onFailure(FailureHandler handler) { failed_ = std::move(handler); }

  protected:
    void reportFailure(const QString& link, const QString& reason) const {
        if (failed_) failed_(link, reason);
    }

  private:
    FailureHandler failed_;
};

}  // namespace lirawen
