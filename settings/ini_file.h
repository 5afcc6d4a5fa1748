#pragma once

#include "file_encoding.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tumblekast {

// A text file of "[section]" lines, each followed by "key=value" lines.
// It is read whole when made and written whole by `save`; a value that is
// set replaces only the text after the "=" of its line, so every other line
// stays exactly as it was. Names of sections and keys match without regard
// to case, and the first of two equal names wins. Every line feed ends a
// line, whether a carriage return stands before it or not, so files whose
// editors mixed the two kinds of line break read like any other. The file's
// encoding is kept as well (see `FileEncoding`).
class IniFile {
public:
    // A file that is missing gives an empty one, and so does a file that is
    // there but cannot be read; such a file is never written, as writing it
    // would lose what it holds.
    explicit IniFile(QString fileName);

    const QString& fileName() const { return m_fileName; }

    // The value without the blanks around it; empty when the section or the
    // key is missing.
    QString value(QStringView section, QStringView key) const;
    // Replaces the key's value; a missing key is added at the end of its
    // section, a missing section at the end of the file.
    void setValue(QStringView section, QStringView key, QStringView value);

    // Writes the file through a temporary file beside it, so that it always
    // holds either its old or its new text. False when the file could not be
    // read, when it or its folder cannot be written, and when any part of the
    // new text fails to reach the disk; the file is then left as it was.
    bool save() const;

private:
    struct KeyLine {
        qsizetype index;
        qsizetype valueStart;
    };

    std::optional<qsizetype> findSection(QStringView section) const;
    // One past the last line of the section whose header is at `header`.
    qsizetype sectionEnd(qsizetype header) const;
    std::optional<KeyLine> findKey(QStringView section, QStringView key) const;
    qsizetype insertionPoint(qsizetype header) const;
    QString text() const;

    QString m_fileName;
    bool m_unreadable = false;
    FileEncoding m_encoding;
    QStringList m_lines;
    // Each line keeps the carriage return of its break, if it had one; lines
    // the file gains get the file's own kind of break.
    QString m_addedLineEnd;
    bool m_endsWithBreak = true;
};

}
