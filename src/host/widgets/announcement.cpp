#include "host/widgets/announcement.h"

#include <QAccessible>

namespace lirawen {

Announcement::Announcement(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Hidden and shown again, so that the reader hears the new text as a new notification.
void Announcement::say(const QString& text) {
    if (!QAccessible::isActive() || !window()->isVisible()) return;
    text_ = text;
    hide();
    show();
}

}  // namespace lirawen
