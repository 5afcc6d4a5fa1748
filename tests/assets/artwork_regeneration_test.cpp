#include "look.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace tumblekast {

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
        run.start(generator, { out.path() });
        QVERIFY(run.waitForFinished(580000));
        QCOMPARE(run.exitCode(), 0);
        QStringList expected;
        for (const std::string_view picture : look::PictureNames) {
            for (const int scale : look::PictureScales) {
                const QString name = QString::fromStdString(look::pictureFile(picture, scale));
                expected += name;
                const QImage fresh = QImage(out.filePath(name)).convertToFormat(QImage::Format_ARGB32);
                const QImage committed = QImage(":/images/" + name).convertToFormat(QImage::Format_ARGB32);
                QVERIFY2(!fresh.isNull(), qPrintable(name));
                QVERIFY2(fresh == committed, qPrintable(name));
            }
        }
        // Nothing made or embedded beside them: a picture missing from the
        // list would be neither checked nor, perhaps, embedded.
        expected.sort();
        QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name), expected);
        QCOMPARE(QDir(QStringLiteral(":/images")).entryList(QDir::Files, QDir::Name), expected);
    }
};

}

QTEST_GUILESS_MAIN(tumblekast::ArtworkRegenerationTest)
#include "artwork_regeneration_test.moc"
