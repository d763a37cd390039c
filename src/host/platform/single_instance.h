#pragma once

#include <QString>
#include <QStringList>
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

    enum class Outcome {
        Running,        // this is the running copy, or copies cannot be told apart here
        CameToFront,    // another copy runs and has come to the front
        DoesNotAnswer,  // another copy holds the claim but did not answer in time
    };

    // Before the application exists.
    Outcome claim(const QString& key);

    // What the user should hear of the claim, a line each, without the program's name: a
    // runtime folder refused, a name that could not be listened at, a copy that does not answer.
    const QStringList& notes() const;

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
