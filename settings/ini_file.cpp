#include "ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace tumblekast {

namespace {

// Nothing when the file is there but cannot be read; no bytes when it is not
// there at all, which includes a link to a file still to be made. (QFile's
// own test for a file takes such a link for a file.)
std::optional<QByteArray> readBytes(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return QByteArray();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// The bytes written so far are on the disk, not only in the system's cache.
bool syncedToDisk(QSaveFile& file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

// Blanks as the INI format knows them: ASCII white space only. A byte such as
// 0xA0, which Latin-1 calls a space, belongs to the name or value it stands in.
bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

QStringView trimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

std::optional<QStringView> sectionName(QStringView line)
{
    line = trimmedBlanks(line);
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    return trimmedBlanks(line.mid(1, close < 0 ? -1 : close - 1));
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The line without the carriage return of its line break.
qsizetype bodyLength(const QString& line)
{
    return line.endsWith(u'\r') ? line.size() - 1 : line.size();
}

}

IniFile::IniFile(QString fileName)
    : m_fileName(std::move(fileName))
{
    const std::optional<QByteArray> bytes = readBytes(m_fileName);
    if (!bytes) {
        m_unreadable = true;
        return;
    }
    m_encoding = FileEncoding::of(*bytes);
    const QString text = m_encoding.decode(*bytes);
    if (text.isEmpty())
        return;
    if (text.contains(u"\r\n"))
        m_addedLineEnd = QStringLiteral("\r");
    m_lines = text.split(u'\n');
    m_endsWithBreak = m_lines.back().isEmpty();
    if (m_endsWithBreak)
        m_lines.removeLast();
}

QString IniFile::value(QStringView section, QStringView key) const
{
    const std::optional<KeyLine> line = findKey(section, key);
    if (!line)
        return {};
    return trimmedBlanks(QStringView(m_lines[line->index]).mid(line->valueStart)).toString();
}

void IniFile::setValue(QStringView section, QStringView key, QStringView value)
{
    if (const std::optional<KeyLine> line = findKey(section, key)) {
        QString& text = m_lines[line->index];
        text.replace(line->valueStart, bodyLength(text) - line->valueStart, value.toString());
        return;
    }
    const QString keyLine = QStringLiteral("%1=%2").arg(key, value) + m_addedLineEnd;
    const std::optional<qsizetype> header = findSection(section);
    const qsizetype point = header ? insertionPoint(*header) : m_lines.size();
    // Lines the file gains end with a line break, even as its last line, and
    // the old last line gets one before them.
    if (point == m_lines.size() && !m_endsWithBreak) {
        if (!m_lines.isEmpty() && !m_lines.back().endsWith(u'\r'))
            m_lines.back().append(m_addedLineEnd);
        m_endsWithBreak = true;
    }
    if (header) {
        m_lines.insert(point, keyLine);
        return;
    }
    m_lines.append(QStringLiteral("[%1]").arg(section) + m_addedLineEnd);
    m_lines.append(keyLine);
}

// QSaveFile refuses to replace a file that the user may not write, even where
// the folder would allow the rename. A full disk may cut the new text short
// at any step before it is on the disk; the temporary file is then dropped,
// for renaming it would put the cut text in place of the whole old one.
bool IniFile::save() const
{
    if (m_unreadable)
        return false;
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = m_encoding.encode(text());
    if (file.write(bytes) != bytes.size() || !syncedToDisk(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString IniFile::text() const
{
    QString text = m_lines.join(u'\n');
    if (m_endsWithBreak && !m_lines.isEmpty())
        text += u'\n';
    return text;
}

std::optional<qsizetype> IniFile::findSection(QStringView section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const std::optional<QStringView> name = sectionName(m_lines[i]);
        if (name && sameName(*name, section))
            return i;
    }
    return std::nullopt;
}

qsizetype IniFile::sectionEnd(qsizetype header) const
{
    qsizetype end = header + 1;
    while (end < m_lines.size() && !sectionName(m_lines[end]))
        ++end;
    return end;
}

std::optional<IniFile::KeyLine> IniFile::findKey(QStringView section, QStringView key) const
{
    const std::optional<qsizetype> header = findSection(section);
    if (!header)
        return std::nullopt;
    const qsizetype end = sectionEnd(*header);
    for (qsizetype i = *header + 1; i < end; ++i) {
        const QString& line = m_lines[i];
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || !sameName(trimmedBlanks(QStringView(line).left(equals)), key))
            continue;
        // The blanks between "=" and the value belong to the line's layout.
        qsizetype valueStart = equals + 1;
        while (valueStart < bodyLength(line) && isBlank(line[valueStart]))
            ++valueStart;
        return KeyLine { i, valueStart };
    }
    return std::nullopt;
}

// A new key goes after the section's last line that is not blank, so that
// blank lines keep separating the sections.
qsizetype IniFile::insertionPoint(qsizetype header) const
{
    qsizetype point = sectionEnd(header);
    while (point > header + 1 && trimmedBlanks(m_lines[point - 1]).isEmpty())
        --point;
    return point;
}

}
