/*
 * Maps a media placement's stored name and value pairs onto MediaSettings. A fixed table pairs
 * each stored name with a member pointer whose type is the one stored type accepted.
 * readMediaSettings compares each stored setting with every table entry and assigns only when the
 * name and type both match.
 */
#include "host/media/media_settings.h"

#include <array>

namespace lirawen {

namespace {

// Where each stored name lands; the member's type is the type the setting is stored as.
using Member = std::variant<bool MediaSettings::*, std::int32_t MediaSettings::*,
                            double MediaSettings::*, QString MediaSettings::*>;

// One table row: the stored name, compared exactly, and the member its value goes to.
struct Field {
    const char* name;
    Member member;
};

// Names compare case-sensitively, so "URL" and "SAMIStyle" match only as spelled here.
const std::array<Field, 23> Fields{{
    {"URL", &MediaSettings::url},
    {"rate", &MediaSettings::rate},
    {"balance", &MediaSettings::balance},
    {"currentPosition", &MediaSettings::currentPosition},
    {"defaultFrame", &MediaSettings::defaultFrame},
    {"playCount", &MediaSettings::playCount},
    {"autoStart", &MediaSettings::autoStart},
    {"currentMarker", &MediaSettings::currentMarker},
    {"invokeURLs", &MediaSettings::invokeURLs},
    {"baseURL", &MediaSettings::baseURL},
    {"volume", &MediaSettings::volume},
    {"mute", &MediaSettings::mute},
    {"uiMode", &MediaSettings::uiMode},
    {"stretchToFit", &MediaSettings::stretchToFit},
    {"windowlessVideo", &MediaSettings::windowlessVideo},
    {"enabled", &MediaSettings::enabled},
    {"enableContextMenu", &MediaSettings::enableContextMenu},
    {"fullScreen", &MediaSettings::fullScreen},
    {"SAMIStyle", &MediaSettings::SAMIStyle},
    {"SAMILang", &MediaSettings::SAMILang},
    {"SAMIFilename", &MediaSettings::SAMIFilename},
    {"captioningID", &MediaSettings::captioningID},
    {"enableErrorDialogs", &MediaSettings::enableErrorDialogs},
}};

// Visiting the member pointer gives its type T, and the value is assigned only when it holds
// exactly T; volume stored as a double, for one, leaves volume at 50.
void assign(MediaSettings& settings, const Member& member, const MediaValue& value) {
    std::visit(
        [&](auto field) {
            using T = std::remove_reference_t<decltype(settings.*field)>;
            if (const T* v = std::get_if<T>(&value)) settings.*field = *v;
        },
        member);
}

}  // namespace

MediaSettings readMediaSettings(std::span<const MediaSetting> stored) {
    MediaSettings settings;
    // Settings apply in stored order, so a later one of the same name overwrites an earlier one,
    // unless its type is wrong; unknown names change nothing.
    for (const MediaSetting& setting : stored)
        for (const Field& field : Fields)
            if (setting.name == QLatin1String(field.name))
                assign(settings, field.member, setting.value);
    return settings;
}

}  // namespace lirawen
