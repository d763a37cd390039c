#pragma once

#include <QObject>

class QWidget;

namespace lirawen {

// Holds a window of fixed size to it: should a window manager maximize it, make it full screen
// or resize it regardless of its hints, the state is given back and the size taken again at once.
class FixedFrame final : public QObject {
  public:
    explicit FixedFrame(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    bool restoring_ = false;
    void restoreSoon();
    void restore();
};

}  // namespace lirawen
