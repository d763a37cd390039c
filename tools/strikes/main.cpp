// Writes the glyph strikes of every font the given stored layouts use:
//   lirawen_strikes <output file> <layout file>...
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <optional>
#include <vector>

#include "glyph_strike_writer.h"
#include "host/forms/form_layout_codec.h"
#include "host/text/font_resolver.h"

namespace {

void addFace(std::vector<lirawen::FontDesc>& faces, const lirawen::FontPtr& font) {
    if (font && std::find(faces.begin(), faces.end(), font->desc()) == faces.end())
        faces.push_back(font->desc());
}

// The ambient font of the window and every font a placement stores.
std::optional<std::vector<lirawen::FontDesc>> facesOf(const QStringList& layoutFiles) {
    std::vector<lirawen::FontDesc> faces;
    for (const QString& path : layoutFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "lirawen_strikes: cannot read " << path << "\n";
            return std::nullopt;
        }
        const auto layout = lirawen::decodeFormLayout(file.readAll());
        if (!layout.value) {
            QTextStream(stderr) << "lirawen_strikes: " << path << ": " << layout.error << "\n";
            return std::nullopt;
        }
        addFace(faces, layout.value->font);
        for (const lirawen::Placement& p : layout.value->placements)
            if (p.store)
                for (const auto& [key, value] : p.store->entries())
                    if (const auto* font = std::get_if<lirawen::FontPtr>(&value))
                        addFace(faces, *font);
    }
    return faces;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Glyphs are drawn through Qt, and fonts need the GUI application.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: lirawen_strikes <output file> <layout file>...\n";
        return 2;
    }
    const auto faces = facesOf(args.mid(2));
    if (!faces) return 1;
    const lirawen::StrikeFile strikes =
        lirawen::takeGlyphStrikes(lirawen::installedClassicFontFolder(), *faces);
    // Without its file a face is drawn through Qt at run time, as before.
    for (const lirawen::FontDesc& desc : strikes.leftOut)
        QTextStream(stderr) << "lirawen_strikes: no strike for \"" << desc.name
                            << "\": its classic font file is not installed\n";
    QFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(strikes.bytes) != strikes.bytes.size()) {
        QTextStream(stderr) << "lirawen_strikes: cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}
