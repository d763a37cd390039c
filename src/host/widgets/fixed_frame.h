#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <optional>

class QWidget;

namespace lirawen {

// Holds a window of fixed size to its size and its place: should a window manager maximize it,
// make it full screen or resize it regardless of its hints, the state is given back and the
// window put back at its size where it was before.
class FixedFrame final : public QObject {
  public:
    explicit FixedFrame(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool atRest();
    void refuseSoon();
    void refuse();
    void putBack();
    void checkPlace();
    void notePlace(QPoint at);

    QWidget* window_;
    bool refusing_ = false;
    bool framed_ = false;            // the window manager has framed the window
    bool askedFramed_ = false;       // since the window was last shown
    std::optional<QPoint> place_;    // where the client area last was at rest
    QElapsedTimer placedAt_;         // since it came there
    std::optional<QPoint> settled_;  // the last place before it that held a while
    QElapsedTimer putBack_;          // since the window was last asked back to its place
    QPoint requested_;               // that request's place, in device pixels
    int requests_ = 0;
};

}  // namespace lirawen
