/*
 * Checks each language's Qt Linguist catalogue. initTestCase copies each .ts file named in
 * TUMBLEKAST_LANGUAGES into a temporary directory. It then runs lupdate over the sources against
 * those copies. Each data row of the first test reads one copy, parses its messages with
 * QXmlStreamReader and lists its problems: unfinished, vanished or obsolete, empty, or with
 * placeholders or access-key marks that differ from the source. The second test runs the same
 * problems() check on small handmade catalogues, each with one fault, to show that the check finds
 * it.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Splits on '|' and drops empty parts, so "de|sv|" gives two languages.
QStringList listOf(const char* joined)
{
    return QString::fromUtf8(joined).split(u'|', Qt::SkipEmptyParts);
}

// One entry per <message>. The context is the name of the enclosing context, and the type is the
// translation's type attribute, empty when there is none.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Looks only at start elements. A <name> sets the context for the messages after it; source and
// translation go to the latest message, and are ignored before any message exists.
QList<Message> readMessages(const QByteArray& catalogue)
{
    QList<Message> messages;
    QXmlStreamReader xml(catalogue);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages << Message { context, {}, {}, {} };
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            // The attribute is read before readElementText, because reading the text moves the
            // reader past the start element that carries it.
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    return messages;
}

// "%1" and "%2" in the order they stand; "%1 %1" counts twice.
QStringList placeholders(const QString& text)
{
    // Static, so the expression is built once. "%\d+" takes all the digits, so "%10" is one
    // placeholder.
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation reorder placeholders: "%2 %1" matches "%1 %2", though the counts
    // of each must still match.
    std::sort(found.begin(), found.end());
    return found;
}

// The "&" that marks an access key; "&&" is a plain ampersand.
qsizetype accessKeyMarks(const QString& text)
{
    // "&&Save &As" has three '&' and one "&&", so 3 - 2 = 1 mark.
    return text.count(u'&') - 2 * text.count(QStringLiteral("&&"));
}

// What is wrong with a catalogue once lupdate has brought it up to the
// sources: each problem a line naming the text.
QStringList problems(const QByteArray& catalogue)
{
    QStringList found;
    for (const Message& message : readMessages(catalogue)) {
        const QString text = message.context + QStringLiteral(": \"") + message.source + u'"';
        // The checks form one chain, so a message gets at most one problem, the first that
        // applies. An unfinished message is never checked for placeholders.
        if (message.type == u"unfinished")
            found << QStringLiteral("untranslated or unfinished: ") + text;
        else if (message.type == u"vanished" || message.type == u"obsolete")
            found << QStringLiteral("no longer in the sources: ") + text;
        else if (message.translation.isEmpty())
            found << QStringLiteral("empty: ") + text;
        else if (placeholders(message.source) != placeholders(message.translation))
            found << QStringLiteral("placeholders differ: ") + text;
        else if (accessKeyMarks(message.source) != accessKeyMarks(message.translation))
            found << QStringLiteral("access keys differ: ") + text;
    }
    return found;
}

QByteArray catalogueOf(const QString& messages)
{
    // Wraps the messages in a single "Game" context inside a minimal TS document.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"xx\">"
                          "<context><name>Game</name>%1</context></TS>")
        .arg(messages)
        .toUtf8();
}

}

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCatalogueIsCompleteAndCurrent_data();
    void everyCatalogueIsCompleteAndCurrent();
    void faultsOfACatalogueAreFound_data();
    void faultsOfACatalogueAreFound();

private:
    // Kept for the test object's whole life, so the copies made in initTestCase stay on disk for
    // every test function.
    QTemporaryDir m_copies;
};

// lupdate reads the sources as the translators' update would, into copies
// of the catalogues, so that the check sees what a translator would be
// asked to do and the tree stays untouched.
void CatalogueTest::initTestCase()
{
    QVERIFY(m_copies.isValid());
    QStringList copies;
    for (const QString& language : listOf(TUMBLEKAST_LANGUAGES)) {
        const QString name = QStringLiteral("tumblekast_%1.ts").arg(language);
        const QString copy = m_copies.filePath(name);
        QVERIFY2(QFile::copy(QStringLiteral(TUMBLEKAST_SOURCE_DIR "/translations/") + name, copy), qPrintable(name));
        copies << copy;
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TUMBLEKAST_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::ForwardedChannels);
    // The project's lupdate arguments come first, then -ts and every copy, so one run updates all
    // the catalogues; its output goes to the test's own channels.
    lupdate.start(QStringLiteral(TUMBLEKAST_LUPDATE), listOf(TUMBLEKAST_LUPDATE_ARGUMENTS) << QStringLiteral("-ts") << copies);
    // Allows lupdate up to 60 seconds; a timeout, a crash or a nonzero exit code fails the whole
    // test case.
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lupdate.exitCode(), 0);
}

void CatalogueTest::everyCatalogueIsCompleteAndCurrent_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : listOf(TUMBLEKAST_LANGUAGES))
        QTest::newRow(qPrintable(language)) << language;
}

void CatalogueTest::everyCatalogueIsCompleteAndCurrent()
{
    QFETCH(QString, language);
    QFile copy(m_copies.filePath(QStringLiteral("tumblekast_%1.ts").arg(language)));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QByteArray catalogue = copy.readAll();
    // An empty catalogue would show no problems, so at least one message is required.
    QVERIFY2(readMessages(catalogue).size() > 0, "the catalogue holds no texts");
    const QStringList found = problems(catalogue);
    // On failure, every problem is printed, one per line.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// The check itself, on small catalogues with one fault each.
void CatalogueTest::faultsOfACatalogueAreFound_data()
{
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("problem");
    const auto message = [](const char* source, const char* translation) {
        // The source is read as Latin-1 and the translation as UTF-8 for its "ä"; "&amp;" is the
        // XML escape, so the parsed text holds a single '&'.
        return QStringLiteral("<message><source>%1</source>%2</message>").arg(QLatin1String(source), QString::fromUtf8(translation));
    };
    // A clean catalogue, and the empty problem means none is expected.
    QTest::newRow("sound") << message("Sum %1", "<translation>Summa %1</translation>") + message("&amp;Roll (1st)", "<translation>&amp;Kasta (1:a)</translation>") << QString();
    QTest::newRow("unfinished") << message("Ones", "<translation type=\"unfinished\">Ettor</translation>") << QStringLiteral("untranslated or unfinished");
    // The translation is empty but the type is checked first, so this reports as unfinished rather
    // than empty.
    QTest::newRow("new in the sources") << message("Ones", "<translation type=\"unfinished\"></translation>") << QStringLiteral("untranslated or unfinished");
    QTest::newRow("vanished") << message("Ones", "<translation type=\"vanished\">Ettor</translation>") << QStringLiteral("no longer in the sources");
    QTest::newRow("obsolete") << message("Ones", "<translation type=\"obsolete\">Ettor</translation>") << QStringLiteral("no longer in the sources");
    QTest::newRow("placeholder lost") << message("Die %1: %2", "<translation>Tärning %1</translation>") << QStringLiteral("placeholders differ");
    // The sorted lists ["%1"] and ["%2"] differ, though each text has one placeholder.
    QTest::newRow("placeholder renumbered") << message("Sum %1", "<translation>Summa %2</translation>") << QStringLiteral("placeholders differ");
    QTest::newRow("access key lost") << message("&amp;Yes", "<translation>Ja</translation>") << QStringLiteral("access keys differ");
    QTest::newRow("access key added") << message("Place score", "<translation>&amp;Placera poäng</translation>") << QStringLiteral("access keys differ");
}

void CatalogueTest::faultsOfACatalogueAreFound()
{
    QFETCH(QString, messages);
    QFETCH(QString, problem);
    const QStringList found = problems(catalogueOf(messages));
    if (problem.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        return;
    }
    // Exactly one problem, whose line starts with the expected prefix.
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.front().startsWith(problem), qPrintable(found.front()));
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
