#include "host/platform/assistive_technology.h"

#include <QAccessible>

namespace lirawen {

namespace {

// Qt becomes active when an assistive technology first asks the program's windows about
// themselves.
class Watch final : public QAccessible::ActivationObserver {
  public:
    explicit Watch(std::function<void(bool)> changed) : changed_(std::move(changed)) {
        QAccessible::installActivationObserver(this);
        changed_(QAccessible::isActive());
    }

    void accessibilityActiveChanged(bool active) override { changed_(active); }

  private:
    std::function<void(bool)> changed_;
};

}  // namespace

// UI Automation asks the program's windows whenever a client comes, however late: nothing has to
// be kept open for it.
void stayOnTheAccessibilityBus() {}

void watchAssistiveTechnology(std::function<void(bool)> changed) {
    static Watch watch(std::move(changed));
}

}  // namespace lirawen
