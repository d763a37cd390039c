#pragma once

// What Qt's own image readers make of a bitmap, icon or cursor file: the reference the
// program's decoder is held to.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace lirawen::testing {

inline QImage readWithQt(const QByteArray& file) {
    const bool bitmap = file.startsWith("BM");
    QByteArray bytes = file;
    // Qt's icon reader takes a cursor when it is told it is an icon.
    if (!bitmap && bytes.size() > 2) bytes[2] = 1;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, bitmap ? "BMP" : "ICO");
    reader.setAutoTransform(false);
    return reader.read();
}

// Format, size, resolution, colour table and every pixel's bytes.
inline void expectSameImage(const QImage& actual, const QImage& expected) {
    ASSERT_EQ(actual.isNull(), expected.isNull());
    ASSERT_EQ(actual.format(), expected.format());
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual.dotsPerMeterX(), expected.dotsPerMeterX());
    EXPECT_EQ(actual.dotsPerMeterY(), expected.dotsPerMeterY());
    EXPECT_EQ(actual.colorTable(), expected.colorTable());
    const qsizetype rowBytes = (qsizetype(actual.width()) * actual.depth() + 7) / 8;
    for (int y = 0; y < actual.height(); ++y) {
        ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(actual.constScanLine(y)), rowBytes),
                  QByteArray(reinterpret_cast<const char*>(expected.constScanLine(y)), rowBytes))
            << "row " << y;
    }
}

}  // namespace lirawen::testing
