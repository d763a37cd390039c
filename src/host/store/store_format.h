#pragma once

// Constants and helpers that the store's encoder and decoder share; the format itself is
// described in store_codec.h.

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <QtEndian>
#include <cstdint>

namespace lirawen::store_format {

constexpr std::uint32_t HeaderMagic = 0x0009424C;
constexpr std::uint32_t HeaderMagic2 = 0x0000B293;
constexpr int HeaderSize = 16;
// The length field counts from byte 8, so it includes the second magic and itself.
constexpr int LengthBase = 8;
constexpr int Alignment = 4;

enum ValueType : std::uint16_t { Integer = 3, Text = 8, Object = 9, Boolean = 11 };

constexpr QUuid FontClass{0x0BE35203, 0x8F91, 0x11CE, 0x9D, 0xE3, 0x00,
                          0xAA,       0x00,   0x4B,   0xB8, 0x51};
constexpr QUuid PictureClass{0x0BE35204, 0x8F91, 0x11CE, 0x9D, 0xE3, 0x00,
                             0xAA,       0x00,   0x4B,   0xB8, 0x51};
// Our own class: a picture kept once in the picture table of the layout that holds the store.
constexpr QUuid SharedPictureClass{0x5D1E7A42, 0x3C0B, 0x4F6E, 0x8A, 0x21, 0x4C,
                                   0x57,       0x46,   0x4D,   0x50, 0x54};
constexpr int ClassIdSize = 16;

constexpr std::uint8_t FontVersion = 1;
constexpr std::uint8_t FontItalic = 0x02;
constexpr std::uint8_t FontUnderline = 0x04;
constexpr std::uint8_t FontStrikethrough = 0x08;
constexpr std::uint8_t FontFlagsKnown = FontItalic | FontUnderline | FontStrikethrough;
constexpr int FontNameMax = 255;

constexpr std::uint32_t PictureTag = 0x0000746C;  // "lt" and two zero bytes

// A class id in its binary form: the first three fields little-endian, the rest as they stand.
inline QByteArray classIdBytes(const QUuid& id) {
    QByteArray bytes(ClassIdSize, Qt::Uninitialized);
    auto* p = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<quint32>(id.data1, p);
    qToLittleEndian<quint16>(id.data2, p + 4);
    qToLittleEndian<quint16>(id.data3, p + 6);
    for (int i = 0; i < 8; ++i) p[8 + i] = id.data4[i];
    return bytes;
}

// 32-bit FNV-1a over the key's UTF-16LE bytes.
inline std::uint32_t keyHash(QStringView key) {
    std::uint32_t hash = 0x811C9DC5;
    auto mix = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 0x01000193;
    };
    for (QChar c : key) {
        mix(static_cast<std::uint8_t>(c.unicode() & 0xFF));
        mix(static_cast<std::uint8_t>(c.unicode() >> 8));
    }
    return hash;
}

}  // namespace lirawen::store_format
