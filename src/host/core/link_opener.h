#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <utility>

namespace lirawen {

// Opens a link with the desktop's default handler for its scheme, as a single argument and never
// through a shell, in the given working directory. `open` hands the link over and returns at
// once; an opener that cannot start, or that ends in failure later, is reported to the failure
// handler with the link and the reason, and one that takes long to the still-opening handler,
// on the thread that called `open`.
class LinkOpener {
  public:
    using FailureHandler = std::function<void(const QString& link, const QString& reason)>;
    using StillOpeningHandler = std::function<void(const QString& link)>;

    // A desktop that never finishes opening cannot pile up openers: past this many links on
    // their way a new one is refused as not opened, and one still on its way after this long is
    // reported once as still opening.
    static constexpr int MostOpening = 4;
    static constexpr std::chrono::milliseconds StillOpeningAfter{4000};

    virtual ~LinkOpener() = default;
    virtual void open(const QString& link, const QString& workingDirectory) = 0;

    // Replace the handlers; an empty one lets its news go unreported.
    void onFailure(FailureHandler handler) { failed_ = std::move(handler); }
    void onStillOpening(StillOpeningHandler handler) { stillOpening_ = std::move(handler); }

  protected:
    // Past `MostOpening` links on their way, `link` is refused and reported as not opened.
    bool refusedAsTooMany(const QString& link, qsizetype onTheirWay) const;
    void reportFailure(const QString& link, const QString& reason) const {
        if (failed_) failed_(link, reason);
    }
    void reportStillOpening(const QString& link) const {
        if (stillOpening_) stillOpening_(link);
    }

  private:
    FailureHandler failed_;
    StillOpeningHandler stillOpening_;
};

}  // namespace lirawen
