#include "test_doubles.h"
#include "version.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace tumblekast::test;

// A settings file the program may not change: the window still loads from
// it, and at the end the error box names it and the file stays as it was.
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

private:
    QString runProbe(const QString& probe);
    bool m_asRoot = false;
};

void ReadOnlySettingsTest::initTestCase()
{
    m_asRoot = geteuid() == 0;
    if (m_asRoot && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("running as root without setpriv: no way to drop the superuser's rights");
}

QString ReadOnlySettingsTest::runProbe(const QString& probe)
{
    QProcess process;
    if (m_asRoot)
        process.start(QStringLiteral("setpriv"), { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"), probe });
    else
        process.start(probe);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        qWarning() << "probe failed:" << process.readAllStandardError();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void ReadOnlySettingsTest::programEndsWithTheErrorBoxWhenTheFileCannotBeWritten_data()
{
    QTest::addColumn<QFile::Permissions>("fileMode");
    QTest::addColumn<QFile::Permissions>("folderMode");
    QTest::addColumn<bool>("writable");

    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions readWrite = readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

    // The folder would allow the file to be replaced, but the file is read-only.
    QTest::newRow("read-only file") << readOnly << (readWrite | enter) << false;
    QTest::newRow("read-only folder") << readWrite << (readOnly | enter) << false;
    // The same helper, allowed to write, shows that the others fail for the
    // right reason.
    QTest::newRow("writable file and folder") << readWrite << (readWrite | enter) << true;
}

void ReadOnlySettingsTest::programEndsWithTheErrorBoxWhenTheFileCannotBeWritten()
{
    QFETCH(QFile::Permissions, fileMode);
    QFETCH(QFile::Permissions, folderMode);
    QFETCH(bool, writable);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString probe = folder.filePath(QStringLiteral("settings_probe"));
    const QString settings = folder.filePath(QStringLiteral("Tumblekast.ini"));
    QVERIFY(QFile::copy(QStringLiteral(SETTINGS_PROBE), probe));
    const QByteArray before = "[Form]\nLeft=100\nHeight=500\n[Options]\nMusic=1\n[Other]\nA=b\n";
    writeFile(settings, before);
    QVERIFY(QFile::setPermissions(settings, fileMode));
    QVERIFY(QFile::setPermissions(folder.path(), folderMode));

    const QString output = runProbe(probe);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(output.startsWith(QStringLiteral("Loaded: left 100, height 500, music 1\n")), qPrintable(output));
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

    const QString output = runProbe(probe);

    QVERIFY2(output.startsWith(QStringLiteral("Loaded: left 64, height 450, music 0\n")), qPrintable(output));
    const QString errorBox = QStringLiteral("Error %1: Unable to write to %2.\n").arg(QLatin1String(tumblekast::ApplicationTitle), settings);
    QCOMPARE(output.contains(errorBox), !writtenThroughLink);
    const QFileInfo standing(settings);
    QCOMPARE(standing.isDir(), linkTarget.isEmpty());
    QCOMPARE(standing.isSymLink(), !linkTarget.isEmpty());
    QCOMPARE(readFile(folder.filePath(linkTarget)).startsWith("[Form]\nLeft=64\n"), writtenThroughLink);
}

QTEST_GUILESS_MAIN(ReadOnlySettingsTest)
#include "read_only_settings_test.moc"
