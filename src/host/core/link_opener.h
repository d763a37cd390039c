#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <utility>

namespace lirawen {

// Opens a web link with the desktop's default handler for its scheme, as a single argument and
// never through a shell, in the given working directory. Only an http or https address is handed
// over: the desktop would take any other text as a program to run or a file to open, so it is
// refused and reported as not opened. `open` hands the link over and returns at once.
//
// An opener that fails within `HandOverWithin` is reported to the failure handler with the link
// and the reason, on the thread that called `open`. One still running then has handed the page
// over: some desktops' openers run the browser they start until it closes. From then on the link
// is no longer on its way, so the next click opens it again, and the opener's end is not news: a
// browser that ends with an error an hour later did not fail to open the page.
class LinkOpener {
  public:
    using FailureHandler = std::function<void(const QString& link, const QString& reason)>;

    static constexpr std::chrono::milliseconds HandOverWithin{4000};
    // A desktop that never finishes opening cannot pile up openers: past this many links on
    // their way, or this many openers still running in all, a new link is refused as not
    // opened. A browser that is running takes a new page from its opener within a second or
    // two, so a user who clicks through chapters in a row stays well inside both.
    static constexpr int MostOpening = 8;
    static constexpr int MostRunning = 16;

    virtual ~LinkOpener() = default;
    void open(const QString& link, const QString& workingDirectory);

    // Replaces the handler; an empty one lets failures go unreported.
    void onFailure(FailureHandler handler) { failed_ = std::move(handler); }

  protected:
    // Past the caps, `link` is refused and reported as not opened.
    bool refusedAsTooMany(const QString& link, qsizetype onTheirWay, qsizetype running) const;
    void reportFailure(const QString& link, const QString& reason) const {
        if (failed_) failed_(link, reason);
    }

  private:
    // Hands a web link over to the desktop.
    virtual void openWebLink(const QString& link, const QString& workingDirectory) = 0;

    FailureHandler failed_;
};

// Whether a text is a web address the desktop may be handed: http or https, with a host, and no
// space or control character anywhere.
bool isWebLink(const QString& text);

}  // namespace lirawen
