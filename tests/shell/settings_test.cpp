/*
 * Checks the settings file reader and writer against files built byte by byte, each in a new
 * temporary folder. The reading tests put one line or section through readFrom and compare the
 * result with the defaults, which the written file shows as Left 64, Top 32, Height 450, AutoSort
 * 0, AnimateDice 1, SoundFX 1 and Music 0. The writing tests start from a given file, write the
 * defaults and compare the whole file, so foreign lines, line break styles and byte order marks
 * must all come back. The last test caps the process's file size so the write fails part way, and
 * then expects the old file untouched.
 */
#include "settings.h"
#include "test_doubles.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <limits>

#include <sys/resource.h>

using namespace tumblekast;
using namespace tumblekast::test;

// The settings file as the game reads and writes it, in a folder of its own.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and gives it an empty folder; replacing the pointer destroys the
    // previous QTemporaryDir, which removes that folder and its files.
    void init();

    void readsIntegers_data();
    void readsIntegers();
    void readsBooleans_data();
    void readsBooleans();
    void readsSectionHeaders_data();
    void readsSectionHeaders();
    void missingFileSectionsAndKeysGiveDefaults_data();
    void missingFileSectionsAndKeysGiveDefaults();

    void createsAFileWithTheSevenKeys();
    void writingKeepsEverythingElse_data();
    void writingKeepsEverythingElse();
    void valuesReadBackAsWritten();
    void writingLeavesNoTemporaryFileBehind();
    void byteOrderMarksAreReadAndKept_data();
    void byteOrderMarksAreReadAndKept();
    void aWriteThatFailsPartWayKeepsTheOldFile_data();
    void aWriteThatFailsPartWayKeepsTheOldFile();

private:
    QString fileName() const { return m_folder->filePath(QStringLiteral("Tumblekast.ini")); }
    SettingsValues readFrom(const QByteArray& text);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void SettingsTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

// Writes text as the whole file, then parses it with a new Settings, so the result depends only on
// these bytes.
SettingsValues SettingsTest::readFrom(const QByteArray& text)
{
    writeFile(fileName(), text);
    return Settings(fileName()).read();
}

// Each row puts one line under [Form], so a rejected value shows up as the default, 64 for Left
// and 32 for Top. Accepted values have an optional sign, decimal digits or hexadecimal after 0x,
// 0X, $ or x, and blanks before the value or around the key. Rejected are trailing text, a sign
// before a hex prefix, a prefix with no digits, blanks inside, and decimals outside int.
void SettingsTest::readsIntegers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    QTest::newRow("decimal") << QByteArray("Top=120") << 64 << 120;
    QTest::newRow("negative left") << QByteArray("Left=-2000") << -2000 << 32;
    QTest::newRow("plus sign") << QByteArray("Top=+7") << 64 << 7;
    QTest::newRow("0x hexadecimal") << QByteArray("Top=0x40") << 64 << 64;
    QTest::newRow("0X hexadecimal") << QByteArray("Top=0X4a") << 64 << 74;
    QTest::newRow("$ hexadecimal") << QByteArray("Top=$40") << 64 << 64;
    QTest::newRow("x hexadecimal") << QByteArray("Top=x40") << 64 << 64;
    QTest::newRow("leading blanks") << QByteArray("Top=   0x40") << 64 << 64;
    QTest::newRow("blanks around the key") << QByteArray("  Top  = 12") << 64 << 12;
    QTest::newRow("trailing characters") << QByteArray("Left=100px") << 64 << 32;
    QTest::newRow("no number") << QByteArray("Top=abc") << 64 << 32;
    QTest::newRow("empty value") << QByteArray("Top=") << 64 << 32;
    QTest::newRow("sign before hexadecimal") << QByteArray("Top=-$10") << 64 << 32;
    QTest::newRow("prefix without digits") << QByteArray("Top=0x") << 64 << 32;
    QTest::newRow("blank inside") << QByteArray("Top=1 2") << 64 << 32;
    QTest::newRow("largest decimal") << QByteArray("Top=2147483647") << 64 << std::numeric_limits<int>::max();
    QTest::newRow("smallest decimal") << QByteArray("Top=-2147483648") << 64 << std::numeric_limits<int>::min();
    // The int limits themselves are read exactly, but one past either end gives the default
    // instead of wrapping.
    QTest::newRow("decimal above range") << QByteArray("Top=2147483648") << 64 << 32;
    QTest::newRow("decimal below range") << QByteArray("Top=-2147483649") << 64 << 32;
    // Hexadecimal fills 32 bits and is then taken as an int, so $FFFFFFFF reads as -1, while a
    // ninth digit, as in $100000000, is rejected.
    QTest::newRow("hexadecimal fills 32 bits") << QByteArray("Top=$FFFFFFFF") << 64 << -1;
    // A value of 5 comes out only if the carriage return before the break is stripped, since a
    // kept one would count as trailing text.
    QTest::newRow("one windows line break among others") << QByteArray("Left=5\r\nTop=7") << 5 << 7;
    QTest::newRow("hexadecimal above 32 bits") << QByteArray("Top=$100000000") << 64 << 32;
}

void SettingsTest::readsIntegers()
{
    QFETCH(QByteArray, line);
    QFETCH(int, left);
    QFETCH(int, top);

    // Height is never set by any row, so it must stay at 450 whatever the line does.
    const SettingsValues values = readFrom("[Form]\n" + line + "\n");

    QCOMPARE(values.left, left);
    QCOMPARE(values.top, top);
    QCOMPARE(values.height, 450);
}

// Booleans are read as integers: zero is false and any other accepted number is true, so 0x0 is
// false. A value that is not a number leaves the default, which is false, true, true, false in the
// column's order.
void SettingsTest::readsBooleans_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QList<bool>>("expected"); // AutoSort, AnimateDice, SoundFX, Music

    QTest::newRow("zero and one") << QByteArray("AutoSort=1\nAnimateDice=0\nSoundFX=0\nMusic=1")
                                  << QList<bool> { true, false, false, true };
    QTest::newRow("any other number is true") << QByteArray("AutoSort=2\nSoundFX=7\nMusic=-1")
                                              << QList<bool> { true, true, true, true };
    QTest::newRow("words give the defaults") << QByteArray("AutoSort=true\nAnimateDice=no\nSoundFX=off\nMusic=yes")
                                             << QList<bool> { false, true, true, false };
    QTest::newRow("hexadecimal zero") << QByteArray("AnimateDice=0x0") << QList<bool> { false, false, true, false };
}

void SettingsTest::readsBooleans()
{
    QFETCH(QByteArray, options);
    QFETCH(QList<bool>, expected);

    const SettingsValues values = readFrom("[Options]\n" + options + "\n");

    // The parentheses keep the commas of the braced list from splitting the macro's arguments.
    QCOMPARE((QList<bool> { values.autoSort, values.animateDice, values.soundFX, values.music }), expected);
}

// A header is the line's text from "[" to the first "]", or to the line's
// end when it has none.
void SettingsTest::readsSectionHeaders_data()
{
    // A row reads 5 only when the header names Form after trimming blanks; Formation, or a line
    // with no opening bracket, leaves Left at 64.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("left");
    QTest::newRow("plain") << QByteArray("[Form]") << 5;
    QTest::newRow("no closing bracket") << QByteArray("[Form") << 5;
    QTest::newRow("blanks around and inside") << QByteArray("  [ Form ]  ") << 5;
    QTest::newRow("text after the bracket") << QByteArray("[Form] the window") << 5;
    QTest::newRow("a longer name") << QByteArray("[Formation]") << 64;
    QTest::newRow("no opening bracket") << QByteArray("Form]") << 64;
}

void SettingsTest::readsSectionHeaders()
{
    QFETCH(QByteArray, header);
    QFETCH(int, left);

    QCOMPARE(readFrom(header + "\nLeft=5\n").left, left);
}

// Every row must leave all seven values at their defaults. The no-break space row shows that this
// byte is not trimmed like a blank, so the key is not Left. The last row shows that a key counts
// only under its own section.
void SettingsTest::missingFileSectionsAndKeysGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("fileExists");

    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("other sections only") << QByteArray("[Other]\nLeft=5\nAutoSort=1\n") << true;
    QTest::newRow("keys outside any section") << QByteArray("Left=5\nTop=6\n[Form]\n") << true;
    QTest::newRow("a Latin-1 no-break space in the key") << QByteArray("[Form]\nLeft\xa0=5\n") << true;
    QTest::newRow("keys in the other section") << QByteArray("[Options]\nLeft=5\n[Form]\nAutoSort=1\n") << true;
}

void SettingsTest::missingFileSectionsAndKeysGiveDefaults()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, fileExists);
    // In the no-file row nothing is written, so Settings must cope with a path that does not
    // exist.
    if (fileExists)
        writeFile(fileName(), text);

    const SettingsValues values = Settings(fileName()).read();

    // A default-built SettingsValues is the reference, so these checks follow any change to the
    // defaults.
    const SettingsValues defaults;
    QCOMPARE(values.left, defaults.left);
    QCOMPARE(values.top, defaults.top);
    QCOMPARE(values.height, defaults.height);
    QCOMPARE(values.autoSort, defaults.autoSort);
    QCOMPARE(values.animateDice, defaults.animateDice);
    QCOMPARE(values.soundFX, defaults.soundFX);
    QCOMPARE(values.music, defaults.music);
}

// With no file present, the write creates both sections in a fixed order, with each key as
// Name=value and booleans as 0 or 1; the later writing tests expect these same lines where they
// append.
void SettingsTest::createsAFileWithTheSevenKeys()
{
    QVERIFY(Settings(fileName()).write(SettingsValues {}));

    QCOMPARE(readFile(fileName()),
        QByteArray("[Form]\nLeft=64\nTop=32\nHeight=450\n"
                   "[Options]\nAutoSort=0\nAnimateDice=1\nSoundFX=1\nMusic=0\n"));
}

// A key that is present is rewritten in place, keeping its spacing around '='. A key its section
// lacks goes at the end of that section, and a section the file lacks goes at the end of the file.
void SettingsTest::writingKeepsEverythingElse_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    const QByteArray options = "[Options]\nAutoSort=0\nAnimateDice=1\nSoundFX=1\nMusic=0\n";
    // A line starting with ';' stays, but a ';' after a value is part of the value, so 'Top=5 ;
    // not a comment' is replaced whole. Left in [Mine], Width and Extra stay, and Height goes into
    // [Form] ahead of the blank line that ends it.
    QTest::newRow("foreign sections, keys and comments")
        << QByteArray("; kept\n[Mine]\nLeft=1\n\n[Form]\nWidth=999\nTop=5 ; not a comment\nLeft = 3\n\n"
                      "[Options]\nMusic=1\nExtra=x=y\n[Last]\nA=b\n")
        << QByteArray("; kept\n[Mine]\nLeft=1\n\n[Form]\nWidth=999\nTop=32\nLeft = 64\nHeight=450\n\n"
                      "[Options]\nMusic=0\nExtra=x=y\nAutoSort=0\nAnimateDice=1\nSoundFX=1\n[Last]\nA=b\n");
    // Sections and keys match in any case, and each line keeps the spelling the file already had.
    QTest::newRow("names in another case") << QByteArray("[form]\nleft=1\nTOP=2\nheight=3\n[OPTIONS]\nautosort=1\nanimatedice=0\nsoundfx=0\nmusic=1\n")
                                           << QByteArray("[form]\nleft=64\nTOP=32\nheight=450\n[OPTIONS]\nautosort=0\nanimatedice=1\nsoundfx=1\nmusic=0\n");
    // Only the first of two equal keys is rewritten; the second stays as it was.
    QTest::newRow("first of two equal keys") << QByteArray("[Form]\nLeft=1\nLeft=2\nTop=32\nHeight=450\n" + options)
                                             << QByteArray("[Form]\nLeft=64\nLeft=2\nTop=32\nHeight=450\n" + options);
    QTest::newRow("windows line breaks") << QByteArray("[Form]\r\nLeft=1\r\n[Other]\r\nA=b\r\n")
                                         << QByteArray("[Form]\r\nLeft=64\r\nTop=32\r\nHeight=450\r\n[Other]\r\nA=b\r\n"
                                                       "[Options]\r\nAutoSort=0\r\nAnimateDice=1\r\nSoundFX=1\r\nMusic=0\r\n");
    // Each replaced line keeps its own break. In this mixed file the added lines get \r\n, and so
    // does the last line, which had no break.
    QTest::newRow("line breaks of both kinds")
        << QByteArray("[Form]\nLeft=1\r\nTop=2\n[Options]\r\nMusic=1")
        << QByteArray("[Form]\nLeft=64\r\nTop=32\nHeight=450\r\n[Options]\r\nMusic=0\r\nAutoSort=0\r\n"
                      "AnimateDice=1\r\nSoundFX=1\r\n");
    QTest::newRow("windows line breaks, none at the end") << QByteArray("[Other]\r\nA=b")
        << QByteArray("[Other]\r\nA=b\r\n[Form]\r\nLeft=64\r\nTop=32\r\nHeight=450\r\n[Options]\r\nAutoSort=0\r\n"
                      "AnimateDice=1\r\nSoundFX=1\r\nMusic=0\r\n");
    // A last line without a break gets one before the new sections are added after it.
    QTest::newRow("no line break at the end") << QByteArray("[Other]\nA=b")
                                              << QByteArray("[Other]\nA=b\n[Form]\nLeft=64\nTop=32\nHeight=450\n" + options);
    // Bytes the write does not touch come back unchanged, whatever encoding they are in.
    QTest::newRow("bytes of other encodings") << QByteArray("[\xc3\x84rger]\nK\xe9y=\xff\n")
                                              << QByteArray("[\xc3\x84rger]\nK\xe9y=\xff\n[Form]\nLeft=64\nTop=32\nHeight=450\n" + options);
}

void SettingsTest::writingKeepsEverythingElse()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    writeFile(fileName(), before);

    QVERIFY(Settings(fileName()).write(SettingsValues {}));

    QCOMPARE(readFile(fileName()), after);
}

void SettingsTest::valuesReadBackAsWritten()
{
    // The old file holds a hexadecimal Left and a Top that is not a number; both are rewritten as
    // plain decimals, negatives included, and the reader takes back exactly what the writer wrote.
    const SettingsValues written { .left = -2000, .top = -5, .height = 634, .autoSort = true, .animateDice = false, .soundFX = false, .music = true };
    writeFile(fileName(), "[Form]\nLeft=0x10\nTop=abc\n");

    QVERIFY(Settings(fileName()).write(written));
    const SettingsValues read = Settings(fileName()).read();

    QCOMPARE(read.left, written.left);
    QCOMPARE(read.top, written.top);
    QCOMPARE(read.height, written.height);
    QCOMPARE(read.autoSort, written.autoSort);
    QCOMPARE(read.animateDice, written.animateDice);
    QCOMPARE(read.soundFX, written.soundFX);
    QCOMPARE(read.music, written.music);
    QVERIFY(readFile(fileName()).contains("Left=-2000\nTop=-5\nHeight=634\n"));
}

// QDir::Hidden is included so that a dot-named temporary file left beside the settings would also
// fail the comparison.
void SettingsTest::writingLeavesNoTemporaryFileBehind()
{
    writeFile(fileName(), "[Other]\nA=b\n");

    QVERIFY(Settings(fileName()).write(SettingsValues {}));

    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("Tumblekast.ini") });
}

namespace {

// Text as UTF-16 code units in the given byte order, unpaired surrogates and
// all.
QByteArray utf16(QStringView units, QSysInfo::Endian order = QSysInfo::LittleEndian)
{
    QByteArray bytes;
    for (const QChar unit : units) {
        // cell() is the low byte and row() the high byte, so U+03A9 becomes A9 03 in little-endian
        // order and 03 A9 in big-endian.
        const char low = char(unit.cell());
        const char high = char(unit.row());
        if (order == QSysInfo::LittleEndian)
            bytes.append(low).append(high);
        else
            bytes.append(high).append(low);
    }
    return bytes;
}

}

// The file is read through a leading mark and written back with the same mark, encoding and byte
// order, and the added lines use that encoding too. The UTF-8 mark alone has no line break to
// follow, so its added lines end in \n.
void SettingsTest::byteOrderMarksAreReadAndKept_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("left");
    QTest::addColumn<QByteArray>("after");

    const QByteArray utf8Mark = "\xef\xbb\xbf";
    const QByteArray options = "[Options]\r\nAutoSort=0\r\nAnimateDice=1\r\nSoundFX=1\r\nMusic=0\r\n";
    QTest::newRow("UTF-8 mark before the first section")
        << utf8Mark + "[Form]\r\nLeft=100\r\n[Other]\r\nA=\xc3\xa9\r\n" << 100
        << utf8Mark + "[Form]\r\nLeft=64\r\nTop=32\r\nHeight=450\r\n[Other]\r\nA=\xc3\xa9\r\n" + options;
    QTest::newRow("UTF-8 mark alone") << utf8Mark << 64
                                      << utf8Mark + "[Form]\nLeft=64\nTop=32\nHeight=450\n[Options]\nAutoSort=0\nAnimateDice=1\nSoundFX=1\nMusic=0\n";
    // The Windows profile functions read UTF-16 in either byte order, as its
    // mark shows.
    for (const QSysInfo::Endian order : { QSysInfo::LittleEndian, QSysInfo::BigEndian }) {
        const char* name = order == QSysInfo::LittleEndian ? "little-endian" : "big-endian";
        const auto encoded = [order](const QString& text) { return utf16(text, order); };
        // The mark is U+FEFF encoded like the rest, so its two bytes give the file's byte order.
        const QByteArray mark = encoded(QStringLiteral("\uFEFF"));
        // A Greek letter, and a surrogate without its partner: the file's own
        // units, whether they make sense or not, come back as they were.
        const QString foreign = QStringLiteral("A=\u03A9") + QChar(0xD83D) + QStringLiteral("\r\n");
        QTest::addRow("UTF-16 %s", name)
            << mark + encoded(QStringLiteral("[Form]\r\nLeft=100\r\n[Other]\r\n") + foreign) << 100
            << mark + encoded(QStringLiteral("[Form]\r\nLeft=64\r\nTop=32\r\nHeight=450\r\n[Other]\r\n") + foreign + QLatin1String(options));
        // Half a code unit at the end stays there, after the lines the game adds.
        QTest::addRow("UTF-16 %s with an odd number of bytes", name)
            << mark + encoded(QStringLiteral("[Form]\nLeft=100\n")) + "!" << 100
            << mark + encoded(QStringLiteral("[Form]\nLeft=64\nTop=32\nHeight=450\n[Options]\nAutoSort=0\nAnimateDice=1\nSoundFX=1\nMusic=0\n")) + "!";
    }
}

// Left must be read through the mark, and writing the defaults must leave the mark and the
// encoding in place.
void SettingsTest::byteOrderMarksAreReadAndKept()
{
    QFETCH(QByteArray, before);
    QFETCH(int, left);
    QFETCH(QByteArray, after);

    QCOMPARE(readFrom(before).left, left);
    QVERIFY(Settings(fileName()).write(SettingsValues {}));

    QCOMPARE(readFile(fileName()), after);
}

// The system refuses to let a file grow past the size limit of the process,
// as a full disk refuses to let it grow at all: the write stops part way, at
// whichever step of writing, flushing and syncing meets the limit first.
void SettingsTest::aWriteThatFailsPartWayKeepsTheOldFile_data()
{
    // room is the file size limit in bytes during the write, and each row's is below what the new
    // file needs. Room 0 and 20 fail early, and 30000 fails with only part of a file that is
    // larger than that.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("room");

    const QByteArray small = "[Form]\nLeft=100\nTop=50\nHeight=500\n[Other]\nA=b\n";
    QTest::newRow("no room at all") << small << 0;
    QTest::newRow("cut mid-line") << small << 20;
    // Rewritten, this file takes 98 bytes: the 99 before, less one because Left=100 becomes
    // Left=64. A 97-byte limit therefore stops the write at its last byte.
    QTest::newRow("one byte short") << small + "[Options]\nAutoSort=0\nAnimateDice=1\nSoundFX=1\nMusic=0\n" << 97;
    QTest::newRow("larger than the write buffer") << small + "[Big]\n" + QByteArray(40000, 'x') + "\n" << 30000;
    // The two bytes before the text are the little-endian mark, and the 46 characters take two
    // bytes each, so 41 bytes ends the write part way through a unit.
    QTest::newRow("UTF-16") << "\xff\xfe" + utf16(QString::fromLatin1(small)) << 41;
}

void SettingsTest::aWriteThatFailsPartWayKeepsTheOldFile()
{
    QFETCH(QByteArray, before);
    QFETCH(int, room);
    writeFile(fileName(), before);

    rlimit old {};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    rlimit limited = old;
    // Only the soft limit changes; the hard limit is kept, so the process can raise the limit back
    // without privileges.
    limited.rlim_cur = rlim_t(room);
    // Past the limit the system would stop the program with a signal
    // instead of failing the write.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    const bool written = Settings(fileName()).write(SettingsValues {});
    // The limit and the handler are restored before the checks below, since a failed QVERIFY
    // returns at once and would leave the cap in place for the rest of the run.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // The write must report failure, leave the file exactly as it was, and leave no partly written
    // temporary file beside it.
    QVERIFY(!written);
    QCOMPARE(readFile(fileName()), before);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("Tumblekast.ini") });
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
