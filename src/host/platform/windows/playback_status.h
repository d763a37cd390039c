#pragma once

// windows.h first: the Media Foundation and WinHTTP headers need its types. Media Foundation's
// own statuses come with these.
#include <windows.h>

#include <mferror.h>
#include <winhttp.h>

namespace lirawen {

// What an address that holds nothing playable fails with, whether refused before any request or
// answered with something other than a video.
constexpr HRESULT NotPlayable = HRESULT_FROM_WIN32(ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
// What a video whose picture is larger than the player decodes fails with.
constexpr HRESULT PictureTooLarge = HRESULT_FROM_WIN32(ERROR_NOT_SUPPORTED);
// What an address of a kind that is never opened fails with.
constexpr HRESULT RefusedAddress = HRESULT_FROM_WIN32(ERROR_WINHTTP_UNRECOGNIZED_SCHEME);

// A server's answer other than 200, as Windows' own HTTP errors carry it.
constexpr HRESULT httpStatusError(unsigned long status) {
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_HTTP, status);
}

}  // namespace lirawen
