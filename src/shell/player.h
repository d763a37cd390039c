#pragma once

#include <QPointer>
#include <QString>

#include "host/forms/form_events.h"
#include "shell/guidance_video.h"

namespace lirawen {

class FormWindow;

// The guidance window: nothing but a media player playing the guidance video. It has no
// handlers; there is at most one window, made when it is first shown after being closed.
class Player final : public FormEvents {
  public:
    explicit Player(QString mediaAddress = QLatin1String(GuidanceVideoAddress));
    ~Player() override;

    // Makes the window, centred and playing from the start, if there is none; otherwise shows
    // the one there is unchanged.
    void show();
    // The window while it exists; closing it destroys it and its player.
    FormWindow* window() const;

    // FormEvents
    void load() override {}
    void controlEvent(const QString&, const QString&, std::span<const EventArg>) override {}
    AccessibleText accessibleText(const QString& part) const override;

  private:
    QString mediaAddress_;
    QPointer<FormWindow> window_;
};

}  // namespace lirawen
