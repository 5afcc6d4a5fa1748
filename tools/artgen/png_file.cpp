/*
 * Writes PNG files. Pictures with alpha or a palette go through Qt's own writer. All others are
 * written directly as 8-bit RGB with every row unfiltered, compressed at level 9. The output is
 * the signature followed by IHDR, IDAT and IEND chunks, each holding length, type, data and a CRC
 * over type plus data.
 */
#include "png_file.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <cstdint>

namespace artgen {

namespace {

std::uint32_t crc32(const QByteArray& bytes)
{
    // The lookup table is built on the first call and kept for later ones.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries {};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    // Starting from all ones and inverting at the end is part of the CRC that PNG specifies.
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

QByteArray bigEndian(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    // The length counts only the data, not the type or CRC; IHDR's data is 4 + 4 + 5 = 13 bytes.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crc32(typed));
}

QByteArray unfilteredRgbRows(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const qsizetype rowBytes = 3 * rgb.width();
    QByteArray rows;
    rows.reserve((rowBytes + 1) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        // Every row starts with filter byte 0, so a row is 1 + 3 x width bytes; a 32-pixel row is
        // 97.
        rows.append('\0');
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
    }
    return rows;
}

}

bool savePng(const QImage& picture, const QString& path)
{
    // The direct path below stores only RGB, so it cannot keep alpha or a palette.
    if (picture.hasAlphaChannel() || picture.format() == QImage::Format_Indexed8)
        return picture.save(path, "PNG");
    constexpr char BitDepth = 8;
    constexpr char TrueColour = 2;
    const QByteArray header = bigEndian(static_cast<std::uint32_t>(picture.width()))
        + bigEndian(static_cast<std::uint32_t>(picture.height()));
    // Then deflate, no filter method but the one, and not interlaced.
    const char rest[] = { BitDepth, TrueColour, 0, 0, 0 };
    const QByteArray fullHeader = header + QByteArray(rest, sizeof rest);
    // qCompress puts the length before a plain zlib stream, which is what
    // PNG stores.
    const QByteArray compressed = qCompress(unfilteredRgbRows(picture), 9).mid(4);
    QFile file(path);
    // Reports success only when the file opens and the write returns a positive byte count.
    return file.open(QIODevice::WriteOnly)
        && file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", fullHeader) + chunk("IDAT", compressed)
               + chunk("IEND", {}))
        > 0;
}

}
