#include "host/platform/windows/http_byte_stream.h"

#include <mferror.h>

#include <algorithm>
#include <cstdlib>

namespace lirawen {

namespace {

// A server that accepts and never answers is given up after this long, as on Linux.
constexpr int NetworkTimeoutMs = 10'000;
// The guidance video is a few megabytes; an endless or oversized answer is cut here rather
// than filling the memory, and plays as far as it came.
constexpr std::size_t MaxDownload = 64 << 20;

// A WinHTTP session that goes through the proxy the user set, as the system's own programs do:
// a configuration script or detection is left to the system, which works it out from Windows
// 8.1 on, and a proxy named in the settings is named to WinHTTP; without either, the machine's
// own WinHTTP setting holds.
HINTERNET openSession(const WinHttp& http) {
    const auto session = [&http](DWORD access, const wchar_t* proxy, const wchar_t* bypass) {
        return http.open(L"Lirawen", access, proxy, bypass, WINHTTP_FLAG_ASYNC);
    };
    WINHTTP_CURRENT_USER_IE_PROXY_CONFIG user{};
    if (!http.getUserProxyConfig(&user))
        return session(WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                       WINHTTP_NO_PROXY_BYPASS);
    HINTERNET opened = nullptr;
    if (user.fAutoDetect || user.lpszAutoConfigUrl)
        opened = session(WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                         WINHTTP_NO_PROXY_BYPASS);
    if (!opened && user.lpszProxy)
        opened = session(WINHTTP_ACCESS_TYPE_NAMED_PROXY, user.lpszProxy,
                         user.lpszProxyBypass ? user.lpszProxyBypass : WINHTTP_NO_PROXY_BYPASS);
    if (!opened)
        opened = session(WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                         WINHTTP_NO_PROXY_BYPASS);
    for (wchar_t* text : {user.lpszAutoConfigUrl, user.lpszProxy, user.lpszProxyBypass})
        if (text) GlobalFree(text);
    return opened;
}

}  // namespace

ComPtr<IMFByteStream> HttpByteStream::open(const std::wstring& url, IMFAsyncCallback* answered) {
    const WinHttp* const http = winHttp();
    if (!http) return nullptr;
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!http->crackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts) ||
        parts.nScheme != INTERNET_SCHEME_HTTP || parts.dwHostNameLength == 0)
        return nullptr;
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (path.empty()) path = L"/";

    ComPtr<HttpByteStream> stream = make<HttpByteStream>(*http, answered);
    // No lock is needed until the request is sent: WinHTTP reports nothing before.
    HttpByteStream& s = *stream.Get();
    s.session_ = openSession(*http);
    if (!s.session_) return nullptr;
    http->setTimeouts(s.session_, NetworkTimeoutMs, NetworkTimeoutMs, NetworkTimeoutMs,
                      NetworkTimeoutMs);
    s.connection_ = http->connect(s.session_, host.c_str(), parts.nPort, 0);
    if (s.connection_)
        s.request_ = http->openRequest(s.connection_, L"GET", path.c_str(), nullptr,
                                       WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, 0);
    if (!s.request_) {
        if (s.connection_) http->closeHandle(s.connection_);
        http->closeHandle(s.session_);
        return nullptr;
    }
    // Closing a request does not end its wait for the answer in Wine, so that wait has a limit
    // of its own as well.
    DWORD timeout = NetworkTimeoutMs;
    http->setOption(s.request_, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &timeout, sizeof timeout);
    DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    http->setOption(s.request_, WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never);
    DWORD disabled =
        WINHTTP_DISABLE_REDIRECTS | WINHTTP_DISABLE_COOKIES | WINHTTP_DISABLE_AUTHENTICATION;
    http->setOption(s.request_, WINHTTP_OPTION_DISABLE_FEATURE, &disabled, sizeof disabled);
    // The request handle holds a reference until WinHTTP reports it closing.
    auto context = reinterpret_cast<DWORD_PTR>(&s);
    http->setOption(s.request_, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context);
    s.AddRef();
    http->setStatusCallback(s.request_, &HttpByteStream::status,
                            WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES,
                            0);
    if (!http->sendRequest(s.request_, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0,
                           0, context)) {
        s.finish(HRESULT_FROM_WIN32(GetLastError()));
        return nullptr;
    }
    return stream;
}

void CALLBACK HttpByteStream::status(HINTERNET handle, DWORD_PTR context, DWORD status, void* info,
                                     DWORD length) {
    auto* stream = reinterpret_cast<HttpByteStream*>(context);
    if (!stream) return;
    if (status == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) {
        stream->Release();
        return;
    }
    // Closing the handle below may report its closing at once and drop the handle's reference.
    ComPtr<HttpByteStream> keep(stream);
    switch (status) {
        case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
            if (!stream->http_.receiveResponse(handle, nullptr))
                stream->finish(HRESULT_FROM_WIN32(GetLastError()));
            break;
        case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
            stream->headersAvailable(handle);
            break;
        case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
            stream->received(handle, length);
            break;
        case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
            stream->finish(HRESULT_FROM_WIN32(static_cast<WINHTTP_ASYNC_RESULT*>(info)->dwError));
            break;
        default:
            break;
    }
}

void HttpByteStream::headersAvailable(HINTERNET request) {
    DWORD code = 0;
    DWORD size = sizeof code;
    if (!http_.queryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                            WINHTTP_HEADER_NAME_BY_INDEX, &code, &size, WINHTTP_NO_HEADER_INDEX))
        return finish(NotPlayable);
    if (code != 200) return finish(httpStatusError(code));
    wchar_t text[32] = {};
    size = sizeof text;
    if (http_.queryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX,
                           text, &size, WINHTTP_NO_HEADER_INDEX)) {
        const QWORD length = std::wcstoull(text, nullptr, 10);
        std::lock_guard lock(mutex_);
        length_ = std::min<QWORD>(length, MaxDownload);
        data_.reserve(static_cast<std::size_t>(length_));
    }
    answer(S_OK);
    readMore(request);
}

// WinHTTP completes a read on the calling thread when the data is there already; the next read
// is then issued by this loop rather than from inside the completion, so that a fast server
// does not nest one call in the other for every chunk.
void HttpByteStream::readMore(HINTERNET request) {
    {
        std::lock_guard lock(mutex_);
        issuing_ = true;
    }
    for (;;) {
        const bool issued = http_.readData(request, chunk_.data(), ReadChunk, nullptr);
        const DWORD error = GetLastError();
        std::unique_lock lock(mutex_);
        if (issued && completedMeanwhile_) {
            completedMeanwhile_ = false;
            continue;
        }
        issuing_ = false;
        lock.unlock();
        if (!issued) finish(HRESULT_FROM_WIN32(error));
        return;
    }
}

void HttpByteStream::received(HINTERNET request, DWORD length) {
    std::vector<PendingRead> answerable;
    bool more = false;
    bool readNow = false;
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        const std::size_t count = std::min<std::size_t>(length, MaxDownload - data_.size());
        data_.insert(data_.end(), chunk_.begin(), chunk_.begin() + count);
        more = length > 0 && data_.size() < MaxDownload;
        answerable = takeAnswerableReads();
        if (more) {
            completedMeanwhile_ = issuing_;
            readNow = !issuing_;
        }
    }
    arrived_.notify_all();
    for (const PendingRead& read : answerable) mf().invokeCallback(read.result.Get());
    if (!more)
        finish(S_OK);
    else if (readNow)
        readMore(request);
}

void HttpByteStream::finish(HRESULT result) {
    std::vector<PendingRead> answerable;
    HINTERNET request = nullptr;
    HINTERNET connection = nullptr;
    HINTERNET session = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        finished_ = true;
        result_ = result;
        answerable = takeAnswerableReads();
        std::swap(request, request_);
        std::swap(connection, connection_);
        std::swap(session, session_);
    }
    arrived_.notify_all();
    answer(FAILED(result) ? result : NotPlayable);
    for (const PendingRead& read : answerable) mf().invokeCallback(read.result.Get());
    if (request) http_.closeHandle(request);
    if (connection) http_.closeHandle(connection);
    if (session) http_.closeHandle(session);
}

// Invoked once; a body that ends before its headers were answered is no answer.
void HttpByteStream::answer(HRESULT result) {
    ComPtr<IMFAsyncCallback> answered;
    {
        std::lock_guard lock(mutex_);
        answered.Swap(answered_);
    }
    if (!answered) return;
    ComPtr<IMFAsyncResult> asyncResult;
    if (SUCCEEDED(mf().createAsyncResult(nullptr, answered.Get(), nullptr, &asyncResult))) {
        asyncResult->SetStatus(result);
        mf().invokeCallback(asyncResult.Get());
    }
}

ULONG HttpByteStream::copy(QWORD position, BYTE* buffer, ULONG size) const {
    if (position >= data_.size()) return 0;
    const auto count = static_cast<ULONG>(std::min<QWORD>(size, data_.size() - position));
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(position), count, buffer);
    return count;
}

std::vector<HttpByteStream::PendingRead> HttpByteStream::takeAnswerableReads() {
    std::vector<PendingRead> answerable;
    while (!pending_.empty()) {
        PendingRead& read = pending_.front();
        ReadRequest& request = *read.request.Get();
        if (!readable(request.position, request.size)) break;
        request.done = copy(request.position, request.buffer, request.size);
        position_ = request.position + request.done;
        // Bytes that never came are an error; the end of a complete body is not.
        read.result->SetStatus(request.done < request.size && FAILED(result_) ? result_ : S_OK);
        answerable.push_back(std::move(read));
        pending_.pop_front();
    }
    return answerable;
}

STDMETHODIMP HttpByteStream::GetCapabilities(DWORD* capabilities) {
    std::lock_guard lock(mutex_);
    *capabilities = MFBYTESTREAM_IS_READABLE | MFBYTESTREAM_IS_SEEKABLE | MFBYTESTREAM_IS_REMOTE |
                    MFBYTESTREAM_HAS_SLOW_SEEK |
                    (finished_ ? 0 : MFBYTESTREAM_IS_PARTIALLY_DOWNLOADED);
    return S_OK;
}

STDMETHODIMP HttpByteStream::GetLength(QWORD* length) {
    std::lock_guard lock(mutex_);
    *length = finished_ && SUCCEEDED(result_) ? data_.size() : length_;
    return S_OK;
}

STDMETHODIMP HttpByteStream::GetCurrentPosition(QWORD* position) {
    std::lock_guard lock(mutex_);
    *position = position_;
    return S_OK;
}

STDMETHODIMP HttpByteStream::SetCurrentPosition(QWORD position) {
    std::lock_guard lock(mutex_);
    position_ = position;
    return S_OK;
}

STDMETHODIMP HttpByteStream::IsEndOfStream(BOOL* end) {
    std::lock_guard lock(mutex_);
    *end = finished_ && position_ >= data_.size();
    return S_OK;
}

STDMETHODIMP HttpByteStream::Seek(MFBYTESTREAM_SEEK_ORIGIN origin, LONGLONG offset, DWORD,
                                  QWORD* position) {
    std::lock_guard lock(mutex_);
    const LONGLONG base = origin == msoCurrent ? static_cast<LONGLONG>(position_) : 0;
    if (base + offset < 0) return E_INVALIDARG;
    position_ = static_cast<QWORD>(base + offset);
    if (position) *position = position_;
    return S_OK;
}

STDMETHODIMP HttpByteStream::Read(BYTE* buffer, ULONG size, ULONG* done) {
    std::unique_lock lock(mutex_);
    const QWORD position = position_;
    arrived_.wait(lock, [&] { return readable(position, size); });
    const ULONG count = copy(position, buffer, size);
    position_ = position + count;
    if (done) *done = count;
    return count < size && FAILED(result_) ? result_ : S_OK;
}

STDMETHODIMP HttpByteStream::BeginRead(BYTE* buffer, ULONG size, IMFAsyncCallback* callback,
                                       IUnknown* state) {
    std::vector<PendingRead> answerable;
    {
        std::lock_guard lock(mutex_);
        PendingRead read{make<ReadRequest>(buffer, size, position_), nullptr};
        const HRESULT hr =
            mf().createAsyncResult(read.request.Get(), callback, state, &read.result);
        if (FAILED(hr)) return hr;
        pending_.push_back(std::move(read));
        answerable = takeAnswerableReads();
    }
    for (const PendingRead& read : answerable) mf().invokeCallback(read.result.Get());
    return S_OK;
}

STDMETHODIMP HttpByteStream::EndRead(IMFAsyncResult* result, ULONG* done) {
    ComPtr<IUnknown> object;
    const HRESULT hr = result->GetObject(&object);
    if (FAILED(hr)) return hr;
    // Only results this stream made come back here.
    *done = static_cast<ReadRequest*>(object.Get())->done;
    return result->GetStatus();
}

}  // namespace lirawen
