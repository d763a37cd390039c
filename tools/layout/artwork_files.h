#pragma once

#include <QString>

#include "host/core/picture.h"

namespace lirawen {

// The committed artwork, read from the assets folder. Each call reads the file anew, so every
// button that is given a picture gets a copy of its own, as each placement stores one.
class ArtworkFiles {
  public:
    explicit ArtworkFiles(QString folder) : folder_(std::move(folder)) {}

    // Throws std::runtime_error when the file is missing or not a picture.
    PicturePtr picture(const QString& relativePath) const;

  private:
    QString folder_;
};

}  // namespace lirawen
