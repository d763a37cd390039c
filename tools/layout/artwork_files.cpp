/*
 * Reads one asset under the folder and parses it as a picture, throwing std::runtime_error naming
 * the file when it cannot be opened or Picture::fromFile rejects it.
 */
#include "artwork_files.h"

#include <QFile>
#include <stdexcept>

namespace lirawen {

PicturePtr ArtworkFiles::picture(const QString& relativePath) const {
    QFile file(folder_ + QLatin1Char('/') + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + file.fileName()).toStdString());
    QString why;
    PicturePtr picture = Picture::fromFile(file.readAll(), &why);
    if (!picture) throw std::runtime_error((file.fileName() + ": " + why).toStdString());
    return picture;
}

}  // namespace lirawen
