// Feeds arbitrary bytes to the game as its settings file, then has the game
// write its seven values into it. Whatever the file held, nothing may crash
// or hang, the seven values must read back exactly as written, the file must
// keep its encoding, and every other line must still be there, in its order
// and to the byte.
#include "settings.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace tumblekast;

namespace {

constexpr std::array<const char*, 7> KeyNames { "Left", "Top", "Height", "AutoSort", "AnimateDice", "SoundFX", "Music" };

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "settings fuzzer: %s\n", what);
    std::abort();
}

QString settingsFile()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tumblekast-fuzz-XXXXXX"));
    return folder.filePath(QStringLiteral("Tumblekast.ini"));
}

void writeBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot prepare the settings file");
}

QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read the written settings file");
    return file.readAll();
}

// Values to write, taken from the input so that every run writes others:
// negative and extreme positions included.
SettingsValues valuesFrom(const uint8_t* data, size_t size)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    SettingsValues values;
    values.left = static_cast<int32_t>(hash);
    values.top = -static_cast<int32_t>(hash % 5000);
    values.height = static_cast<int32_t>(hash >> 7) % 1000;
    values.autoSort = hash & 1;
    values.animateDice = hash & 2;
    values.soundFX = hash & 4;
    values.music = hash & 8;
    return values;
}

bool sameValues(const SettingsValues& a, const SettingsValues& b)
{
    return a.left == b.left && a.top == b.top && a.height == b.height && a.autoSort == b.autoSort
        && a.animateDice == b.animateDice && a.soundFX == b.soundFX && a.music == b.music;
}

bool isOneOfTheSevenKeys(const QByteArray& line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return false;
    const QByteArray key = line.left(equals).trimmed();
    for (const char* name : KeyNames) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A file's text apart from the byte-order mark in front of it. A file of
// UTF-16 code units, little- or big-endian as its mark shows, is turned into
// UTF-8, so that its lines compare like those of any other file; a last byte
// that makes no whole unit is its tail. The bytes of all other files are
// their text.
struct FileText {
    QByteArray mark;
    QByteArray text;
    QByteArray tail;
};

FileText fileText(const QByteArray& bytes)
{
    const bool littleEndian = bytes.startsWith("\xff\xfe");
    if (littleEndian || bytes.startsWith("\xfe\xff")) {
        QString units;
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const char* unit = bytes.constData() + i;
            units.append(QChar(littleEndian ? qFromLittleEndian<char16_t>(unit) : qFromBigEndian<char16_t>(unit)));
        }
        return { bytes.left(2), units.toUtf8(), bytes.last(bytes.size() % 2) };
    }
    if (bytes.startsWith("\xef\xbb\xbf"))
        return { bytes.left(3), bytes.mid(3), {} };
    return { {}, bytes, {} };
}

// The file's lines without those of the seven keys, wherever they stand.
// Every line feed ends a line; the carriage return of a break is no part of
// the line's text.
QByteArrayList otherLines(const QByteArray& text)
{
    QByteArrayList lines = text.split('\n');
    // What follows the last line feed is a line only if it holds something.
    if (lines.back().isEmpty())
        lines.removeLast();
    QByteArrayList kept;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!isOneOfTheSevenKeys(line))
            kept << line;
    }
    return kept;
}

// The old lines come first, unchanged; all the write may add after them are
// the headers of the game's own two sections.
void checkOtherLinesKept(const QByteArray& before, const QByteArray& after)
{
    const FileText oldText = fileText(before);
    const FileText newText = fileText(after);
    if (newText.mark != oldText.mark || newText.tail != oldText.tail)
        fail("the file's byte-order mark or the half unit at its end changed");
    const QByteArrayList old = otherLines(oldText.text);
    const QByteArrayList now = otherLines(newText.text);
    if (now.size() < old.size() || now.mid(0, old.size()) != old)
        fail("a line that is not one of the game's keys changed");
    for (const QByteArray& added : now.mid(old.size())) {
        if (added != "[Form]" && added != "[Options]")
            fail("the write added a line that is neither a key nor a section of the game");
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString fileName = settingsFile();
    const QByteArray original(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    writeBytes(fileName, original);

    const Settings settings(fileName);
    settings.read();
    const SettingsValues written = valuesFrom(data, size);
    if (!settings.write(written))
        fail("a writable settings file could not be written");
    if (!sameValues(settings.read(), written))
        fail("the seven values did not read back as written");
    checkOtherLinesKept(original, readBytes(fileName));
    return 0;
}
