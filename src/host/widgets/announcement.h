#pragma once

#include <QString>
#include <QWidget>

namespace lirawen {

// What a window says to assistive technology without moving the focus: a notification of no
// size that nobody sees, shown afresh with each text so that a screen reader reads it once.
class Announcement final : public QWidget {
  public:
    explicit Announcement(QWidget* window);

    // Says `text` while assistive technology is active and the window is on the screen.
    void say(const QString& text);
    const QString& text() const { return text_; }

  private:
    QString text_;
};

}  // namespace lirawen
