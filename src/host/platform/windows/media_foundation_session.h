#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace lirawen {

// What one playback plays and how, in Media Foundation's own terms.
struct PlaybackRequest {
    std::wstring url;
    double rate = 1.0;
    double start = 0.0;          // seconds
    std::int32_t playCount = 1;  // one or more
    bool autoStart = true;
    float volume = 1.0f;  // amplitude, 0 to 1
    bool mute = false;
};

// One decoded frame, 32 bits a pixel as 0xXXRRGGBB in little-endian order (the top byte is
// undefined); valid only during the call that hands it over.
struct VideoFrame {
    const std::byte* top;  // the first byte of the top row
    int width;
    int height;
    std::ptrdiff_t stride;  // bytes from one row to the one below; negative when stored bottom-up
    double pixelAspect;     // width over height of one pixel
};

// Both are called on Media Foundation's threads (an address refused at once fails during
// construction), never after the playback is destroyed.
struct PlaybackEvents {
    // Each frame when the presentation clock reaches it.
    std::function<void(const VideoFrame&)> frame;
    // At most once, when playback could not start, with the status it ended with (an HRESULT).
    std::function<void(long)> failed;
};

class PlaybackEngine;

// One Media Foundation media session playing one address: the video stream goes to a sample
// grabber that hands each frame over in memory, the audio stream to the audio renderer. It owns
// no window and shows nothing of its own. An http address is read with one WinHTTP request of
// its own, a local path by Media Foundation's file handler; any other address fails.
class MediaFoundationSession {
  public:
    // Opening starts at once and goes on on Media Foundation's threads. An address that does not
    // start playing within ten seconds is given up. Made and destroyed on a thread where COM is
    // initialized, as Qt's user-interface thread is.
    MediaFoundationSession(const PlaybackRequest& request, PlaybackEvents events);
    // Stops and shuts everything down; waits for the session to close for two seconds at most.
    ~MediaFoundationSession();

    MediaFoundationSession(const MediaFoundationSession&) = delete;
    MediaFoundationSession& operator=(const MediaFoundationSession&) = delete;

  private:
    PlaybackEngine* engine_;
};

}  // namespace lirawen
