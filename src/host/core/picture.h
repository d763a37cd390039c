#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

namespace lirawen {

class Picture;
// Pictures are shared: whoever is given one keeps that very object. A null pointer is "none",
// which differs from an empty picture (an object that holds no image).
using PicturePtr = std::shared_ptr<const Picture>;

class Picture {
  public:
    enum class Type { Empty, Bitmap, Icon, Cursor };

    static PicturePtr makeEmpty();
    // Loads a complete bitmap, icon or cursor file; null with a reason when the bytes are not one.
    static PicturePtr fromFile(const QByteArray& file, QString* error = nullptr);

    Type type() const { return type_; }
    // A picture "holds an image" when it has a non-empty decoded image (a non-zero handle).
    bool hasImage() const { return !image_.isNull(); }
    const QImage& image() const { return image_; }
    // The stored file, kept byte for byte so that saving writes back what was read.
    const QByteArray& file() const { return file_; }
    // The click point of a cursor, from its file header; (0, 0) for anything else.
    QPoint hotSpot() const { return hotSpot_; }
    int widthHiMetric() const;
    int heightHiMetric() const;
    // The pixels whose colour (alpha aside) differs from `key`. Remembered for the last key
    // asked, since every button sharing a skin asks the same.
    const QRegion& solidRegion(QRgb key) const;

    Picture(Type type, QByteArray file, QImage image, QPoint hotSpot);

  private:
    Type type_;
    QByteArray file_;
    QImage image_;
    QPoint hotSpot_;
    mutable std::optional<std::pair<QRgb, QRegion>> solid_;
};

}  // namespace lirawen
