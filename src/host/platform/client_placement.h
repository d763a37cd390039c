#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

class QWidget;

namespace lirawen {

// Puts a window's client area at its stored place once the window manager has framed it: the
// window asks for its client's place (static gravity), yet some window managers take that for
// the frame's. Where the frame is wider or taller than the room the stored place leaves, the
// client goes as far in as the frame needs to start at the screen's edge. Only the first
// placement is corrected; where the user moves the window afterwards is the user's.
class ClientPlacement final : public QObject {
  public:
    ClientPlacement(QWidget* window, QPoint client);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void check();

    QWidget* window_;
    QPoint client_;
    QElapsedTimer shown_;
    QPoint requested_;  // device pixels
    int corrections_ = 0;
};

}  // namespace lirawen
