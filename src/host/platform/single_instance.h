#pragma once

#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace lirawen {

// One running copy per user and display. The copy that holds a lock in the user's runtime folder
// is the running one and listens on a socket beside it; a later start finds the lock taken, asks
// through the socket for the running copy to come to the front, and ends. The kernel lets go of
// the lock of a copy that ends in any way, a crash included, so nothing stale blocks a new start.
class SingleInstance {
  public:
    // The display's name as a key: ":0", ":0.0" and "unix:0" are one display. Empty where the
    // platform shows nothing to share (offscreen, for one).
    static QString displayKey();

    // Before the application exists. True: this is the running copy (or copies cannot be told
    // apart here). False: another copy runs and has been asked to come to the front.
    bool claim(const QString& key);

    // Once the application exists: calls `comeToFront` for each later start.
    void listen(std::function<void()> comeToFront);

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

  private:
    int lock_ = -1;
    int socket_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace lirawen
