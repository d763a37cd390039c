// The yardstick for the toolbar's start and memory: a bare Qt window of the toolbar's size and
// place with as many children, each blitting a retained image of a button's size, and nothing
// else (no stored layout, no skins decoded, no fonts, no captions).
//
//   bare_window                          stays open, like the toolbar
//   bare_window --quit-after-first-paint quits once its first frame is on screen, so that
//                                        /usr/bin/time or hyperfine can time start to first paint
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <vector>

namespace {

// The toolbar's buttons by size: 150 chapters, 30 books, the question and two scroll buttons
// (52×54 and 94×54 are what the stored extents round to), two verse scroll buttons.
struct ChildKind {
    int count, width, height;
};
constexpr ChildKind Children[] = {
    {150, 36, 22}, {30, 79, 49}, {2, 52, 54}, {1, 94, 54}, {2, 36, 22}};

class ImageChild final : public QWidget {
  public:
    ImageChild(QWidget* parent, int width, int height, QRgb fill)
        : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
        image_.fill(fill);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(width, height);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

  private:
    QImage image_;
};

class BareWindow final : public QWidget {
  public:
    explicit BareWindow(bool quitAfterFirstPaint) : quitAfterFirstPaint_(quitAfterFirstPaint) {
        setWindowTitle(QStringLiteral("bare_window"));
        // Children in rows, left to right; like the toolbar's strips, most of the chapter row
        // lies beyond the right edge and is clipped.
        int y = 0;
        QRgb fill = 0xff204080;
        for (const ChildKind& kind : Children) {
            for (int i = 0; i < kind.count; ++i) {
                auto* child = new ImageChild(this, kind.width, kind.height, fill);
                child->move(i * kind.width, y);
                fill ^= 0x00102030;
            }
            y = (y + 10) % 60;
        }
        setGeometry(3, 29, 1018, 80);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(64, 64, 0));
        // Queued: the frame is flushed to the screen before the loop gets to the quit.
        if (quitAfterFirstPaint_) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

  private:
    bool quitAfterFirstPaint_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool quit = argc > 1 && std::strcmp(argv[1], "--quit-after-first-paint") == 0;
    BareWindow window(quit);
    window.show();
    return QApplication::exec();
}
