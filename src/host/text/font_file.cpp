#include "host/text/font_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdint>

namespace lirawen {

namespace {

// The first field of a TrueType or OpenType file, its version: TrueType outlines (and Apple's
// tag for them), or CFF outlines.
constexpr std::array<std::uint32_t, 3> FontVersions{0x00010000, 0x74727565, 0x4F54544F};
// The version and the table count, then the table count and three more fields of the search.
constexpr qint64 HeaderBytes = 12;
// Each table's tag, checksum, offset and length.
constexpr qint64 TableRecordBytes = 16;

std::uint32_t bigEndian32(const char* at) {
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

}  // namespace

FontFileState fontFileState(const QString& path) {
    QFile file(path);
    if (!file.exists()) return FontFileState::Missing;
    // Only a regular file is opened: opening a FIFO would wait for a writer.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return FontFileState::Unreadable;
    const QByteArray header = file.read(HeaderBytes);
    if (header.size() < HeaderBytes) return FontFileState::Damaged;
    const std::uint32_t version = bigEndian32(header.constData());
    if (std::find(FontVersions.begin(), FontVersions.end(), version) == FontVersions.end())
        return FontFileState::Damaged;
    const int tables =
        static_cast<unsigned char>(header[4]) << 8 | static_cast<unsigned char>(header[5]);
    const QByteArray records = file.read(tables * TableRecordBytes);
    if (tables == 0 || records.size() < tables * TableRecordBytes) return FontFileState::Damaged;
    const auto size = static_cast<std::uint64_t>(file.size());
    for (int i = 0; i < tables; ++i) {
        const char* record = records.constData() + i * TableRecordBytes;
        if (std::uint64_t{bigEndian32(record + 8)} + bigEndian32(record + 12) > size)
            return FontFileState::Damaged;
    }
    return FontFileState::Whole;
}

}  // namespace lirawen
