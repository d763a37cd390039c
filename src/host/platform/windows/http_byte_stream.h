#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "host/platform/windows/com_object.h"
#include "host/platform/windows/media_foundation_library.h"
#include "host/platform/windows/playback_status.h"

namespace lirawen {

// One asynchronous read of an HttpByteStream: where it reads to, and how much it read.
class ReadRequest final : public ComObject<IUnknown> {
  public:
    ReadRequest(BYTE* buffer, ULONG size, QWORD position)
        : buffer(buffer), size(size), position(position) {}

    BYTE* const buffer;
    const ULONG size;
    const QWORD position;
    ULONG done = 0;
};

// The body of one GET of an http address over WinHTTP, read by a media source as a byte stream
// while it arrives. One request is made: no redirect is followed, no credentials or cookies are
// sent and a broken connection is not opened again, as the Linux player does. `answered` is
// invoked once, when the server's answer begins (failing unless it is a 200) or the request
// fails first. Closing the stream ends the download: a read waiting for bytes that have not
// come fails at once, as do later ones. The body is kept in memory as it arrives; a read waits
// until its bytes have come, the body has ended or failed, or the stream is closed.
class HttpByteStream final : public ComObject<IMFByteStream> {
  public:
    // Null when the request cannot be sent.
    static ComPtr<IMFByteStream> open(const std::wstring& url, IMFAsyncCallback* answered);
    HttpByteStream(const WinHttp& http, IMFAsyncCallback* answered)
        : http_(http), answered_(answered) {}

    STDMETHODIMP GetCapabilities(DWORD* capabilities) override;
    STDMETHODIMP GetLength(QWORD* length) override;
    STDMETHODIMP SetLength(QWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetCurrentPosition(QWORD* position) override;
    STDMETHODIMP SetCurrentPosition(QWORD position) override;
    STDMETHODIMP IsEndOfStream(BOOL* end) override;
    STDMETHODIMP Read(BYTE* buffer, ULONG size, ULONG* done) override;
    STDMETHODIMP BeginRead(BYTE* buffer, ULONG size, IMFAsyncCallback* callback,
                           IUnknown* state) override;
    STDMETHODIMP EndRead(IMFAsyncResult* result, ULONG* done) override;
    STDMETHODIMP Write(const BYTE*, ULONG, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP BeginWrite(const BYTE*, ULONG, IMFAsyncCallback*, IUnknown*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP EndWrite(IMFAsyncResult*, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP Seek(MFBYTESTREAM_SEEK_ORIGIN origin, LONGLONG offset, DWORD,
                      QWORD* position) override;
    STDMETHODIMP Flush() override { return S_OK; }
    STDMETHODIMP Close() override {
        finish(MF_E_SHUTDOWN);
        return S_OK;
    }

  private:
    struct PendingRead {
        ComPtr<ReadRequest> request;
        ComPtr<IMFAsyncResult> result;
    };

    static void CALLBACK status(HINTERNET handle, DWORD_PTR context, DWORD status, void* info,
                                DWORD length);
    void headersAvailable(HINTERNET request);
    void received(HINTERNET request, DWORD length);
    void readMore(HINTERNET request);
    void finish(HRESULT result);
    void answer(HRESULT result);
    // With mutex_ held: whether a read of `size` bytes at `position` can be answered now.
    bool readable(QWORD position, ULONG size) const {
        return finished_ || data_.size() >= position + size;
    }
    ULONG copy(QWORD position, BYTE* buffer, ULONG size) const;
    std::vector<PendingRead> takeAnswerableReads();

    const WinHttp& http_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    ComPtr<IMFAsyncCallback> answered_;
    HINTERNET session_ = nullptr;
    HINTERNET connection_ = nullptr;
    HINTERNET request_ = nullptr;
    static constexpr DWORD ReadChunk = 64 << 10;
    std::vector<BYTE> chunk_ = std::vector<BYTE>(ReadChunk);
    std::vector<BYTE> data_;
    QWORD length_ = static_cast<QWORD>(-1);  // unknown
    QWORD position_ = 0;
    bool finished_ = false;
    HRESULT result_ = S_OK;
    // A thread is inside WinHTTP's read call, and the read it issued has already completed.
    bool issuing_ = false;
    bool completedMeanwhile_ = false;
    std::deque<PendingRead> pending_;
};

}  // namespace lirawen
