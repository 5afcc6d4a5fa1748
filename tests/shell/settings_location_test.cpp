/*
 * Checks where the game writes its settings by copying the settings helper into a built tree,
 * running it through ProbeRunner, and comparing the tree's files before and after the run. Each
 * data row sets whether the helper is told the program folder as its install folder, whether that
 * folder is writable, a settings file left from before, how HOME and XDG_CONFIG_HOME are set, and
 * either the one file expected to appear or the path the error box must name. The test function
 * builds the tree, opens its permissions, closes what the row asks, runs the helper, restores the
 * permissions, then checks the output and the files.
 */
#include "probe_runner.h"
#include "test_doubles.h"
#include "version.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tumblekast::test;

// Where the settings go: beside the program wherever that can work, else in
// the player's config folder. Each case builds a folder with the program in
// it, a home and a config folder, runs the program's start and end as an
// unprivileged user, and then looks at every file in the folder, so that a
// file in the wrong place, or one too many, shows.
class SettingsLocationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsGoWhereThePlayerCanKeepThem_data();
    void settingsGoWhereThePlayerCanKeepThem();

private:
    // Runs the helper with the given arguments and environment and returns what it printed; canRun
    // gives the reason it cannot, and initTestCase then skips every case.
    ProbeRunner m_probes;
};

namespace {

// Read, write and search for owner, group and others, so the helper's user can use any entry the
// row does not close afterwards.
const QFile::Permissions Everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
// Every write bit off but read and search kept, so the helper can still reach and run what is
// inside the folder.
const QFile::Permissions NobodyWrites = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
    | QFile::ReadOther | QFile::ExeOther;
const QFile::Permissions PlayerAlone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
    | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// Holds Left=100, so a run that reads this file reports "left 100" instead of 64.
const QByteArray KeptSettings = "[Form]\nLeft=100\n";

enum class Config {
    // HOME is set and XDG_CONFIG_HOME is not.
    InHome,
    // XDG_CONFIG_HOME names a folder still to be made.
    FromXdg,
    // XDG_CONFIG_HOME names a folder the player may not write.
    Unwritable,
    // XDG_CONFIG_HOME names a file.
    IsAFile,
    // Neither HOME nor XDG_CONFIG_HOME is set.
    NoHome,
};

// Lists files only, hidden ones included, relative to root and sorted, so two listings compare as
// plain lists; an empty folder the game makes does not appear.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

}

// Lets Config serve as a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(Config)

void SettingsLocationTest::initTestCase()
{
    QString why;
    if (!m_probes.canRun(why))
        QSKIP(qPrintable(why));
}

void SettingsLocationTest::settingsGoWhereThePlayerCanKeepThem_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("writableFolder");
    QTest::addColumn<QString>("keptIn");
    QTest::addColumn<Config>("config");
    QTest::addColumn<QString>("expectedFile");
    QTest::addColumn<QString>("errorNames");

    // The three places a settings file can go, relative to the temporary root.
    const QString beside = QStringLiteral("program/Tumblekast.ini");
    const QString inHome = QStringLiteral("home/.config/tumblekast/Tumblekast.ini");
    const QString fromXdg = QStringLiteral("config/tumblekast/Tumblekast.ini");

    QTest::newRow("a file beside an installed program") << true << true << beside << Config::InHome << beside << QString();
    QTest::newRow("a writable folder the program is not installed in") << false << true << QString() << Config::InHome << beside << QString();
    // Installed with nothing kept, the file goes to the home config folder even though the program
    // folder is writable; only the uninstalled row gets it beside the program.
    QTest::newRow("the install folder, writable") << true << true << QString() << Config::InHome << inHome << QString();
    QTest::newRow("the install folder, read-only") << true << false << QString() << Config::InHome << inHome << QString();
    QTest::newRow("a read-only folder elsewhere") << false << false << QString() << Config::FromXdg << fromXdg << QString();
    QTest::newRow("the player's file from an earlier run") << true << false << inHome << Config::InHome << inHome << QString();
    // Rows with no expected file expect no new file anywhere and an error box naming the XDG path.
    QTest::newRow("an unwritable config folder") << true << false << QString() << Config::Unwritable << QString() << fromXdg;
    QTest::newRow("a config folder that is a file") << true << false << QString() << Config::IsAFile << QString() << fromXdg;
    // A name starting with '~' is compared as it stands and is not joined to the root.
    QTest::newRow("no home") << true << false << QString() << Config::NoHome << QString()
                             << QStringLiteral("~/.config/tumblekast/Tumblekast.ini");
}

void SettingsLocationTest::settingsGoWhereThePlayerCanKeepThem()
{
    QFETCH(bool, installed);
    QFETCH(bool, writableFolder);
    QFETCH(QString, keptIn);
    QFETCH(Config, config);
    QFETCH(QString, expectedFile);
    QFETCH(QString, errorNames);

    QTemporaryDir root;
    QTemporaryDir cache;
    QVERIFY(root.isValid() && cache.isValid());
    const QDir folder(root.path());
    for (const char* name : { "program", "home", "config" })
        QVERIFY(folder.mkdir(QLatin1String(name)));
    const QString program = folder.filePath(QStringLiteral("program"));
    const QString probe = folder.filePath(QStringLiteral("program/settings_probe"));
    QVERIFY(QFile::copy(QStringLiteral(SETTINGS_PROBE), probe));
    if (!keptIn.isEmpty()) {
        QVERIFY(folder.mkpath(QFileInfo(folder.filePath(keptIn)).path()));
        writeFile(folder.filePath(keptIn), KeptSettings);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both are cleared first so a row sets at most one of them; NoHome leaves both unset.
    environment.remove(QStringLiteral("HOME"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    // The fonts' cache must not land among the files the test counts.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    const QString configFolder = folder.filePath(QStringLiteral("config"));
    if (config == Config::InHome)
        environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    else if (config != Config::NoHome)
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    // The folder is removed so the game must make it itself.
    if (config == Config::FromXdg)
        QVERIFY(folder.rmdir(QStringLiteral("config")));
    if (config == Config::IsAFile) {
        QVERIFY(folder.rmdir(QStringLiteral("config")));
        writeFile(configFolder, "not a folder\n");
    }

    // Everything open to the unprivileged user but what the case closes.
    for (const QString& path : { root.path(), cache.path(), folder.filePath(QStringLiteral("home")) })
        QVERIFY(QFile::setPermissions(path, Everyone));
    // Reaches every entry below root, including the kept file and the helper's copy.
    QDirIterator all(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (all.hasNext())
        QVERIFY(QFile::setPermissions(all.next(), Everyone));
    if (!writableFolder)
        QVERIFY(QFile::setPermissions(program, NobodyWrites));
    if (config == Config::Unwritable)
        QVERIFY(QFile::setPermissions(configFolder, NobodyWrites));
    // Taken after setup, so the kept file and the helper count as already present.
    const QStringList before = filesBelow(root.path());

    const QString output = m_probes.run(probe, installed ? QStringList { program } : QStringList(), environment);
    // Write access is given back right after the run, before any check can return early, so that
    // QTemporaryDir can remove the tree.
    QFile::setPermissions(program, Everyone);
    QFile::setPermissions(configFolder, Everyone);

    const int left = keptIn.isEmpty() ? 64 : 100;
    QVERIFY2(output.startsWith(QStringLiteral("Loaded: left %1, ").arg(left)), qPrintable(output));
    const QString errorBox = QStringLiteral("Error %1: Unable to write to %2.")
                                 .arg(QLatin1String(tumblekast::ApplicationTitle))
                                 .arg(errorNames.startsWith(u'~') ? errorNames : folder.filePath(errorNames));
    // "Error " must appear exactly when the row names an error path.
    QCOMPARE(output.contains(QStringLiteral("Error ")), !errorNames.isEmpty());
    if (!errorNames.isEmpty())
        QVERIFY2(output.contains(errorBox), qPrintable(output));

    QStringList expectedFiles = before;
    // A file that was kept and is expected again adds nothing: for "a file beside an installed
    // program" the list stays as it was before the run.
    if (!expectedFile.isEmpty() && !expectedFiles.contains(expectedFile))
        expectedFiles << expectedFile;
    expectedFiles.sort();
    QCOMPARE(filesBelow(root.path()), expectedFiles);
    if (expectedFile.isEmpty())
        return;
    // The written file must start with the Left value the helper loaded, 100 or 64.
    QVERIFY2(readFile(folder.filePath(expectedFile)).startsWith(QStringLiteral("[Form]\nLeft=%1\n").arg(left).toLatin1()),
        readFile(folder.filePath(expectedFile)).constData());
    // A config folder the game makes is the player's alone.
    if (expectedFile.contains(QStringLiteral("tumblekast/")) && keptIn.isEmpty())
        QCOMPARE(QFileInfo(QFileInfo(folder.filePath(expectedFile)).path()).permissions(), PlayerAlone);
}

QTEST_GUILESS_MAIN(SettingsLocationTest)
#include "settings_location_test.moc"
