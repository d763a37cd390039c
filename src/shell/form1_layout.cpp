#include "shell/form1_layout.h"

#include <QResource>

#include "host/forms/form_layout_codec.h"

namespace lirawen {

// Written by the layout designer during the build and kept uncompressed in the program, so it
// is read where it lies.
StoreResult<FormLayout> form1Layout() {
    const QResource resource(QStringLiteral(":/layouts/form1.layout"));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {std::nullopt, QStringLiteral("the stored layout of Form1 is missing")};
    return decodeFormLayout(QByteArrayView(resource.data(), resource.size()));
}

}  // namespace lirawen
