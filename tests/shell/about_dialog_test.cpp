/*
 * Checks the about dialog's texts, size and link layout, that clicking a link reaches the
 * desktop's URL handler while the dialog stays open, which keys close it, and how the main
 * window's About command opens it modally and keeps a closed one. For the whole run, initTestCase
 * points the mailto, https and http handlers at one UrlRecorder, so a click records its URL
 * instead of launching anything; cleanupTestCase removes them. links() returns the eight labels in
 * the order the other tests index by.
 */
#include "about_dialog.h"
#include "group_box.h"
#include "link_label.h"
#include "test_doubles.h"
#include "version.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <optional>

using namespace tumblekast;
using namespace tumblekast::test;

// Stands in for the desktop's mail program and browser.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // URLs in the order the handlers were called; this list lives across all tests, so a test that
    // checks it clears it first.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by the name "open" with a const QUrl& argument, so it must stay
    // a slot with that name and signature.
    void open(const QUrl& url) { opened << url; }
};

class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void showsNameVersionAndCredits();
    void creditsFitTheirLabels();
    void linksOpenTheirTargetsAndKeepTheDialogOpen();
    void keysThatCloseTheDialog_data();
    void keysThatCloseTheDialog();
    void escapeLeavesTheDialogOpen();
    void aboutCommandShowsTheDialogModallyInTheScreenCentre();
    void closedDialogStaysUntilTheNextOpens();

private:
    // Pairs of mail label then web label, for programming, graphics and the two alpha-testers;
    // creditsFitTheirLabels steps by two and relies on this order.
    QList<LinkLabel*> links(const TAboutForm& about) const;
    UrlRecorder m_desktop;
};

void AboutDialogTest::initTestCase()
{
    for (const char* scheme : { "mailto", "https", "http" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_desktop, "open");
}

void AboutDialogTest::cleanupTestCase()
{
    for (const char* scheme : { "mailto", "https", "http" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

QList<LinkLabel*> AboutDialogTest::links(const TAboutForm& about) const
{
    return { about.LabelProgrammingMail, about.LabelProgrammingURL, about.LabelGraphicsMail, about.LabelGraphicsURL,
        about.LabelAlphatester1Mail, about.LabelAlphatester1URL, about.LabelAlphatester2Mail, about.LabelAlphatester2URL };
}

void AboutDialogTest::showsNameVersionAndCredits()
{
    const TAboutForm about;

    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.size(), QSize(409, 241));
    QCOMPARE(about.LabelTitle->text(), QLatin1String(ApplicationName));
    QCOMPARE(about.LabelTitle->font().pixelSize(), 32);
    QCOMPARE(about.LabelVersion->text(), QStringLiteral("Version ") + QLatin1String(ApplicationVersion));
    QCOMPARE(about.GboxProgramming->title(), QStringLiteral(" Design, Programming and Sound "));
    QCOMPARE(about.GboxGraphics->title(), QStringLiteral(" Graphics "));
    QCOMPARE(about.GboxAlphatesters->title(), QStringLiteral(" Alpha-testers "));
    QCOMPARE(about.BtnOK->text(), QStringLiteral("&OK"));
    QVERIFY(!about.BtnOK->isDefault());

    // Each label's parent box, in the same order as links(); tops are the labels' y offsets within
    // that box, and the alpha-testers' second pair sits at 64 and 80.
    const QList<GroupBox*> boxes { about.GboxProgramming, about.GboxProgramming, about.GboxGraphics, about.GboxGraphics,
        about.GboxAlphatesters, about.GboxAlphatesters, about.GboxAlphatesters, about.GboxAlphatesters };
    const QList<int> tops { 16, 32, 16, 32, 16, 32, 64, 80 };
    const QList<LinkLabel*> labels = links(about);
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->parentWidget(), boxes[i]);
        QCOMPARE(labels[i]->geometry(), QRect(8, tops[i], 177, 13));
        QVERIFY(labels[i]->font().underline());
    }
}

// Each mail label shows a name and "<address>" and opens "mailto:address";
// each web label opens what it shows. All of them lie under ".example".
void AboutDialogTest::creditsFitTheirLabels()
{
    const TAboutForm about;
    const QList<LinkLabel*> labels = links(about);
    for (int i = 0; i < labels.size(); i += 2) {
        // The address after the scheme, which the label's text must end with in angle brackets.
        const QString mail = labels[i]->target().mid(QStringLiteral("mailto:").size());
        QVERIFY(labels[i]->target().startsWith(QStringLiteral("mailto:")));
        QVERIFY(labels[i]->text().endsWith(QStringLiteral(" <%1>").arg(mail)));
        QVERIFY(mail.endsWith(QStringLiteral("@tumblekast.example")));
        QCOMPARE(labels[i + 1]->target(), labels[i + 1]->text());
        QCOMPARE(QUrl(labels[i + 1]->target()).host().section(u'.', -1), QStringLiteral("example"));
    }
    for (const LinkLabel* label : labels)
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
}

void AboutDialogTest::linksOpenTheirTargetsAndKeepTheDialogOpen()
{
    TAboutForm about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Entries left from earlier tests would spoil the exact comparison below.
    m_desktop.opened.clear();

    QList<QUrl> expected;
    for (LinkLabel* label : links(about)) {
        QTest::mouseClick(label, Qt::LeftButton);
        expected << QUrl(label->target());
    }
    // y 56 lies below the second label (32 + 13 = 45) and above the third (64), so this click hits
    // the box itself and must open nothing.
    QTest::mouseClick(about.GboxAlphatesters, Qt::LeftButton, {}, QPoint(100, 56));

    QCOMPARE(m_desktop.opened, expected);
    QVERIFY(about.isVisible());
}

void AboutDialogTest::keysThatCloseTheDialog_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    // "O" alone and Alt+O both press the button through the "&OK" mnemonic.
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("O") << Qt::Key_O << Qt::KeyboardModifiers();
    QTest::newRow("Alt+O") << Qt::Key_O << Qt::KeyboardModifiers(Qt::AltModifier);
}

void AboutDialogTest::keysThatCloseTheDialog()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TAboutForm about;
    about.show();
    about.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // OK is not a default button, so Return closes the dialog only because OK holds the focus.
    QCOMPARE(QApplication::focusWidget(), about.BtnOK);

    QTest::keyClick(about.windowHandle(), key, modifiers);

    QTRY_VERIFY(!about.isVisible());
}

void AboutDialogTest::escapeLeavesTheDialogOpen()
{
    TAboutForm about;
    about.show();
    about.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about));

    std::optional<bool> openWhenOkPressed;
    // The Escape is sent first, so a false here means Escape had already closed the dialog.
    connect(about.BtnOK, &QPushButton::pressed, &about, [&] { openWhenOkPressed = about.isVisible(); });

    QTest::keyClick(about.windowHandle(), Qt::Key_Escape);
    // Enter after it presses OK: the dialog must still be open then.
    QTest::keyClick(about.windowHandle(), Qt::Key_Return);

    QTRY_VERIFY(openWhenOkPressed.has_value());
    QVERIFY(*openWhenOkPressed);
}

void AboutDialogTest::aboutCommandShowsTheDialogModallyInTheScreenCentre()
{
    FormFixture fixture;
    TMainForm form(fixture.boxes, fixture.audio, [&fixture] { return std::make_unique<QueuedFaces>(fixture.faces); });
    form.show();
    QString title;
    QPoint centre;
    bool blocked = false;
    // The command runs the dialog modally, so trigger() returns only after it closes; this zero
    // timer fires inside the dialog's loop, reads it and closes it. If no modal widget is found,
    // the values stay empty and the checks below fail.
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        title = dialog->windowTitle();
        centre = dialog->geometry().center();
        // Blocked if the form is disabled or some other widget is the active modal one.
        blocked = !form.isEnabled() || QApplication::activeModalWidget() != &form;
        dialog->close();
    });

    form.MainMenuHelpAbout->trigger();

    QCOMPARE(title, QStringLiteral("About"));
    QVERIFY(blocked);
    // Placed before it is shown, the dialog cannot know the size of the
    // frame around it yet; a few pixels either way are that frame.
    const QPoint offCentre = centre - form.screen()->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    // After closing, the dialog remains a hidden child of the form, and there is exactly one.
    QCOMPARE(form.findChildren<TAboutForm*>().size(), 1);
    QVERIFY(!form.findChild<TAboutForm*>()->isVisible());
}

// A screen reader goes on asking about the dialog's objects after it has
// closed, and each question about an object that is gone costs a warning.
void AboutDialogTest::closedDialogStaysUntilTheNextOpens()
{
    FormFixture fixture;
    TMainForm form(fixture.boxes, fixture.audio, [&fixture] { return std::make_unique<QueuedFaces>(fixture.faces); });
    form.show();
    QTimer okPresser;
    connect(&okPresser, &QTimer::timeout, &okPresser, [] {
        if (auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget()))
            about->BtnOK->click();
    });
    // Clicks OK on any about dialog that is the active modal widget, so each trigger() returns;
    // the timer keeps running through the second trigger.
    okPresser.start(10);

    form.MainMenuHelpAbout->trigger();
    // The QPointer turns null once the first dialog is deleted, which the second opening must
    // cause; QTRY waits in case that deletion is deferred.
    const QPointer<TAboutForm> first = form.findChild<TAboutForm*>();
    QVERIFY(first);
    QVERIFY(!first->isVisible());

    form.MainMenuHelpAbout->trigger();
    QTRY_VERIFY(!first);
    const QList<TAboutForm*> kept = form.findChildren<TAboutForm*>();
    QCOMPARE(kept.size(), 1);
    QVERIFY(!kept.front()->isVisible());
}

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
