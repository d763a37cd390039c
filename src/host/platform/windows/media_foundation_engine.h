#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "host/platform/windows/media_foundation_internal.h"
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

// The state of one playback. Media Foundation holds references to it for as long as any of its
// work is pending, so a late callback always finds it alive; once closed it calls nobody.
class PlaybackEngine final : public ComObject<IUnknown> {
  public:
    PlaybackEngine(const PlaybackRequest& request, PlaybackEvents events);

    void open();
    void close();

  private:
    using Step = void (PlaybackEngine::*)(IMFAsyncResult*);

    // Carries one asynchronous call's completion to a step of the engine. A new one is made
    // for each call, so the engine holds none of them and no reference cycle forms.
    class Continuation final : public ComObject<IMFAsyncCallback> {
      public:
        Continuation(PlaybackEngine* engine, Step step) : engine_(engine), step_(step) {}

        STDMETHODIMP GetParameters(DWORD*, DWORD*) override { return E_NOTIMPL; }
        STDMETHODIMP Invoke(IMFAsyncResult* result) override {
            (engine_.Get()->*step_)(result);
            return S_OK;
        }

      private:
        ComPtr<PlaybackEngine> engine_;
        Step step_;
    };

    ~PlaybackEngine() override { CloseHandle(closed_); }

    ComPtr<IMFAsyncCallback> continuation(Step step) { return make<Continuation>(this, step); }

    // Opening the address.
    void answered(IMFAsyncResult* result);
    void openedUrl(IMFAsyncResult* result);
    void openedStream(IMFAsyncResult* result);
    void opened(HRESULT hr, IUnknown* object);
    void timedOut(IMFAsyncResult* result);

    // Building the session from the opened source, and readying its start.
    HRESULT startSession();
    ComPtr<IMFStreamSink> makeVideoSink();
    ComPtr<IMFStreamSink> makeAudioSink();
    void prepareStart();

    // Playing.
    void sessionEvent(IMFAsyncResult* result);
    void pause(IMFAsyncResult* result);
    void start();
    void fail(HRESULT why);

    const PlaybackRequest request_;
    const LONGLONG startTime_;  // 100 ns

    // Everything below; held while calling Media Foundation, never while waiting on it.
    std::mutex mutex_;
    std::function<void(long)> failed_;
    bool closing_ = false;
    bool opening_ = false;
    bool started_ = false;
    bool hasFailed_ = false;
    int playsLeft_;
    ComPtr<FrameReceiver> receiver_;
    // Kept for the engine's whole life, so that a completion arriving after close() still ends
    // its call and the source it brings is shut down.
    ComPtr<IMFSourceResolver> resolver_;
    ComPtr<IMFByteStream> http_;
    ComPtr<IMFMediaSource> source_;
    ComPtr<IMFMediaSession> session_;
    ComPtr<IMFMediaSink> videoSink_;
    ComPtr<IMFMediaSink> audioSink_;
    ComPtr<IMFStreamSink> videoStream_;
    HANDLE closed_;
};

}  // namespace lirawen
