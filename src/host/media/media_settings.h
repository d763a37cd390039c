#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace lirawen {

// One stored setting of a media player placement: the player's documented property name and
// its value in the type the player stores it as.
using MediaValue = std::variant<bool, std::int32_t, double, QString>;

struct MediaSetting {
    QString name;
    MediaValue value;
};

// What a media player placement stores: its settings in their stored order, then its extent.
struct MediaStore {
    std::vector<MediaSetting> settings;
    int extentX = 0;  // HiMetric
    int extentY = 0;
};

// The stored settings as the media component reads them. A setting that is not stored, or is
// stored with another type, keeps the player's own default.
struct MediaSettings {
    QString url;
    double rate = 1.0;
    std::int32_t balance = 0;
    double currentPosition = 0.0;  // seconds
    QString defaultFrame;
    std::int32_t playCount = 1;
    bool autoStart = true;
    std::int32_t currentMarker = 0;
    bool invokeURLs = true;
    QString baseURL;
    std::int32_t volume = 50;  // 0 to 100
    bool mute = false;
    QString uiMode = QStringLiteral("full");
    bool stretchToFit = false;
    bool windowlessVideo = false;
    bool enabled = true;
    bool enableContextMenu = true;
    bool fullScreen = false;
    QString SAMIStyle;
    QString SAMILang;
    QString SAMIFilename;
    QString captioningID;
    bool enableErrorDialogs = false;
};

MediaSettings readMediaSettings(std::span<const MediaSetting> stored);

}  // namespace lirawen
