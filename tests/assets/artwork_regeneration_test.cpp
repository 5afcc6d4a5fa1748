/*
 * Runs the artwork generator named by ARTGEN as a separate process and checks what it writes. The
 * first test has it regenerate every picture into a temporary folder and compares each one,
 * converted to ARGB32, with the copy embedded under :/images. It then requires that neither folder
 * holds any other file. The second test writes a catalogue with one context holding a given pair
 * of captions and runs the generator on it alone. It expects exit code 1, some text on the
 * standard error and an empty output folder.
 */
#include "look.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace tumblekast {

namespace {

// Gives the path of each named picture at each scale in look::PictureScales, with every path
// prefixed by `folder`.
QStringList picturesAtEveryScale(const auto& names, const QString& folder)
{
    QStringList files;
    for (const std::string_view picture : names) {
        for (const int scale : look::PictureScales)
            files += folder + QString::fromStdString(look::pictureFile(picture, scale));
    }
    return files;
}

// Every file under `root`, by its path from there, in order.
QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator each(root, QDir::Files, QDirIterator::Subdirectories);
    while (each.hasNext())
        files += QDir(root).relativeFilePath(each.next());
    files.sort();
    return files;
}

}

// The committed pictures must be exactly what the generator makes from the
// committed source; otherwise someone edited one by hand or forgot to run
// the `artwork` target.
class ArtworkRegenerationTest : public QObject {
    Q_OBJECT

private slots:
    void generatorReproducesTheCommittedPictures()
    {
        const QString generator = qEnvironmentVariable("ARTGEN");
        QVERIFY2(!generator.isEmpty(), "ARTGEN must name the generator");
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess run;
        // The catalogues arrive as one '|'-separated compile-time list and are split into separate
        // arguments after the output folder.
        run.start(generator, QStringList { out.path() } + QStringLiteral(TUMBLEKAST_CATALOGUES).split(u'|'));
        // Waits up to 580 seconds; a generator still running then fails the test.
        QVERIFY(run.waitForFinished(580000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        QStringList expected = picturesAtEveryScale(look::PictureNames, QString());
        // Captioned pictures are expected once per language, in a subfolder named after it.
        for (const QString& language : QStringLiteral(TUMBLEKAST_LANGUAGES).split(u'|'))
            expected += picturesAtEveryScale(look::CaptionedPictures, language + u'/');
        for (const QString& name : expected) {
            // Both sides are converted to one pixel format, so that only the pixels are compared
            // and not how each file was stored.
            const QImage fresh = QImage(out.filePath(name)).convertToFormat(QImage::Format_ARGB32);
            const QImage committed = QImage(":/images/" + name).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!fresh.isNull(), qPrintable(name));
            QVERIFY2(fresh == committed, qPrintable(name));
        }
        // Nothing made or embedded beside them: a picture missing from the
        // list would be neither checked nor, perhaps, embedded.
        expected.sort();
        QCOMPARE(filesUnder(out.path()), expected);
        QCOMPARE(filesUnder(QStringLiteral(":/images")), expected);
    }

    // A caption too wide for the picture, or with a letter the caption font
    // lacks, stops the generator before it writes anything.
    void generatorRefusesACaptionThatDoesNotFit_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("invert");
        QTest::newRow("too wide") << QStringLiteral("Sortera tärningarna") << QStringLiteral("Invertera");
        QTest::newRow("wide by one pixel") << QStringLiteral("Järjestä") << QStringLiteral("Käännä merkita");
        QTest::newRow("letter not in the font") << QStringLiteral("Sortera") << QStringLiteral("Inverter!");
        // An empty translation of a caption is expected to be refused as well.
        QTest::newRow("untranslated") << QString() << QStringLiteral("Invertera");
    }

    void generatorRefusesACaptionThatDoesNotFit()
    {
        QFETCH(QString, sort);
        QFETCH(QString, invert);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString catalogue = out.filePath(QStringLiteral("tumblekast_xx.ts"));
        QFile file(catalogue);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The sort and invert captions are filled in as the translations of the two source texts.
        file.write(QStringLiteral("<!DOCTYPE TS><TS version=\"2.1\" language=\"xx\"><context><name>tumblekast::TMainForm</name>"
                                  "<message><source>Sort dice</source><translation>%1</translation></message>"
                                  "<message><source>Invert selection</source><translation>%2</translation></message>"
                                  "</context></TS>\n").arg(sort, invert).toUtf8());
        file.close();
        const QString pictures = out.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        QProcess run;
        run.start(qEnvironmentVariable("ARTGEN"), { pictures, catalogue });
        QVERIFY(run.waitForFinished(580000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 1);
        QVERIFY(!run.readAllStandardError().isEmpty());
        // A refused caption must leave the folder empty, not partly written.
        QCOMPARE(filesUnder(pictures), QStringList());
    }
};

}

QTEST_GUILESS_MAIN(tumblekast::ArtworkRegenerationTest)
#include "artwork_regeneration_test.moc"
