#include "host/platform/windows/frame_receiver.h"

#include <cstdlib>

namespace lirawen {

STDMETHODIMP FrameReceiver::OnProcessSample(REFGUID, DWORD, LONGLONG time, LONGLONG duration,
                                            const BYTE* buffer, DWORD size) {
    // A seek may land on the key frame before the start; the frames decoded on the way are
    // not shown, so that the first picture is the one at the start.
    if (duration > 0 ? time + duration <= startTime_ : time < startTime_) return S_OK;
    std::lock_guard lock(mutex_);
    if (!frame_ || width_ <= 0 || height_ <= 0) return S_OK;
    const auto rowBytes = static_cast<std::size_t>(std::abs(stride_));
    const auto rows = static_cast<std::size_t>(height_);
    if (rowBytes < static_cast<std::size_t>(width_) * 4 || rowBytes * rows > size) return S_OK;
    const BYTE* top = stride_ < 0 ? buffer + rowBytes * (rows - 1) : buffer;
    frame_(VideoFrame{reinterpret_cast<const std::byte*>(top), width_, height_, stride_,
                      pixelAspect_});
    // Not auto-started, the session is paused on the first frame. Wine's session does not
    // scrub at rate zero, so it plays on until the pause arrives; the frames meanwhile are
    // not shown.
    if (paused_) {
        frame_ = nullptr;
        mf().putWorkItem(MFASYNC_CALLBACK_QUEUE_STANDARD, paused_.Get(), nullptr);
        paused_.Reset();
    }
    return S_OK;
}

}  // namespace lirawen
