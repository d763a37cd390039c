#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

namespace lirawen {

// Where the window manager does not keep a window above the others although it was asked to
// (its state lacks "above"), raises the window whenever another comes over it.
class KeepAbove final : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit KeepAbove(QWidget* window);
    ~KeepAbove() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    unsigned long watched_ = 0;  // the native window told of being covered
};

}  // namespace lirawen
