#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace lirawen {

// One running copy per user and display (on Windows, per user session). The first copy claims
// a name that only one process can hold at a time and that the system lets go of when the
// process ends in any way, a crash included; a later start finds it taken, asks the running copy
// to come to the front, and ends.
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
    struct Claim;
    std::unique_ptr<Claim> claim_;
};

}  // namespace lirawen
