// Draws the skins, the hand cursor and the window icons and writes them under the folder given
// (normally assets/). With a second folder it also writes every image enlarged six times as PNG,
// for looking at the artwork.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <exception>

#include "artwork.h"

namespace {

using namespace artwork;

// Each pixel becomes a 6 by 6 block in the preview PNGs.
constexpr int PreviewScale = 6;

void write(const QString& path, const QByteArray& bytes) {
    // Creates the parent folders first, so output can go into a tree that does not yet exist.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write fails just as a failed open does. Either one throws, and main reports it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error(("cannot write " + path).toStdString());
    }
}

void savePng(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG")) throw std::runtime_error(("cannot write " + path).toStdString());
}

QImage enlarged(const QImage& image, int factor) {
    // FastTransformation repeats pixels rather than blending them, so pixel edges stay hard.
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

struct Output {
    QString assets;
    QString preview;

    // Writes both states as bitmaps under skins/, named name-normal.bmp and name-hover.bmp.
    void skin(const QString& name, const SkinPair& pair) const {
        write(assets + "/skins/" + name + "-normal.bmp", bitmapFile(pair.normal));
        write(assets + "/skins/" + name + "-hover.bmp", bitmapFile(pair.hover));
        show(name + "-normal", pair.normal);
        show(name + "-hover", pair.hover);
    }
    void show(const QString& name, const QImage& image) const {
        // An empty preview folder, the default with one argument, skips the PNGs.
        if (!preview.isEmpty())
            savePng(enlarged(image, PreviewScale), preview + "/" + name + ".png");
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Returns 2 for wrong usage, 1 for any thrown error and 0 on success.
    if (argc < 2 || argc > 3) {
        QTextStream(stderr) << "usage: " << argv[0] << " ASSETS-FOLDER [PREVIEW-FOLDER]\n";
        return 2;
    }
    const Output out{QString::fromLocal8Bit(argv[1]),
                     argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString()};
    try {
        out.skin("chapter", chapterSkin());
        out.skin("book", bookSkin());
        // The left skin is made from the right one, so the right is built first.
        const SkinPair right = scrollRightSkin();
        out.skin("scroll-right", right);
        out.skin("scroll-left", scrollLeftSkin(right));
        out.skin("question", questionSkin());

        const IconImage hand = handCursor();
        // The hot spot (12, 2) is the index fingertip in the hand grid.
        write(out.assets + "/cursors/hand.cur", cursorFile(hand, QPoint(12, 2)));
        out.show("hand", hand.image);

        const IconImage main = mainIcon();
        write(out.assets + "/icons/main.ico", iconFile({main}));
        out.show("main-icon", main.image);
        // The factors are 1, 2 and 4. Both %2 markers take the size, giving folders such as 64x64.
        for (int size : {32, 64, 128}) {
            savePng(enlarged(main.image, size / 32),
                    QString("%1/icons/hicolor/%2x%2/lirawen.png").arg(out.assets).arg(size));
        }

        const QList<IconImage> guidance = guidanceIcon();
        write(out.assets + "/icons/guidance.ico", iconFile(guidance));
        // Index 0 is the 32-pixel image and 1 the 16-pixel one, the order guidanceIcon returns
        // them in.
        out.show("guidance-icon-32", guidance[0].image);
        out.show("guidance-icon-16", guidance[1].image);
    } catch (const std::exception& e) {
        QTextStream(stderr) << "lirawen_artwork: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
