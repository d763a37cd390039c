#include <QApplication>
#include <QTextStream>
#include <clocale>
#include <future>

#include "controls/buttonex/button_ex.h"
#include "host/qt/display_loss.h"
#include "host/qt/platform.h"
#include "host/qt/xdg_link_opener.h"
#include "shell/form1.h"
#include "shell/form1_layout.h"

int main(int argc, char* argv[]) {
    lirawen::selectWindowingPlatform();
    const lirawen::ControlFactories factories{
        {QStringLiteral("ButtonEx"),
         [](lirawen::ControlSite& site) { return std::make_unique<lirawen::ButtonEx>(site); }},
    };
    // The toolbar's stored layout is read, and its buttons built, while the application connects
    // to the display: neither waits for the other. None of it needs the application object: the
    // program decodes every picture of the layout itself (its tests hold the layout to that), and
    // the buttons are only built here when their fonts come from glyph strikes.
    auto parts = std::async(std::launch::async, lirawen::prepareForm1, std::cref(factories));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lirawen"));
    // The media player reads numbers the C way; the application object has just set the
    // user's locale.
    std::setlocale(LC_NUMERIC, "C");
    lirawen::endProgramOnDisplayLoss();

    lirawen::XdgLinkOpener opener;
    try {
        lirawen::Form1 form1(parts.get(), factories, opener);
        form1.show();
        return QApplication::exec();
    } catch (const lirawen::FormBuildError& error) {
        QTextStream(stderr) << "lirawen: " << error.what() << "\n";
        return 2;
    }
}
