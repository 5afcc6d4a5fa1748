#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <utility>

namespace tumblekast {

// How a settings file's bytes become text and back, so that whatever an
// editor wrote is written back in the same encoding, byte for byte where the
// game changed nothing.
//
// A file that starts with a UTF-16 byte-order mark, little-endian as the
// Windows profile functions and Notepad write it or big-endian, is taken as
// UTF-16 code units in that order, unpaired surrogates and all; a last byte
// that makes no whole unit stays out of the text and is written back at the
// end. Any other file is
// taken byte for byte as Latin-1 characters, so that bytes of any encoding
// come back unchanged; a UTF-8 byte-order mark in front of it stays out of
// the text but is written back in front of it.
class FileEncoding {
public:
    // Plain bytes, for a file that has none yet.
    FileEncoding() = default;

    // Recognises the encoding by the file's first bytes.
    static FileEncoding of(QByteArrayView bytes);

    QString decode(QByteArrayView bytes) const;
    QByteArray encode(QStringView text) const;

private:
    enum class Kind {
        Bytes,
        Utf8WithMark,
        Utf16LittleEndian,
        Utf16BigEndian,
    };

    explicit FileEncoding(Kind kind, QByteArray tail = {})
        : m_kind(kind)
        , m_tail(std::move(tail))
    {
    }

    QByteArrayView mark() const;
    bool isUtf16() const { return m_kind == Kind::Utf16LittleEndian || m_kind == Kind::Utf16BigEndian; }

    Kind m_kind = Kind::Bytes;
    QByteArray m_tail;
};

}
