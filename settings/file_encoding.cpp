#include "file_encoding.h"

#include <QtEndian>

namespace tumblekast {

namespace {

constexpr QByteArrayView Utf8Mark { "\xEF\xBB\xBF" };
constexpr QByteArrayView Utf16LittleEndianMark { "\xFF\xFE" };
constexpr QByteArrayView Utf16BigEndianMark { "\xFE\xFF" };

}

// A broken UTF-16 file whose last unit lacks a byte stays a UTF-16 file: were
// it kept as bytes, the lines the game adds could make its length even, and
// the next start would read it as UTF-16 and find none of them.
FileEncoding FileEncoding::of(QByteArrayView bytes)
{
    if (bytes.startsWith(Utf16LittleEndianMark))
        return FileEncoding(Kind::Utf16LittleEndian, bytes.last(bytes.size() % 2).toByteArray());
    if (bytes.startsWith(Utf16BigEndianMark))
        return FileEncoding(Kind::Utf16BigEndian, bytes.last(bytes.size() % 2).toByteArray());
    if (bytes.startsWith(Utf8Mark))
        return FileEncoding(Kind::Utf8WithMark);
    return FileEncoding(Kind::Bytes);
}

QByteArrayView FileEncoding::mark() const
{
    switch (m_kind) {
    case Kind::Utf8WithMark:
        return Utf8Mark;
    case Kind::Utf16LittleEndian:
        return Utf16LittleEndianMark;
    case Kind::Utf16BigEndian:
        return Utf16BigEndianMark;
    case Kind::Bytes:
        break;
    }
    return {};
}

QString FileEncoding::decode(QByteArrayView bytes) const
{
    bytes = bytes.sliced(mark().size());
    bytes.chop(m_tail.size());
    if (!isUtf16())
        return QString::fromLatin1(bytes);
    // Unit by unit rather than through a decoder, which would replace what
    // is no valid UTF-16 and so change the file's foreign bytes.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char* unit = bytes.data() + 2 * i;
        text[i] = QChar(m_kind == Kind::Utf16BigEndian ? qFromBigEndian<char16_t>(unit) : qFromLittleEndian<char16_t>(unit));
    }
    return text;
}

QByteArray FileEncoding::encode(QStringView text) const
{
    QByteArray bytes = mark().toByteArray();
    if (!isUtf16())
        return bytes + text.toLatin1();
    bytes.reserve(bytes.size() + 2 * text.size());
    for (const QChar c : text) {
        const char16_t unit = m_kind == Kind::Utf16BigEndian ? qToBigEndian(c.unicode()) : qToLittleEndian(c.unicode());
        bytes.append(reinterpret_cast<const char*>(&unit), 2);
    }
    return bytes + m_tail;
}

}
