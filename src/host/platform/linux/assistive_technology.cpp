#include "host/platform/assistive_technology.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <QVariantMap>

#include "host/platform/linux/accessibility_bus_hangs.h"
#include "host/platform/linux/own_environment.h"

namespace lirawen {

namespace {

// The accessibility bus's status on the session bus: an assistive technology sets IsEnabled (a
// screen reader ScreenReaderEnabled as well) as it starts, and clears it as it goes. Qt reads it
// only once, as the program starts.
const QString Service = QStringLiteral("org.a11y.Bus");
const QString Path = QStringLiteral("/org/a11y/bus");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const char* const AlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

class StatusWatch final : public QObject {
  public:
    explicit StatusWatch(std::function<void(bool)> changed)
        : QObject(QCoreApplication::instance()), changed_(std::move(changed)) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        reread_.setSingleShot(true);
        reread_.setInterval(0);
        connect(&reread_, &QTimer::timeout, this, [this] { read(); });
        // A change says only to read the status again: a slot without arguments takes it.
        bus.connect(Service, Path, Properties, QStringLiteral("PropertiesChanged"), &reread_,
                    SLOT(start()));
        auto* service = new QDBusServiceWatcher(
            Service, bus,
            QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
            this);
        connect(service, &QDBusServiceWatcher::serviceRegistered, this, [this] { read(); });
        connect(service, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { changed_(false); });
        read();
    }

  private:
    void read() {
        QDBusMessage getAll =
            QDBusMessage::createMethodCall(Service, Path, Properties, QStringLiteral("GetAll"));
        getAll << QStringLiteral("org.a11y.Status");
        auto* call =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(getAll), this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    const QDBusPendingReply<QVariantMap> reply = *finished;
                    const QVariantMap status = reply.isValid() ? reply.value() : QVariantMap();
                    changed_(status.value(QStringLiteral("IsEnabled")).toBool() ||
                             status.value(QStringLiteral("ScreenReaderEnabled")).toBool());
                });
    }

    std::function<void(bool)> changed_;
    QTimer reread_;
};

}  // namespace

// A healthy bus answers in milliseconds; one that has not answered by then is not waited for.
constexpr std::chrono::milliseconds BusAnswersWithin{2000};

void stayOnTheAccessibilityBus() {
    // Qt reads the bus's status once, as it starts or as the bus appears, and joins the bus only
    // if an assistive technology is already there; a user's own setting is left as it is. Qt
    // joins the bus with calls that wait without limit on the user-interface thread, so a bus
    // that does not answer is left to Qt's own choice: the toolbar stays usable, as any other
    // program does then.
    if (qEnvironmentVariableIsSet(AlwaysOn) || accessibilityBusHangs(BusAnswersWithin)) return;
    setForThisProgram(AlwaysOn, "1");
}

void watchAssistiveTechnology(std::function<void(bool)> changed) {
    new StatusWatch(std::move(changed));
}

}  // namespace lirawen
