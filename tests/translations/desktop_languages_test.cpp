#include <QFile>
#include <QHash>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The menu entry's keys with their values, "Name[sv]" as it is written.
QHash<QString, QString> desktopEntryKeys(const QString& path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && !line.startsWith(u'#'))
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// The metainfo's names and summaries, "name[sv]" for the Swedish one and
// "name" for the untranslated, as the software centre reads them.
QHash<QString, QString> metainfoTexts(const QString& path)
{
    QHash<QString, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement())
        return texts;
    while (xml.readNextStartElement()) {
        const QString element = xml.name().toString();
        if (element != u"name" && element != u"summary") {
            xml.skipCurrentElement();
            continue;
        }
        const QString language = xml.attributes().value(QLatin1String("xml:lang")).toString();
        texts.insert(language.isEmpty() ? element : QStringLiteral("%1[%2]").arg(element, language), xml.readElementText());
    }
    return texts;
}

}

// A desktop shows the game in its menu and software centre in the player's
// language only where the entry and the metainfo carry that language, and
// then in English without a word; every language the game speaks is there.
class DesktopLanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLanguageIsInTheMenuEntryAndMetainfo_data();
    void everyLanguageIsInTheMenuEntryAndMetainfo();

private:
    QHash<QString, QString> m_entry;
    QHash<QString, QString> m_metainfo;
};

void DesktopLanguagesTest::initTestCase()
{
    m_entry = desktopEntryKeys(QStringLiteral(TUMBLEKAST_DESKTOP_ENTRY));
    m_metainfo = metainfoTexts(QStringLiteral(TUMBLEKAST_METAINFO));
    QVERIFY2(m_entry.contains(QStringLiteral("Name")), TUMBLEKAST_DESKTOP_ENTRY);
    QVERIFY2(m_metainfo.contains(QStringLiteral("summary")), TUMBLEKAST_METAINFO);
}

void DesktopLanguagesTest::everyLanguageIsInTheMenuEntryAndMetainfo_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringLiteral(TUMBLEKAST_LANGUAGES).split(u'|'))
        QTest::newRow(qPrintable(language)) << language;
}

void DesktopLanguagesTest::everyLanguageIsInTheMenuEntryAndMetainfo()
{
    QFETCH(QString, language);
    QStringList missing;
    for (const char* key : { "Name", "GenericName", "Comment", "Keywords" }) {
        const QString localized = QStringLiteral("%1[%2]").arg(QLatin1String(key), language);
        if (m_entry.value(localized).isEmpty())
            missing << QStringLiteral("menu entry: ") + localized;
    }
    for (const char* element : { "name", "summary" }) {
        const QString localized = QStringLiteral("%1[%2]").arg(QLatin1String(element), language);
        if (m_metainfo.value(localized).isEmpty())
            missing << QStringLiteral("metainfo: ") + localized;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

QTEST_GUILESS_MAIN(DesktopLanguagesTest)
#include "desktop_languages_test.moc"
