#pragma once

#include <QByteArray>
#include <vector>

namespace lirawen {

// Sets a variable for this program's own Qt alone: a program it starts gets the value this one
// was started with (or none), not the setting made for the toolbar's platform.
void setForThisProgram(const char* name, const QByteArray& value);

// The environment for a program this one starts, as `environ` is laid out; valid while the
// object lives.
class StartedProgramEnvironment {
  public:
    StartedProgramEnvironment();
    char** get() { return pointers_.data(); }

  private:
    std::vector<QByteArray> entries_;
    std::vector<char*> pointers_;
};

}  // namespace lirawen
