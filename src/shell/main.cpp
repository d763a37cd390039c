#include <QApplication>
#include <QTextStream>
#include <clocale>
#include <optional>

#include "controls/buttonex/button_ex.h"
#include "host/core/units.h"
#include "host/platform/assistive_technology.h"
#include "host/platform/console.h"
#include "host/platform/desktop_link_opener.h"
#include "host/platform/display_loss.h"
#include "host/platform/font_origin.h"
#include "host/platform/held_keys.h"
#include "host/platform/inherited_signals.h"
#include "host/platform/screen_fit.h"
#include "host/platform/single_instance.h"
#include "host/platform/window_state.h"
#include "host/platform/windowing_platform.h"
#include "host/text/font_resolver.h"
#include "host/widgets/form_window.h"
#include "host/widgets/keyboard_mode_watch.h"
#include "shell/command_line.h"
#include "shell/form1.h"
#include "shell/form1_layout.h"
#include "shell/keyboard_option.h"
#include "shell/scale_factor.h"
#include "shell/translation.h"
#include "shell/version_text.h"

namespace {

const QString Program = QStringLiteral("lirawen");
const char* const ScaleFactorVariable = "QT_SCALE_FACTOR";

lirawen::ParsedCommandLine parsedCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return lirawen::parseCommandLine(arguments);
}

// Answers --help, --version and a command line not understood; returns the status to end with,
// or -1 to go on.
int answerCommandLine(const lirawen::ParsedCommandLine& line, int& argc, char* argv[]) {
    if (line.options && !line.options->help && !line.options->version) return -1;
    lirawen::useStartingConsole();
    // For the translation: no display is needed.
    const QCoreApplication core(argc, argv);
    lirawen::installTranslation();
    if (!line.options) {
        QTextStream(stderr)
            << Program << ": "
            << QCoreApplication::translate("CommandLine", "unknown option %1").arg(line.error)
            << "\n"
            << lirawen::usageLine(Program) << "\n";
        return 2;
    }
    QTextStream(stdout) << (line.options->help ? lirawen::helpText(Program)
                                               : lirawen::versionText(Program));
    return 0;
}

// How a font file that cannot stand for its face is named to the user.
const char* fontProblem(lirawen::FontFileState state) {
    switch (state) {
        case lirawen::FontFileState::Whole:
            break;
        case lirawen::FontFileState::Missing:
            return "is missing";
        case lirawen::FontFileState::Unreadable:
            return "cannot be read";
        case lirawen::FontFileState::Damaged:
            return "is damaged";
    }
    return "";
}

void startApplication(std::optional<QApplication>& app, int& argc, char* argv[]) {
    lirawen::beginConnectingToDisplay();
    app.emplace(argc, argv);
    lirawen::endConnectingToDisplay();
    QApplication::setApplicationName(Program);
    lirawen::installTranslation();
    // The media player reads numbers the C way; the application object has just set the
    // user's locale.
    std::setlocale(LC_NUMERIC, "C");
}

// Where the desktop's scale would push the toolbar past its screen, the application is made
// again at the largest scale that fits. Destroying and re-making the application object is the
// only way: Qt reads QT_SCALE_FACTOR once, as the application is made, and the screen's size and
// density are known only after that. The first object has made no window yet, so nothing shows.
// The end-to-end test FitsItsScreen.test_scaled_down_to_the_largest_scale_that_fits (and its
// Windows twin) shows the result. The programs the toolbar starts get the user's own setting back.
void fitToScreen(std::optional<QApplication>& app, int& argc, char* argv[],
                 const lirawen::FormLayout& layout) {
    // The whole window from the screen's left edge: the client area at its stored place, which
    // leaves room for the frame's left border, and a right border as wide.
    const std::optional<double> factor = lirawen::scaleFactorToFit(
        lirawen::pixelsFromTwips(2 * layout.clientLeft + layout.clientWidth));
    if (!factor) return;
    const QByteArray userFactor = qgetenv(ScaleFactorVariable);
    app.reset();
    qputenv(ScaleFactorVariable, QByteArray::number(*factor, 'g', 17));
    startApplication(app, argc, argv);
    if (userFactor.isNull())
        qunsetenv(ScaleFactorVariable);
    else
        qputenv(ScaleFactorVariable, userFactor);
}

}  // namespace

int main(int argc, char* argv[]) {
    lirawen::takeDefaultSignalHandling();
    const lirawen::ParsedCommandLine line = parsedCommandLine(argc, argv);
    if (const int status = answerCommandLine(line, argc, argv); status >= 0) return status;
    if (!lirawen::selectWindowingPlatform()) return 1;
    lirawen::stayOnTheAccessibilityBus();
    lirawen::SingleInstance instance;
    const lirawen::SingleInstance::Outcome claimed =
        instance.claim(lirawen::SingleInstance::displayKey());
    if (!instance.notes().isEmpty()) lirawen::useStartingConsole();
    for (const QString& note : instance.notes())
        QTextStream(stderr) << Program << ": " << note << "\n";
    if (claimed == lirawen::SingleInstance::Outcome::CameToFront) return 0;
    if (claimed == lirawen::SingleInstance::Outcome::DoesNotAnswer) {
        // For the translation: the application itself is never made.
        const QCoreApplication core(argc, argv);
        lirawen::installTranslation();
        lirawen::showStartFailure(QCoreApplication::translate(
            "Start",
            "Lirawen is already running but does not answer. End it, then start "
            "Lirawen again."));
        return 1;
    }

    const lirawen::ControlFactories factories{
        {QStringLiteral("ButtonEx"),
         [](lirawen::ControlSite& site) { return std::make_unique<lirawen::ButtonEx>(site); }},
    };
    lirawen::refuseUnusableScaleFactor();
    std::optional<QApplication> app;
    startApplication(app, argc, argv);
    lirawen::StoreResult<lirawen::FormLayout> layout = lirawen::form1Layout();
    if (layout) fitToScreen(app, argc, argv, *layout.value);
    lirawen::endProgramOnDisplayLoss();
    lirawen::endWhenTheLastWindowCloses();
    lirawen::reportHeldKeysWithOneRelease();
    lirawen::watchKeyboardMode(
        lirawen::keyboardModeAsked(line.options->keyboard, qgetenv(lirawen::KeyboardVariable)));

    for (const auto& font : lirawen::unusableClassicFonts(lirawen::installedClassicFontFolder()))
        QTextStream(stderr) << "lirawen: the font " << font.face << " " << fontProblem(font.state)
                            << " (" << font.path << ", " << lirawen::classicFontOrigin(font.package)
                            << "); captions in it are drawn in " << font.substitute << "\n";

    const std::unique_ptr<lirawen::LinkOpener> opener = lirawen::makeDesktopLinkOpener();
    try {
        lirawen::Form1 form1(std::move(layout), factories, *opener);
        instance.listen([&form1] { lirawen::bringToFront(&form1.window()); });
        form1.show();
        return QApplication::exec();
    } catch (const lirawen::FormBuildError& error) {
        QTextStream(stderr) << Program << ": " << error.what() << "\n";
        return 2;
    }
}
