#include "probe_runner.h"
#include "test_doubles.h"
#include "version.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace tumblekast::test;

// A settings file the program may not change, or not read, or that finds
// the disk full: at the end the error box names it and the file stays as it
// was.
//
// The start and end run in a helper program copied into a folder of the
// test's own. The superuser may write any file whatever its mode, so when the
// test runs as root the helper runs as the unprivileged user "nobody".
class ReadOnlySettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programEndsWithTheErrorBoxWhenTheFileCannotBeWritten_data();
    void programEndsWithTheErrorBoxWhenTheFileCannotBeWritten();
    void settingsThatAreNoFileGiveDefaultsAndNeverACrash_data();
    void settingsThatAreNoFileGiveDefaultsAndNeverACrash();
    void programEndsWithTheErrorBoxWhenTheDiskIsFull_data();
    void programEndsWithTheErrorBoxWhenTheDiskIsFull();

private:
    // "nobody", as whom the helper runs when the test runs as root.
    static constexpr uid_t ProbeUser = 65534;

    ProbeRunner m_probes;
    bool m_asRoot = false;
};

void ReadOnlySettingsTest::initTestCase()
{
    m_asRoot = geteuid() == 0;
    if (m_asRoot && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("running as root without setpriv: no way to drop the superuser's rights");
}

void ReadOnlySettingsTest::programEndsWithTheErrorBoxWhenTheFileCannotBeWritten_data()
{
    QTest::addColumn<QFile::Permissions>("fileMode");
    QTest::addColumn<QFile::Permissions>("folderMode");
    QTest::addColumn<bool>("anotherUsersFile");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("writable");

    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions writeOnly = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const QFile::Permissions readWrite = readOnly | writeOnly;
    const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

    // The folder would allow the file to be replaced, but the file is read-only.
    QTest::newRow("read-only file") << readOnly << (readWrite | enter) << false << true << false;
    QTest::newRow("read-only folder") << readWrite << (readOnly | enter) << false << true << false;
    // Files whose lines the program cannot know: writing its seven keys in
    // place of them would lose the rest.
    QTest::newRow("file its owner may write but not read") << QFile::Permissions(QFile::WriteOwner) << (readWrite | enter) << false << false << false;
    QTest::newRow("another user's file that others may write but not read")
        << (QFile::ReadOwner | writeOnly) << (readWrite | enter) << true << false << false;
    // The same helper, allowed to write, shows that the others fail for the
    // right reason.
    QTest::newRow("writable file and folder") << readWrite << (readWrite | enter) << false << true << true;
}

void ReadOnlySettingsTest::programEndsWithTheErrorBoxWhenTheFileCannotBeWritten()
{
    QFETCH(QFile::Permissions, fileMode);
    QFETCH(QFile::Permissions, folderMode);
    QFETCH(bool, anotherUsersFile);
    QFETCH(bool, readable);
    QFETCH(bool, writable);
    if (anotherUsersFile && !m_asRoot)
        QSKIP("only the superuser can give the settings file to another user than the program's");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString probe = folder.filePath(QStringLiteral("settings_probe"));
    const QString settings = folder.filePath(QStringLiteral("Tumblekast.ini"));
    QVERIFY(QFile::copy(QStringLiteral(SETTINGS_PROBE), probe));
    const QByteArray before = "[Form]\nLeft=100\nHeight=500\n[Options]\nMusic=1\n[Other]\nA=b\n";
    writeFile(settings, before);
    if (m_asRoot && !anotherUsersFile)
        QVERIFY(chown(qPrintable(settings), ProbeUser, ProbeUser) == 0);
    QVERIFY(QFile::setPermissions(settings, fileMode));
    QVERIFY(QFile::setPermissions(folder.path(), folderMode));

    const QString output = m_probes.run(probe);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner);

    const QString loaded = readable ? QStringLiteral("left 100, height 500, music 1") : QStringLiteral("left 64, height 450, music 0");
    QVERIFY2(output.startsWith(QStringLiteral("Loaded: %1\n").arg(loaded)), qPrintable(output));
    const QString errorBox = QStringLiteral("Error %1: Unable to write to %2.\n").arg(QLatin1String(tumblekast::ApplicationTitle), settings);
    QCOMPARE(output.contains(errorBox), !writable);
    QCOMPARE(readFile(settings) == before, !writable);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// Something else stands where the settings file belongs. The window opens with
// the defaults, the program ends normally, and what was there stays there; a
// link leads the settings to its target when that can be made.
void ReadOnlySettingsTest::settingsThatAreNoFileGiveDefaultsAndNeverACrash_data()
{
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<bool>("writtenThroughLink");

    QTest::newRow("a folder") << QString() << false;
    QTest::newRow("a link to a file still to be made") << QStringLiteral("elsewhere.ini") << true;
    QTest::newRow("a link into a missing folder") << QStringLiteral("gone/elsewhere.ini") << false;
}

void ReadOnlySettingsTest::settingsThatAreNoFileGiveDefaultsAndNeverACrash()
{
    QFETCH(QString, linkTarget);
    QFETCH(bool, writtenThroughLink);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The program may run as "nobody", who must be able to write here.
    QVERIFY(QFile::setPermissions(folder.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    const QString probe = folder.filePath(QStringLiteral("settings_probe"));
    const QString settings = folder.filePath(QStringLiteral("Tumblekast.ini"));
    QVERIFY(QFile::copy(QStringLiteral(SETTINGS_PROBE), probe));
    if (linkTarget.isEmpty())
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Tumblekast.ini")));
    else
        QVERIFY(QFile::link(linkTarget, settings));

    const QString output = m_probes.run(probe);

    QVERIFY2(output.startsWith(QStringLiteral("Loaded: left 64, height 450, music 0\n")), qPrintable(output));
    const QString errorBox = QStringLiteral("Error %1: Unable to write to %2.\n").arg(QLatin1String(tumblekast::ApplicationTitle), settings);
    QCOMPARE(output.contains(errorBox), !writtenThroughLink);
    const QFileInfo standing(settings);
    QCOMPARE(standing.isDir(), linkTarget.isEmpty());
    QCOMPARE(standing.isSymLink(), !linkTarget.isEmpty());
    QCOMPARE(readFile(folder.filePath(linkTarget)).startsWith("[Form]\nLeft=64\n"), writtenThroughLink);
}

namespace {

// A small memory-backed file system, mounted for as long as the object
// lives.
class SmallDisk {
public:
    explicit SmallDisk(const QString& path)
        : m_path(path.toLocal8Bit())
    {
        m_mounted = mount("tmpfs", m_path.constData(), "tmpfs", 0, "size=256k,mode=0777") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(m_path.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

// Takes every byte the disk has left.
void fillUp(const QString& fileName)
{
    QFile filler(fileName);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) { }
    while (filler.write("f", 1) == 1) { }
}

}

void ReadOnlySettingsTest::programEndsWithTheErrorBoxWhenTheDiskIsFull_data()
{
    QTest::addColumn<QByteArray>("before");

    const QByteArray small = "[Form]\nLeft=100\nHeight=500\n[Options]\nMusic=1\n[Other]\nA=b\n";
    // A text smaller than the write buffer reaches the disk only when the
    // buffer is flushed; a larger one already on the first write.
    QTest::newRow("smaller than the write buffer") << small;
    QTest::newRow("larger than the write buffer") << small + "[Big]\n" + QByteArray(20000, 'x') + "\n";
}

// The settings file is a link to a file on a full disk of its own.
void ReadOnlySettingsTest::programEndsWithTheErrorBoxWhenTheDiskIsFull()
{
    QFETCH(QByteArray, before);
    if (!m_asRoot)
        QSKIP("only the superuser can mount the full disk; the settings test fails the writes by a file size limit instead");
    QTemporaryDir folder;
    QTemporaryDir diskFolder;
    QVERIFY(folder.isValid() && diskFolder.isValid());
    const SmallDisk disk(diskFolder.path());
    if (!disk.mounted())
        QSKIP("the system refused to mount a small tmpfs for the full disk");
    const QString probe = folder.filePath(QStringLiteral("settings_probe"));
    const QString settings = folder.filePath(QStringLiteral("Tumblekast.ini"));
    const QString target = diskFolder.filePath(QStringLiteral("Tumblekast.ini"));
    QVERIFY(QFile::copy(QStringLiteral(SETTINGS_PROBE), probe));
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    writeFile(target, before);
    QVERIFY(chown(qPrintable(target), ProbeUser, ProbeUser) == 0);
    QVERIFY(QFile::link(target, settings));
    fillUp(diskFolder.filePath(QStringLiteral("filler")));

    const QString output = m_probes.run(probe);

    QVERIFY2(output.startsWith(QStringLiteral("Loaded: left 100, height 500, music 1\n")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("Error %1: Unable to write to %2.\n").arg(QLatin1String(tumblekast::ApplicationTitle), settings)), qPrintable(output));
    QCOMPARE(readFile(target), before);
    // The temporary file is gone again.
    QCOMPARE(QDir(diskFolder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

QTEST_GUILESS_MAIN(ReadOnlySettingsTest)
#include "read_only_settings_test.moc"
