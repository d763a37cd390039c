#include "shell/player_layout.h"

#include <QFile>

#include "shell/guidance_video.h"

namespace lirawen {

namespace {

// Built into the program as a resource; no file is read at run time.
PicturePtr guidanceWindowIcon() {
    QFile file(QStringLiteral(":/icons/guidance.ico"));
    file.open(QIODevice::ReadOnly);
    return Picture::fromFile(file.readAll());
}

// The player's stored settings, in their stored order. invokeURLs is stored as it always was,
// but no media component of this program opens anything a stream names.
std::vector<MediaSetting> playerSettings(const QString& mediaAddress) {
    return {
        {QStringLiteral("URL"), mediaAddress},
        {QStringLiteral("rate"), 1.0},
        {QStringLiteral("balance"), std::int32_t{0}},
        {QStringLiteral("currentPosition"), 0.0},
        {QStringLiteral("defaultFrame"), QString()},
        {QStringLiteral("playCount"), std::int32_t{1}},
        {QStringLiteral("autoStart"), true},
        {QStringLiteral("currentMarker"), std::int32_t{0}},
        {QStringLiteral("invokeURLs"), true},
        {QStringLiteral("baseURL"), mediaAddress},
        {QStringLiteral("volume"), std::int32_t{50}},
        {QStringLiteral("mute"), false},
        {QStringLiteral("uiMode"), QStringLiteral("none")},
        {QStringLiteral("stretchToFit"), true},
        {QStringLiteral("windowlessVideo"), false},
        {QStringLiteral("enabled"), false},
        {QStringLiteral("enableContextMenu"), false},
        {QStringLiteral("fullScreen"), false},
        {QStringLiteral("SAMIStyle"), QString()},
        {QStringLiteral("SAMILang"), QString()},
        {QStringLiteral("SAMIFilename"), QString()},
        {QStringLiteral("captioningID"), QString()},
        {QStringLiteral("enableErrorDialogs"), false},
    };
}

}  // namespace

QString guidanceQuestion() {
    return QStringLiteral("Papaano po ba ang tamang procedure ng pagbabasa ng biblia?");
}

QString guidanceAreaToolTip() {
    return QStringLiteral(
               "For more Questions and Answers regarding faith and salvation, please visit ") +
           QLatin1String(MakerSite) + QStringLiteral(" and download Tavenrol 4.3");
}

FormLayout playerLayout(const QString& mediaAddress) {
    FormLayout form;
    form.name = QStringLiteral("Player");
    form.caption = guidanceQuestion();
    form.position = FormLayout::Position::CenterScreen;
    form.clientWidth = 6825;
    form.clientHeight = 5265;
    form.icon = guidanceWindowIcon();

    Placement player;
    player.kind = Placement::Kind::Media;
    player.name = QLatin1String(VideoAreaName);
    player.width = 6825;
    player.height = 5280;  // one pixel taller than the window: its bottom row is cut off
    player.toolTip = guidanceAreaToolTip();
    player.media = {playerSettings(mediaAddress), 12039, 9313};
    form.placements.push_back(std::move(player));
    return form;
}

}  // namespace lirawen
