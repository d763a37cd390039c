#pragma once

// windows.h first: the Media Foundation and WinHTTP headers need its types.
#include <windows.h>

#include <mfapi.h>
#include <mfidl.h>
#include <winhttp.h>

namespace lirawen {

// The Media Foundation functions called here, looked up when the first player is prepared rather
// than imported: Windows' N editions come without Media Foundation and the toolbar starts there
// all the same, and a toolbar whose guidance window is never opened never loads it.
struct MediaFoundation {
    decltype(&::MFStartup) startup;
    decltype(&::MFCreateSourceResolver) createSourceResolver;
    decltype(&::MFCreateMediaType) createMediaType;
    decltype(&::MFCreateAsyncResult) createAsyncResult;
    decltype(&::MFInvokeCallback) invokeCallback;
    decltype(&::MFScheduleWorkItem) scheduleWorkItem;
    decltype(&::MFPutWorkItem) putWorkItem;
    decltype(&::MFCreateMediaSession) createMediaSession;
    decltype(&::MFCreateTopology) createTopology;
    decltype(&::MFCreateTopologyNode) createTopologyNode;
    decltype(&::MFCreateSampleGrabberSinkActivate) createSampleGrabberSinkActivate;
    decltype(&::MFCreateAudioRendererActivate) createAudioRendererActivate;
    decltype(&::MFGetService) getService;
};

// Called only once startMediaFoundation() has succeeded.
const MediaFoundation& mf();

// The WinHTTP functions called here, looked up as the first web address is opened, for the same
// reason: a toolbar that never plays the guidance video over the web never loads WinHTTP and the
// libraries it brings.
struct WinHttp {
    decltype(&::WinHttpCrackUrl) crackUrl;
    decltype(&::WinHttpOpen) open;
    decltype(&::WinHttpSetTimeouts) setTimeouts;
    decltype(&::WinHttpConnect) connect;
    decltype(&::WinHttpOpenRequest) openRequest;
    decltype(&::WinHttpSetOption) setOption;
    decltype(&::WinHttpSetStatusCallback) setStatusCallback;
    decltype(&::WinHttpSendRequest) sendRequest;
    decltype(&::WinHttpReceiveResponse) receiveResponse;
    decltype(&::WinHttpQueryHeaders) queryHeaders;
    decltype(&::WinHttpReadData) readData;
    decltype(&::WinHttpCloseHandle) closeHandle;
    decltype(&::WinHttpGetIEProxyConfigForCurrentUser) getUserProxyConfig;
};

// Null where WinHTTP cannot be loaded.
const WinHttp* winHttp();

// Starts Media Foundation for the process; true when it runs. Only the first call does anything,
// and it may come from any thread.
bool startMediaFoundation();

}  // namespace lirawen
