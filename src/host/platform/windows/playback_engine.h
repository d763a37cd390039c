#pragma once

#include <mferror.h>

#include <functional>
#include <mutex>

#include "host/platform/windows/com_object.h"
#include "host/platform/windows/frame_receiver.h"
#include "host/platform/windows/media_foundation_library.h"
#include "host/platform/windows/media_foundation_session.h"
#include "host/platform/windows/playback_status.h"

namespace lirawen {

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
