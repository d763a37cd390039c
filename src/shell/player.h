#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "host/forms/form_events.h"
#include "shell/guidance_video.h"

class QWidget;

namespace lirawen {

class FormWindow;

// The guidance window: nothing but a media player playing the guidance video. It has no
// handlers; there is at most one window, made when it is first shown after being closed.
class Player final : public FormEvents {
  public:
    explicit Player(QString mediaAddress = QLatin1String(GuidanceVideoAddress));
    ~Player() override;

    // Makes the window, centred (clear of `keptClearOf`) and playing from the start, if there is
    // none; otherwise shows the one there is unchanged. With `takeFocus`, the window gets the
    // keyboard as well.
    void show(bool takeFocus = false, const QWidget* keptClearOf = nullptr);
    // Called as the window closes while it has the keyboard, so that the keyboard can go back.
    void onClosedWithFocus(std::function<void()> handler) { closedWithFocus_ = std::move(handler); }
    // The window while it exists; closing it destroys it and its player.
    FormWindow* window() const;

    // FormEvents
    void load() override {}
    void controlEvent(const QString&, const QString&, std::span<const EventArg>) override {}
    AccessibleText accessibleText(const QString& part) const override;

  private:
    QString mediaAddress_;
    QPointer<FormWindow> window_;
    std::function<void()> closedWithFocus_;
};

}  // namespace lirawen
