// Writes the stored layouts of the program's windows:
//   lirawen_layout <assets folder> <output folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <exception>

#include "artwork_files.h"
#include "form1_design.h"
#include "host/forms/form_layout_codec.h"

namespace {

bool write(const QString& path, const lirawen::FormLayout& layout) {
    const auto bytes = lirawen::encodeFormLayout(layout);
    QFile file(path);
    // Fails when encoding fails, the file cannot be opened for writing, or fewer bytes are written
    // than were encoded.
    if (!bytes || !file.open(QIODevice::WriteOnly) ||
        file.write(*bytes.value) != bytes.value->size()) {
        QTextStream(stderr) << "lirawen_layout: cannot write " << path << ": " << bytes.error
                            << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Captions are measured while controls are designed, and fonts need the GUI application.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Exit status is 2 for wrong usage, 1 for any failure below and 0 once the layout is written.
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: lirawen_layout <assets folder> <output folder>\n";
        return 2;
    }
    try {
        const lirawen::ArtworkFiles artwork(args[1]);
        // Creates the output folder with any missing parents; the result is not checked, so a
        // folder that cannot be made shows up as a failed write.
        QDir().mkpath(args[2]);
        // ArtworkFiles throws when an asset is missing or unreadable, and the handler below turns
        // that into status 1.
        return write(args[2] + QStringLiteral("/form1.layout"), lirawen::designForm1(artwork)) ? 0
                                                                                               : 1;
    } catch (const std::exception& e) {
        QTextStream(stderr) << "lirawen_layout: " << e.what() << "\n";
        return 1;
    }
}
