#include "media_host.h"

#include "host/units.h"

namespace lirawen {

MediaHost::MediaHost(const Placement& placement, QWidget* parent)
    : QWidget(parent), settings_(readMediaSettings(placement.media.settings)) {
    setObjectName(placement.name);
    setGeometry(pixelsFromTwips(placement.left), pixelsFromTwips(placement.top),
                pixelsFromTwips(placement.width), pixelsFromTwips(placement.height));
    setToolTip(placement.toolTip);
    setVisible(placement.visible);
    // The video area is black until the first frame and wherever the video does not reach.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
}

// The component draws into this widget's native window, so it ends while that window exists.
MediaHost::~MediaHost() {
    player_.reset();
}

// Made on first show rather than on construction: by then the native window is the one that
// stays, whatever the window's flags went through before.
void MediaHost::showEvent(QShowEvent*) {
    if (started_) return;
    started_ = true;
    player_ = createMediaPlayer(settings_, static_cast<std::uintptr_t>(winId()));
}

}  // namespace lirawen
