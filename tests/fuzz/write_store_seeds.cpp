// Writes the seed corpus of the store reader's fuzz target: a few stores as the program writes
// them, one as a layout holds it, and two damaged ones. Usage: write_store_seeds FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>
#include <cstdio>

#include "controls/buttonex/button_ex.h"
#include "fuzz_pictures.h"
#include "host/store/store_codec.h"
#include "support/picture_files.h"
#include "support/scripted_site.h"

namespace {

using namespace lirawen;

QByteArray encoded(const PropertyBag& bag) {
    return *encodeStore(bag).value;
}

// A newly placed button as its own WriteProperties saves it: five empty skins and an empty
// mouse icon, everything else at its default.
QByteArray newButton() {
    testing::ScriptedSite site;
    ButtonEx button(site);
    button.initialize();
    button.initProperties();
    PropertyBag bag;
    button.writeProperties(bag);
    return encoded(bag);
}

// A chapter button as the stored layout holds it: the host's extent, then the control's values.
QByteArray chapterButton() {
    testing::ScriptedSite site;
    ButtonEx button(site);
    button.initialize();
    button.readProperties(PropertyBag());
    button.setCaption(QStringLiteral("150"));
    button.setForeColor(0xFFFF00);
    button.setHighlightColor(0x80000008);
    button.setFont(makeFont({QStringLiteral("MS Sans Serif"), 82500, 700, 0}));
    button.setMouseIcon(Picture::fromFile(testing::cursorFile(12, 2)));
    button.setMousePointer(99);
    button.setSkinOver(Picture::fromFile(testing::bitmapFile(36, 22, 0xFFFC9A)));
    button.setSkinUp(Picture::fromFile(testing::bitmapFile(36, 22, 0xBFBD73)));
    PropertyBag bag;
    bag.set(QStringLiteral("_extentx"), std::int32_t{953});
    bag.set(QStringLiteral("_extenty"), std::int32_t{582});
    button.writeProperties(bag);
    return encoded(bag);
}

// A button's skins as a layout stores them: references into the fuzz target's picture table.
QByteArray sharedPictures() {
    PictureTableWriter table;
    for (const QByteArray& file : fuzz::tableFiles()) table.indexOf(file);
    PropertyBag bag;
    bag.set(QStringLiteral("caption"), QStringLiteral("7"));
    bag.set(QStringLiteral("skindown"), Picture::makeEmpty());
    bag.set(QStringLiteral("skinover"), Picture::fromFile(fuzz::tableFiles()[1]));
    bag.set(QStringLiteral("skinup"), Picture::fromFile(fuzz::tableFiles()[0]));
    return *encodeStore(bag, &table).value;
}

QByteArray everyKind() {
    FontDesc symbol{QStringLiteral("Wingdings"), 97500, 700, 2};
    symbol.italic = symbol.underline = symbol.strikethrough = true;
    PropertyBag bag;
    bag.set(QStringLiteral("enabled"), false);
    bag.set(QStringLiteral("righttoleft"), true);
    bag.set(QStringLiteral("caption"), QStringLiteral("\u00D7 Mga Gawa \U0001F4D6"));
    bag.set(QStringLiteral("tooltiptext"), QString());
    bag.set(QStringLiteral("font"), makeFont(symbol));
    bag.set(QStringLiteral("skinup"), PicturePtr());
    bag.set(QStringLiteral("value"), std::int32_t{-7});
    return encoded(bag);
}

bool save(const QDir& folder, const char* name, const QByteArray& bytes) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    // The buttons measure their captions, and fonts need the GUI application.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QByteArray chapter = chapterButton();
    QByteArray disagreeing = everyKind();
    qToLittleEndian<quint32>(disagreeing.size(), disagreeing.data() + 12);
    const bool ok = save(folder, "empty.store", encoded(PropertyBag())) &&
                    save(folder, "new-button.store", newButton()) &&
                    save(folder, "chapter-button.store", chapter) &&
                    save(folder, "every-kind.store", everyKind()) &&
                    save(folder, "shared-pictures.store", sharedPictures()) &&
                    save(folder, "broken-truncated.store", chapter.left(chapter.size() / 2)) &&
                    save(folder, "broken-lengths.store", disagreeing);
    if (!ok) std::fprintf(stderr, "cannot write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
