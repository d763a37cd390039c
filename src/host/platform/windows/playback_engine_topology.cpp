// The media session built for an opened source: its first video stream to a sample grabber whose
// frames are handed on, its first audio stream to the audio renderer.
#include "host/platform/windows/playback_engine.h"

#include <mferror.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "host/media/picture_limit.h"

namespace lirawen {

namespace {

GUID majorType(IMFStreamDescriptor* stream) {
    ComPtr<IMFMediaTypeHandler> handler;
    GUID major = GUID_NULL;
    if (SUCCEEDED(stream->GetMediaTypeHandler(&handler))) handler->GetMajorType(&major);
    return major;
}

template <typename Stream>
ComPtr<IMFMediaType> currentType(Stream* stream) {
    ComPtr<IMFMediaTypeHandler> handler;
    ComPtr<IMFMediaType> type;
    if (SUCCEEDED(stream->GetMediaTypeHandler(&handler))) handler->GetCurrentMediaType(&type);
    return type;
}

HRESULT addBranch(IMFTopology* topology, IMFMediaSource* source,
                  IMFPresentationDescriptor* presentation, IMFStreamDescriptor* stream,
                  IMFStreamSink* sink) {
    ComPtr<IMFTopologyNode> input;
    ComPtr<IMFTopologyNode> output;
    HRESULT hr = mf().createTopologyNode(MF_TOPOLOGY_SOURCESTREAM_NODE, &input);
    if (SUCCEEDED(hr)) hr = input->SetUnknown(MF_TOPONODE_SOURCE, source);
    if (SUCCEEDED(hr)) hr = input->SetUnknown(MF_TOPONODE_PRESENTATION_DESCRIPTOR, presentation);
    if (SUCCEEDED(hr)) hr = input->SetUnknown(MF_TOPONODE_STREAM_DESCRIPTOR, stream);
    if (SUCCEEDED(hr)) hr = mf().createTopologyNode(MF_TOPOLOGY_OUTPUT_NODE, &output);
    if (SUCCEEDED(hr)) hr = output->SetObject(sink);
    if (SUCCEEDED(hr)) hr = topology->AddNode(input.Get());
    if (SUCCEEDED(hr)) hr = topology->AddNode(output.Get());
    if (SUCCEEDED(hr)) hr = input->ConnectOutput(0, output.Get(), 0);
    return hr;
}

}  // namespace

HRESULT PlaybackEngine::startSession() {
    ComPtr<IMFPresentationDescriptor> presentation;
    ComPtr<IMFTopology> topology;
    DWORD count = 0;
    HRESULT hr = source_->CreatePresentationDescriptor(&presentation);
    if (SUCCEEDED(hr)) hr = presentation->GetStreamDescriptorCount(&count);
    if (SUCCEEDED(hr)) hr = mf().createTopology(&topology);
    if (FAILED(hr)) return hr;
    // The first video and the first audio stream play; any other is left out. Paused at the
    // start, nothing is ever heard, so no audio device is opened.
    for (DWORD i = 0; i < count; ++i) {
        BOOL selected = FALSE;
        ComPtr<IMFStreamDescriptor> stream;
        if (FAILED(presentation->GetStreamDescriptorByIndex(i, &selected, &stream))) continue;
        const GUID major = majorType(stream.Get());
        ComPtr<IMFStreamSink> sink;
        if (major == MFMediaType_Video && !videoSink_) {
            // The source's picture size stands until the grabber's type is known, and its
            // pixel aspect for good. A picture larger than the window can sensibly show is
            // refused before a frame is decoded.
            UINT32 width = 0;
            UINT32 height = 0;
            UINT32 numerator = 0;
            UINT32 denominator = 0;
            ComPtr<IMFMediaType> type = currentType(stream.Get());
            const bool sized = type && SUCCEEDED(MFGetAttributeSize(type.Get(), MF_MT_FRAME_SIZE,
                                                                    &width, &height));
            if (sized && std::max(width, height) > UINT32(LargestPictureSide))
                return PictureTooLarge;
            sink = makeVideoSink();
            if (sink && sized) {
                MFGetAttributeRatio(type.Get(), MF_MT_PIXEL_ASPECT_RATIO, &numerator, &denominator);
                receiver_->setFormat(static_cast<int>(width), static_cast<int>(height),
                                     static_cast<LONG>(width * 4),
                                     numerator > 0 && denominator > 0
                                         ? std::optional(double(numerator) / denominator)
                                         : std::nullopt);
            }
        } else if (major == MFMediaType_Audio && !audioSink_ && request_.autoStart) {
            sink = makeAudioSink();
        }
        if (sink && SUCCEEDED(presentation->SelectStream(i)) &&
            SUCCEEDED(addBranch(topology.Get(), source_.Get(), presentation.Get(), stream.Get(),
                                sink.Get())))
            continue;
        presentation->DeselectStream(i);
    }
    // Paused at the start, a file without video has nothing to show and nothing to do.
    if (!videoSink_ && !audioSink_) return request_.autoStart ? MF_E_INVALIDMEDIATYPE : S_OK;
    hr = mf().createMediaSession(nullptr, &session_);
    if (SUCCEEDED(hr))
        hr = session_->BeginGetEvent(continuation(&PlaybackEngine::sessionEvent).Get(), nullptr);
    if (SUCCEEDED(hr)) hr = session_->SetTopology(0, topology.Get());
    return hr;
}

ComPtr<IMFStreamSink> PlaybackEngine::makeVideoSink() {
    ComPtr<IMFMediaType> type;
    ComPtr<IMFActivate> activate;
    ComPtr<IMFMediaSink> sink;
    ComPtr<IMFStreamSink> stream;
    HRESULT hr = mf().createMediaType(&type);
    if (SUCCEEDED(hr)) hr = type->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Video);
    if (SUCCEEDED(hr)) hr = type->SetGUID(MF_MT_SUBTYPE, MFVideoFormat_RGB32);
    if (SUCCEEDED(hr))
        hr = mf().createSampleGrabberSinkActivate(type.Get(), receiver_.Get(), &activate);
    if (SUCCEEDED(hr)) hr = activate->ActivateObject(IID_PPV_ARGS(&sink));
    if (SUCCEEDED(hr)) hr = sink->GetStreamSinkByIndex(0, &stream);
    if (FAILED(hr)) {
        if (sink) sink->Shutdown();
        return nullptr;
    }
    videoSink_ = sink;
    videoStream_ = stream;
    return stream;
}

// Without an audio device the renderer cannot be made, and the video plays silent.
ComPtr<IMFStreamSink> PlaybackEngine::makeAudioSink() {
    ComPtr<IMFActivate> activate;
    ComPtr<IMFMediaSink> sink;
    ComPtr<IMFStreamSink> stream;
    HRESULT hr = mf().createAudioRendererActivate(&activate);
    if (SUCCEEDED(hr)) hr = activate->ActivateObject(IID_PPV_ARGS(&sink));
    if (SUCCEEDED(hr)) hr = sink->GetStreamSinkByIndex(0, &stream);
    if (FAILED(hr)) {
        if (sink) sink->Shutdown();
        return nullptr;
    }
    audioSink_ = sink;
    return stream;
}

void PlaybackEngine::prepareStart() {
    // Only the type the grabber was given in the end knows the rows' layout. Media
    // Foundation's RGB frames are top-down unless the type says otherwise.
    UINT32 width = 0;
    UINT32 height = 0;
    ComPtr<IMFMediaType> type = videoStream_ ? currentType(videoStream_.Get()) : nullptr;
    if (type && SUCCEEDED(MFGetAttributeSize(type.Get(), MF_MT_FRAME_SIZE, &width, &height)))
        receiver_->setFormat(
            static_cast<int>(width), static_cast<int>(height),
            static_cast<LONG>(MFGetAttributeUINT32(type.Get(), MF_MT_DEFAULT_STRIDE, width * 4)),
            std::nullopt);
    ComPtr<IMFSimpleAudioVolume> volume;
    if (audioSink_ && SUCCEEDED(mf().getService(session_.Get(), MR_POLICY_VOLUME_SERVICE,
                                                IID_PPV_ARGS(&volume)))) {
        volume->SetMasterVolume(request_.volume);
        volume->SetMute(request_.mute);
    }
    ComPtr<IMFRateControl> rate;
    if (request_.rate != 1.0 &&
        SUCCEEDED(mf().getService(session_.Get(), MF_RATE_CONTROL_SERVICE, IID_PPV_ARGS(&rate))))
        rate->SetRate(FALSE, static_cast<float>(request_.rate));
}

}  // namespace lirawen
