#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "host/platform/windows/com_object.h"
#include "host/platform/windows/media_foundation_library.h"
#include "host/platform/windows/media_foundation_session.h"

namespace lirawen {

// Receives the sample grabber's frames and hands them on until detached. It is an object of its
// own, holding nothing of the playback once detached, because Wine's media session never
// releases the grabber, nor the grabber its callback.
class FrameReceiver final : public ComObject<IMFSampleGrabberSinkCallback, IMFClockStateSink> {
  public:
    // `paused` is invoked once the first frame is handed on, when not auto-started; else null.
    FrameReceiver(std::function<void(const VideoFrame&)> frame, LONGLONG startTime,
                  ComPtr<IMFAsyncCallback> paused)
        : frame_(std::move(frame)), startTime_(startTime), paused_(std::move(paused)) {}

    void setFormat(int width, int height, LONG stride, std::optional<double> pixelAspect) {
        std::lock_guard lock(mutex_);
        width_ = width;
        height_ = height;
        stride_ = stride;
        if (pixelAspect) pixelAspect_ = *pixelAspect;
    }

    // No frame is handed on once this returns.
    void detach() {
        std::lock_guard lock(mutex_);
        frame_ = nullptr;
        paused_.Reset();
    }

    // The grabber follows the presentation clock itself; nothing is done on its changes.
    STDMETHODIMP OnClockStart(MFTIME, LONGLONG) override { return S_OK; }
    STDMETHODIMP OnClockStop(MFTIME) override { return S_OK; }
    STDMETHODIMP OnClockPause(MFTIME) override { return S_OK; }
    STDMETHODIMP OnClockRestart(MFTIME) override { return S_OK; }
    STDMETHODIMP OnClockSetRate(MFTIME, float) override { return S_OK; }
    STDMETHODIMP OnSetPresentationClock(IMFPresentationClock*) override { return S_OK; }
    STDMETHODIMP OnShutdown() override { return S_OK; }
    STDMETHODIMP OnProcessSample(REFGUID, DWORD, LONGLONG time, LONGLONG duration,
                                 const BYTE* buffer, DWORD size) override;

  private:
    std::mutex mutex_;
    std::function<void(const VideoFrame&)> frame_;
    const LONGLONG startTime_;  // 100 ns
    ComPtr<IMFAsyncCallback> paused_;
    int width_ = 0;
    int height_ = 0;
    LONG stride_ = 0;
    double pixelAspect_ = 1.0;
};

}  // namespace lirawen
