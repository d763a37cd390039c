/*
 * Registers, once per process, an accessibility factory that presents every ControlHost as a
 * button whose name is its tooltip and whose one press action clicks the control.
 */
#include "control_accessibility.h"

#include <QAccessibleWidget>

#include "host/qt/control_host.h"

namespace lirawen {

namespace {

class ControlAccessible final : public QAccessibleWidget {
  public:
    explicit ControlAccessible(ControlHost* host) : QAccessibleWidget(host, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override {
        auto* host = static_cast<ControlHost*>(widget());
        // The press does nothing while the host is disabled or before its control exists.
        if (name == pressAction() && host->isEnabled() && host->control()) host->control()->click();
    }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (auto* host = dynamic_cast<ControlHost*>(object)) return new ControlAccessible(host);
    return nullptr;
}

}  // namespace

void installControlAccessibility() {
    // A function-local static runs its initializer once, so repeated calls register the factory
    // only once.
    static const bool installed = (QAccessible::installFactory(controlFactory), true);
    Q_UNUSED(installed);
}

}  // namespace lirawen
