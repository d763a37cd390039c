#include <QApplication>
#include <QTextStream>
#include <clocale>
#include <future>

#include "controls/buttonex/button_ex.h"
#include "host/qt/platform.h"
#include "host/qt/xdg_link_opener.h"
#include "shell/form1.h"
#include "shell/form1_layout.h"

int main(int argc, char* argv[]) {
    lirawen::selectWindowingPlatform();
    // The toolbar's stored layout is read while the application connects to the display: neither
    // waits for the other. Reading it needs no application object, since the program decodes
    // every picture in it itself (its tests hold the layout to that).
    auto layout = std::async(std::launch::async, lirawen::form1Layout);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lirawen"));
    // The media player reads numbers the C way; the application object has just set the
    // user's locale.
    std::setlocale(LC_NUMERIC, "C");

    const lirawen::ControlFactories factories{
        {QStringLiteral("ButtonEx"),
         [](lirawen::ControlSite& site) { return std::make_unique<lirawen::ButtonEx>(site); }},
    };
    lirawen::XdgLinkOpener opener;
    try {
        lirawen::Form1 form1(layout.get(), factories, opener);
        form1.show();
        return QApplication::exec();
    } catch (const lirawen::FormBuildError& error) {
        QTextStream(stderr) << "lirawen: " << error.what() << "\n";
        return 2;
    }
}
