// One playback's life: the address opened, the session's events followed, and everything shut
// down in order at the end.
#include "host/platform/windows/playback_engine.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <string>

#include "host/platform/windows/http_byte_stream.h"

namespace lirawen {

namespace {

// An address that has not started playing after this long is given up, as on Linux.
constexpr INT64 StartTimeoutMs = 10'000;
constexpr DWORD CloseTimeoutMs = 2'000;
constexpr double HundredNanosecondsPerSecond = 1e7;

enum class Address { Http, File, Refused };

// An http address is fetched by the program itself; a local file goes to Media Foundation's
// file handler. Any other scheme (https, file, mms, rtsp, and whatever else has a handler
// registered) is refused, so no other protocol is ever spoken.
Address addressKind(const std::wstring& url) {
    if (_wcsnicmp(url.c_str(), L"http://", 7) == 0) return Address::Http;
    if (url.empty()) return Address::Refused;
    const auto colon = url.find(L':');
    // A drive letter is no scheme.
    if (colon == std::wstring::npos || colon < 2) return Address::File;
    for (std::size_t i = 0; i < colon; ++i)
        if (!std::iswalnum(url[i]) && url[i] != L'+' && url[i] != L'-' && url[i] != L'.')
            return Address::File;
    return Address::Refused;
}

}  // namespace

PlaybackEngine::PlaybackEngine(const PlaybackRequest& request, PlaybackEvents events)
    : request_(request),
      startTime_(std::llround(request.start * HundredNanosecondsPerSecond)),
      failed_(std::move(events.failed)),
      playsLeft_(request.playCount),
      receiver_(
          make<FrameReceiver>(std::move(events.frame), startTime_,
                              request.autoStart ? nullptr : continuation(&PlaybackEngine::pause))),
      closed_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

// No opening is cancelled through the resolver, and the time limit is never cancelled: in Wine
// both leak the callback, and with it the engine. A local file opens at once; an http opening is
// ended by closing its stream, which fails the source's reads; a time limit that fires late
// finds the engine closed.
void PlaybackEngine::open() {
    std::lock_guard lock(mutex_);
    if (!startMediaFoundation()) return fail(MF_E_PLATFORM_NOT_INITIALIZED);
    HRESULT hr = mf().createSourceResolver(&resolver_);
    if (SUCCEEDED(hr)) {
        switch (addressKind(request_.url)) {
            case Address::Http:
                http_ = HttpByteStream::open(request_.url,
                                             continuation(&PlaybackEngine::answered).Get());
                hr = http_ ? S_OK : NotPlayable;
                break;
            case Address::File:
                hr = resolver_->BeginCreateObjectFromURL(
                    request_.url.c_str(), MF_RESOLUTION_MEDIASOURCE | MF_RESOLUTION_READ, nullptr,
                    nullptr, continuation(&PlaybackEngine::openedUrl).Get(), nullptr);
                break;
            case Address::Refused:
                hr = RefusedAddress;
                break;
        }
    }
    if (FAILED(hr)) return fail(hr);
    opening_ = true;
    MFWORKITEM_KEY key = 0;
    mf().scheduleWorkItem(continuation(&PlaybackEngine::timedOut).Get(), nullptr, -StartTimeoutMs,
                          &key);
}

// The server's answer has begun: the body is read as what the address's name says it is, so a
// playlist or any other kind of file that names further addresses is never opened.
void PlaybackEngine::answered(IMFAsyncResult* result) {
    std::lock_guard lock(mutex_);
    if (!opening_) return;
    HRESULT hr = result->GetStatus();
    if (SUCCEEDED(hr))
        hr = resolver_->BeginCreateObjectFromByteStream(
            http_.Get(), request_.url.c_str(), MF_RESOLUTION_MEDIASOURCE | MF_RESOLUTION_READ,
            nullptr, nullptr, continuation(&PlaybackEngine::openedStream).Get(), nullptr);
    if (FAILED(hr)) {
        opening_ = false;
        fail(hr);
    }
}

void PlaybackEngine::openedUrl(IMFAsyncResult* result) {
    MF_OBJECT_TYPE type = MF_OBJECT_INVALID;
    ComPtr<IUnknown> object;
    const HRESULT hr = resolver_->EndCreateObjectFromURL(result, &type, &object);
    opened(hr, object.Get());
}

void PlaybackEngine::openedStream(IMFAsyncResult* result) {
    MF_OBJECT_TYPE type = MF_OBJECT_INVALID;
    ComPtr<IUnknown> object;
    const HRESULT hr = resolver_->EndCreateObjectFromByteStream(result, &type, &object);
    opened(hr, object.Get());
}

void PlaybackEngine::opened(HRESULT hr, IUnknown* object) {
    ComPtr<IMFMediaSource> source;
    if (SUCCEEDED(hr) && object) object->QueryInterface(IID_PPV_ARGS(&source));
    std::lock_guard lock(mutex_);
    const bool wanted = opening_;
    opening_ = false;
    if (!wanted) {
        // Given up or closed while it opened.
        if (source) source->Shutdown();
        return;
    }
    if (!source) return fail(FAILED(hr) ? hr : MF_E_UNSUPPORTED_BYTESTREAM_TYPE);
    source_ = source;
    if (const HRESULT started = startSession(); FAILED(started)) fail(started);
}

void PlaybackEngine::timedOut(IMFAsyncResult*) {
    std::lock_guard lock(mutex_);
    if (started_ || closing_) return;
    opening_ = false;
    fail(HRESULT_FROM_WIN32(ERROR_TIMEOUT));
}

void PlaybackEngine::start() {
    PROPVARIANT position;
    PropVariantInit(&position);
    position.vt = VT_I8;
    position.hVal.QuadPart = startTime_;
    if (const HRESULT hr = session_->Start(&GUID_NULL, &position); FAILED(hr)) fail(hr);
}

void PlaybackEngine::pause(IMFAsyncResult*) {
    std::lock_guard lock(mutex_);
    if (session_ && !closing_ && !hasFailed_) session_->Pause();
}

void PlaybackEngine::sessionEvent(IMFAsyncResult* result) {
    std::lock_guard lock(mutex_);
    ComPtr<IMFMediaEvent> event;
    // A failed read means the session was shut down; its events end there.
    if (!session_ || FAILED(session_->EndGetEvent(result, &event))) return;
    MediaEventType type = MEUnknown;
    HRESULT status = S_OK;
    event->GetType(&type);
    event->GetStatus(&status);
    if (type == MESessionClosed) {
        SetEvent(closed_);
        return;
    }
    if (FAILED(status)) {
        if (!started_) fail(status);
    } else if (closing_ || hasFailed_) {
        // Nothing more is started.
    } else if (type == MESessionTopologyStatus) {
        if (MFGetAttributeUINT32(event.Get(), MF_EVENT_TOPOLOGY_STATUS, MF_TOPOSTATUS_INVALID) ==
            MF_TOPOSTATUS_READY) {
            prepareStart();
            start();
        }
    } else if (type == MESessionStarted) {
        started_ = true;
    } else if (type == MESessionEnded) {
        // Each further play starts where the first did.
        if (--playsLeft_ > 0) start();
    }
    if (FAILED(session_->BeginGetEvent(continuation(&PlaybackEngine::sessionEvent).Get(), nullptr)))
        SetEvent(closed_);
}

// Called with mutex_ held.
void PlaybackEngine::fail(HRESULT why) {
    if (hasFailed_) return;
    hasFailed_ = true;
    if (session_) session_->Close();
    if (http_) http_->Close();
    if (failed_) failed_(why);
}

void PlaybackEngine::close() {
    receiver_->detach();
    ComPtr<IMFByteStream> http;
    ComPtr<IMFMediaSession> session;
    ComPtr<IMFMediaSource> source;
    ComPtr<IMFMediaSink> videoSink;
    ComPtr<IMFMediaSink> audioSink;
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        opening_ = false;
        failed_ = nullptr;
        http = http_;
        session = session_;
        source = source_;
        videoSink = videoSink_;
        audioSink = audioSink_;
    }
    // Nothing more is read: a read waiting for a stalled server ends at once, so the source
    // never waits for it while shutting down.
    if (http) http->Close();
    // The documented order: the session closes (its streams stop), then the source, the
    // session and the sinks are shut down. A session that fails to close in time is shut down
    // all the same.
    if (session) {
        session->Close();
        WaitForSingleObject(closed_, CloseTimeoutMs);
    }
    if (source) source->Shutdown();
    if (session) session->Shutdown();
    if (videoSink) videoSink->Shutdown();
    if (audioSink) audioSink->Shutdown();
    std::lock_guard lock(mutex_);
    videoStream_.Reset();
    videoSink_.Reset();
    audioSink_.Reset();
    session_.Reset();
    source_.Reset();
    http_.Reset();
}

}  // namespace lirawen
