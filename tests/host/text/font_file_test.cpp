/*
 * Checks fontFileState on font files built byte by byte in a temporary folder, and on a missing
 * path and a folder. Every cut or miscounted file must come back Damaged, and only the two uncut
 * version cases are Whole.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "host/text/font_file.h"

namespace lirawen {
namespace {

// A font file of one table of four bytes right after its directory, cut to `size` bytes: the
// version, the table count and the search fields, then the table's record.
QByteArray fontFile(quint32 version, int size = 32, quint16 tables = 1) {
    QByteArray bytes(32, '\0');
    auto* at = reinterpret_cast<uchar*>(bytes.data());
    qToBigEndian<quint32>(version, at);
    qToBigEndian<quint16>(tables, at + 4);
    qToBigEndian<quint32>(0x676C7966, at + 12);  // 'glyf'
    // The offset 28 plus the length 4 puts the table's end at byte 32, the full array size, so the
    // uncut file holds its whole table.
    qToBigEndian<quint32>(28, at + 20);          // offset
    qToBigEndian<quint32>(4, at + 24);           // length
    // left returns the whole array when size is 32 or more, so the default leaves the file uncut.
    return bytes.left(size);
}

constexpr quint32 TrueType = 0x00010000, OpenType = 0x4F54544F;

TEST(FontFile, IsWholeOnlyWhenEveryTableLiesInsideIt) {
    enum class Kind { File, Absent, Folder };
    struct Case {
        const char* name;
        Kind kind;
        QByteArray bytes;
        FontFileState expected;
    };
    // Worked cuts: 31 bytes ends one short of the table's end at 32, 20 ends inside the record
    // that spans bytes 12 to 27, and 8 ends inside the 12-byte header. Two tables would need a
    // directory of 12 + 2 × 16 = 44 bytes, more than the 32 written.
    const Case cases[] = {
        {"TrueType", Kind::File, fontFile(TrueType), FontFileState::Whole},
        {"OpenType", Kind::File, fontFile(OpenType), FontFileState::Whole},
        {"cut inside its table", Kind::File, fontFile(TrueType, 31), FontFileState::Damaged},
        {"cut inside its directory", Kind::File, fontFile(TrueType, 20), FontFileState::Damaged},
        {"cut inside its header", Kind::File, fontFile(TrueType, 8), FontFileState::Damaged},
        {"no tables", Kind::File, fontFile(TrueType, 32, 0), FontFileState::Damaged},
        {"more tables than it holds", Kind::File, fontFile(TrueType, 32, 2),
         FontFileState::Damaged},
        {"not a font", Kind::File, QByteArrayLiteral("not a font\n"), FontFileState::Damaged},
        {"empty", Kind::File, {}, FontFileState::Damaged},
        {"absent", Kind::Absent, {}, FontFileState::Missing},
        {"a folder", Kind::Folder, {}, FontFileState::Unreadable},
    };
    const QTemporaryDir folder;
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        if (c.kind == Kind::Folder) {
            ASSERT_TRUE(QDir().mkdir(path));
        }
        if (c.kind == Kind::File) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The QFile closes as this block ends, so the bytes are on disk before fontFileState
            // reads the path. Absent cases create nothing, which leaves their path missing.
            file.write(c.bytes);
        }
        EXPECT_EQ(fontFileState(path), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace lirawen
