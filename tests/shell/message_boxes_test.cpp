#include "message_boxes.h"
#include "version.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <functional>

using namespace tumblekast;

namespace {

struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
    QPoint centre;
    bool leftOpen = false;
};

using Answer = std::function<void(QMessageBox&)>;

// Acts on the next message box once it is open. Should the action leave it
// open, the box is closed a little later and reported as left open, so that
// no test can hang on it.
void answerNextBox(SeenBox& seen, Answer answer)
{
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.owner = box->parentWidget();
        seen.centre = box->geometry().center();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTimer::singleShot(2000, box, [box, &seen] {
            seen.leftOpen = true;
            box->done(QMessageBox::Cancel);
        });
        answer(*box);
    });
}

Answer pressKey(Qt::Key key)
{
    return [key](QMessageBox& box) { QTest::keyClick(&box, key); };
}

Answer clickButton(const QString& text)
{
    return [text](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == text)
                button->click();
        }
    };
}

Answer closeBox()
{
    return [](QMessageBox& box) { box.close(); };
}

}

using Show = std::function<void(MessageBoxes&)>;

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Show)

// The desktop's boxes themselves, answered the way a player would.
class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void informationClosesWithEnterOrEscape_data();
    void informationClosesWithEnterOrEscape();
    void confirmationAnswers_data();
    void confirmationAnswers();
    void errorBoxShowsCaptionAndText();
    void boxesBelongToTheGameWindowWhileItIsShown_data();
    void boxesBelongToTheGameWindowWhileItIsShown();
    void boxAnnouncesItselfToAScreenReader_data();
    void boxAnnouncesItselfToAScreenReader();
};

void MessageBoxesTest::informationClosesWithEnterOrEscape_data()
{
    QTest::addColumn<Answer>("answer");

    QTest::newRow("Enter") << pressKey(Qt::Key_Return);
    QTest::newRow("Escape") << pressKey(Qt::Key_Escape);
    QTest::newRow("OK") << clickButton(QStringLiteral("OK"));
}

void MessageBoxesTest::informationClosesWithEnterOrEscape()
{
    QFETCH(Answer, answer);
    DesktopMessageBoxes boxes;
    SeenBox seen;
    answerNextBox(seen, answer);

    boxes.information(QStringLiteral("Not yet implemented."));

    QCOMPARE(seen.title, QStringLiteral("Information"));
    QCOMPARE(seen.text, QStringLiteral("Not yet implemented."));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QStringList { QStringLiteral("OK") });
    QVERIFY(!seen.leftOpen);
}

void MessageBoxesTest::confirmationAnswers_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("yes");

    QTest::newRow("Enter") << pressKey(Qt::Key_Return) << true;
    QTest::newRow("Yes") << clickButton(QStringLiteral("&Yes")) << true;
    QTest::newRow("No") << clickButton(QStringLiteral("&No")) << false;
    QTest::newRow("Escape") << pressKey(Qt::Key_Escape) << false;
    QTest::newRow("close box") << closeBox() << false;
}

void MessageBoxesTest::confirmationAnswers()
{
    QFETCH(Answer, answer);
    QFETCH(bool, yes);
    DesktopMessageBoxes boxes;
    SeenBox seen;
    answerNextBox(seen, answer);

    const bool answered = boxes.confirm(QStringLiteral("You don't have a pair. Scratch?"));

    QCOMPARE(answered, yes);
    QCOMPARE(seen.title, QStringLiteral("Confirm"));
    QCOMPARE(seen.text, QStringLiteral("You don't have a pair. Scratch?"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, (QStringList { QStringLiteral("&Yes"), QStringLiteral("&No") }));
    QCOMPARE(seen.defaultButton, QStringLiteral("&Yes"));
    QVERIFY(!seen.leftOpen);
}

void MessageBoxesTest::errorBoxShowsCaptionAndText()
{
    DesktopMessageBoxes boxes;
    SeenBox seen;
    answerNextBox(seen, pressKey(Qt::Key_Return));

    boxes.error(QLatin1String(ApplicationTitle), QStringLiteral("Unable to write to /x/Tumblekast.ini."));

    QCOMPARE(seen.title, QLatin1String(ApplicationTitle));
    QCOMPARE(seen.text, QStringLiteral("Unable to write to /x/Tumblekast.ini."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList { QStringLiteral("OK") });
    QVERIFY(!seen.leftOpen);
}

void MessageBoxesTest::boxesBelongToTheGameWindowWhileItIsShown_data()
{
    QTest::addColumn<Show>("show");
    QTest::addColumn<bool>("windowShown");

    const Show information = [](MessageBoxes& boxes) { boxes.information(QStringLiteral("Not yet implemented.")); };
    QTest::newRow("information") << information << true;
    QTest::newRow("confirmation") << Show([](MessageBoxes& boxes) { boxes.confirm(QStringLiteral("Scratch?")); }) << true;
    QTest::newRow("error") << Show([](MessageBoxes& boxes) { boxes.error(QLatin1String(ApplicationTitle), QStringLiteral("Unable.")); }) << true;
    QTest::newRow("after the window closed") << information << false;
}

// Where the program places its windows itself, a box stands in the middle of
// the screen, not over the window it belongs to.
void MessageBoxesTest::boxesBelongToTheGameWindowWhileItIsShown()
{
    QFETCH(Show, show);
    QFETCH(bool, windowShown);
    QWidget window;
    window.setGeometry(20, 20, 300, 200);
    window.show();
    if (!windowShown)
        window.close();
    DesktopMessageBoxes boxes;
    boxes.setOwner(&window);
    SeenBox owned;
    answerNextBox(owned, pressKey(Qt::Key_Return));
    show(boxes);

    QCOMPARE(owned.owner, windowShown ? &window : nullptr);
    // Give or take half the frame the window manager draws around it.
    const QPoint offCentre = owned.centre - QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(!owned.leftOpen);
}

namespace {

// What the accessibility layer hears of the boxes while it lives: the
// alerts, as "role: name", and the text events, which only a control with
// a text interface may send. It stands in for the desktop's bridge, which
// the offscreen platform never switches on by itself.
class HeardOfBoxes {
public:
    HeardOfBoxes()
    {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&record);
        platform()->setActive(true);
    }
    ~HeardOfBoxes()
    {
        platform()->setActive(m_wasActive);
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
    HeardOfBoxes(const HeardOfBoxes&) = delete;
    HeardOfBoxes& operator=(const HeardOfBoxes&) = delete;

    QStringList alerts;
    int textEvents = 0;

private:
    static QPlatformAccessibility* platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }
    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!iface)
            return;
        switch (event->type()) {
        case QAccessible::Alert:
            s_current->alerts << QStringLiteral("%1: %2").arg(iface->role() == QAccessible::AlertMessage ? "alert" : "other", iface->text(QAccessible::Name));
            break;
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
            ++s_current->textEvents;
            break;
        default:
            break;
        }
    }

    static inline HeardOfBoxes* s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_wasActive = platform()->isActive();
};

// Everything a screen reader can read of an object and what it holds.
QStringList readable(QAccessibleInterface* iface)
{
    QStringList texts { iface->text(QAccessible::Name), iface->text(QAccessible::Description), iface->text(QAccessible::Value) };
    for (int i = 0; i < iface->childCount(); ++i)
        texts << readable(iface->child(i));
    return texts;
}

// The names of what the label showing `text` labels for a screen reader.
QStringList labelledBy(QAccessibleInterface* box, const QString& text)
{
    QStringList labelled;
    for (int i = 0; i < box->childCount(); ++i) {
        QAccessibleInterface* child = box->child(i);
        if (child->role() != QAccessible::StaticText || child->text(QAccessible::Name) != text)
            continue;
        for (const auto& [other, relation] : child->relations(QAccessible::Labelled))
            labelled << other->text(QAccessible::Name);
    }
    return labelled;
}

}

// A screen reader hears the box as an alert as it opens, with its caption,
// and can read its question. Orca 48 reads a text of fewer than three words
// with no box, only with the button in focus: such a text, the end of the
// game's, describes the button too, and no other does. Orca 43 reads with
// the box every text that labels nothing: the short text labels the button,
// or Orca 43 would say it twice.
void MessageBoxesTest::boxAnnouncesItselfToAScreenReader_data()
{
    QTest::addColumn<Show>("show");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("buttonDescriptions");
    QTest::addColumn<QStringList>("textLabels");

    QTest::newRow("information") << Show([](MessageBoxes& boxes) { boxes.information(QStringLiteral("Not yet implemented.")); })
                                 << QStringLiteral("alert: Information") << QStringLiteral("Not yet implemented.") << QString()
                                 << QStringList();
    QTest::newRow("confirmation") << Show([](MessageBoxes& boxes) { boxes.confirm(QStringLiteral("You don't have a pair. Scratch?")); })
                                  << QStringLiteral("alert: Confirm") << QStringLiteral("You don't have a pair. Scratch?") << QString()
                                  << QStringList();
    QTest::newRow("one word") << Show([](MessageBoxes& boxes) { boxes.information(QStringLiteral("Wheeeeeeeeeeeeeeeeeeeee")); })
                              << QStringLiteral("alert: Information") << QStringLiteral("Wheeeeeeeeeeeeeeeeeeeee")
                              << QStringLiteral("Wheeeeeeeeeeeeeeeeeeeee") << QStringList { "OK" };
    QTest::newRow("two words, spaced") << Show([](MessageBoxes& boxes) { boxes.information(QStringLiteral(" Game  over ")); })
                                       << QStringLiteral("alert: Information") << QStringLiteral(" Game  over ")
                                       << QStringLiteral(" Game  over ") << QStringList { "OK" };
}

void MessageBoxesTest::boxAnnouncesItselfToAScreenReader()
{
    QFETCH(Show, show);
    QFETCH(QString, alert);
    QFETCH(QString, text);
    QFETCH(QString, buttonDescriptions);
    QFETCH(QStringList, textLabels);
    HeardOfBoxes heard;
    DesktopMessageBoxes boxes;
    SeenBox seen;
    QStringList read;
    QStringList described;
    QStringList labelled;
    answerNextBox(seen, [&](QMessageBox& box) {
        read = readable(QAccessible::queryAccessibleInterface(&box));
        labelled = labelledBy(QAccessible::queryAccessibleInterface(&box), box.text());
        for (QAbstractButton* button : box.buttons())
            described << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
        box.done(QMessageBox::Cancel);
    });

    show(boxes);

    QCOMPARE(heard.alerts, QStringList { alert });
    QVERIFY2(read.contains(text), qPrintable(read.join(u'|')));
    QCOMPARE(described.join(QString()), buttonDescriptions);
    QCOMPARE(labelled, textLabels);
    QCOMPARE(heard.textEvents, 0);
}

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
