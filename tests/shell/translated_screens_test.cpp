#include "about_dialog.h"
#include "access_key_text.h"
#include "caption_label.h"
#include "categories.h"
#include "core_text.h"
#include "flat_button.h"
#include "game.h"
#include "game_language.h"
#include "group_box.h"
#include "message_boxes.h"
#include "score_sheet.h"
#include "test_doubles.h"
#include "translatable.h"
#include "window_font.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tumblekast;
using namespace tumblekast::test;

namespace {

// A text the player reads, the face it is drawn in, and the width it has.
struct Caption {
    QString where;
    QString text;
    QFont font;
    int room = 0;
};

// The room a caption has inside its control: a flat button keeps a pixel of
// raised edge on each side, a group box's caption stands as far from the
// right edge as from the left, and a push button keeps its frame and a
// little air.
constexpr int FlatButtonEdges = 2 * 2;
constexpr int GroupBoxTitleLeft = 8;
constexpr int PushButtonMargins = 2 * 6;

// Every letter of the text, drawn in the face the control asks for, which
// must be the face the system gives, not a stand-in from another family.
QStringList missingLetters(const Caption& caption)
{
    QStringList problems;
    const QFontInfo info(caption.font);
    if (info.family() != caption.font.family())
        problems << QStringLiteral("%1: face %2 stands in for %3").arg(caption.where, info.family(), caption.font.family());
    const QRawFont raw = QRawFont::fromFont(caption.font);
    for (const QChar letter : withoutAccessKeyMarks(caption.text)) {
        if (!letter.isSpace() && !raw.supportsCharacter(letter))
            problems << QStringLiteral("%1: no '%2' in %3").arg(caption.where, QString(letter), info.family());
    }
    return problems;
}

QStringList clipped(const Caption& caption)
{
    const int width = textWidth(caption.font, withoutAccessKeyMarks(caption.text));
    if (width <= caption.room)
        return {};
    return { QStringLiteral("%1: \"%2\" is %3 pixels wide in %4").arg(caption.where, caption.text).arg(width).arg(caption.room) };
}

// The key Alt and the marked letter press, or nothing for a caption without.
std::optional<int> accessKey(const QString& caption)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty())
        return std::nullopt;
    return key[0].toCombined();
}

QStringList clashes(const QString& where, const QStringList& captions)
{
    QStringList problems;
    QMap<int, QString> taken;
    for (const QString& caption : captions) {
        const std::optional<int> key = accessKey(caption);
        if (!key)
            continue;
        const QChar letter = QKeySequence(*key & ~Qt::ALT).toString().front();
        if (letter.isDigit() || letter.isSpace())
            problems << QStringLiteral("%1: \"%2\" takes a key of the game").arg(where, caption);
        else if (taken.contains(*key) && taken[*key] != caption)
            problems << QStringLiteral("%1: \"%2\" and \"%3\" share %4").arg(where, taken[*key], caption, QString(letter));
        taken.insert(*key, caption);
    }
    return problems;
}

QStringList menuCaptions(const QMenu& menu)
{
    QStringList captions;
    for (const QAction* item : menu.actions()) {
        if (!item->isSeparator())
            captions << item->text();
    }
    return captions;
}

// What a picture button shows at 1x, and the English picture as it was
// drawn for the game.
QImage shownPicture(const QToolButton& button)
{
    return button.icon().pixmap(button.iconSize(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage embeddedPicture(const QString& file)
{
    return QImage(QStringLiteral(":/images/") + file).convertToFormat(QImage::Format_ARGB32);
}

// Acts on the box about to open once it is there, and closes it. A box
// that did not open is not inspected, which the caller counts.
void inspectNextBox(const std::function<void(QMessageBox&)>& inspect)
{
    QTimer::singleShot(0, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        inspect(*box);
        box->done(QMessageBox::Cancel);
    });
}

// The captions of the boxes a test opened, and how many it meant to open.
struct BoxCaptions {
    QList<Caption> captions;
    int opened = 0;
    int expected = 0;
};

// A text folded for comparing words across their endings and accents: lower
// case, without the marks on letters ("Lítil" and "litla" share "lit").
QString folded(const QString& text)
{
    QString plain;
    for (const QChar letter : text.normalized(QString::NormalizationForm_D)) {
        if (letter.category() != QChar::Mark_NonSpacing)
            plain += letter.toCaseFolded();
    }
    return plain;
}

// What every inflected form of a category's name keeps: the first three
// letters of its longest word, the last of the longest ("pary" of "Dwie
// pary", whose question asks for "dwóch par").
QString stemOf(const QString& name)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QString longest;
    for (const QRegularExpressionMatch& match : word.globalMatch(folded(name))) {
        if (match.capturedLength() >= longest.size())
            longest = match.captured();
    }
    return longest.left(3);
}

}

class TranslatedScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextFitsAndIsDrawn_data();
    void everyTextFitsAndIsDrawn();
    void accessKeysAreUnique_data();
    void accessKeysAreUnique();
    void captionLettersRollAndOpenMenus_data();
    void captionLettersRollAndOpenMenus();
    void picturesCarryTheCaptionsOfTheLanguage_data();
    void picturesCarryTheCaptionsOfTheLanguage();
    void scratchQuestionsNameTheirCategory_data();
    void scratchQuestionsNameTheirCategory();
    void qtsOwnTextsFollowTheLanguage_data();
    void qtsOwnTextsFollowTheLanguage();
    void englishAndUnknownLanguagesKeepTheGamesTexts_data();
    void englishAndUnknownLanguagesKeepTheGamesTexts();

private:
    void addLanguages();
    QList<Caption> windowCaptions(const TMainForm& form) const;
    QList<Caption> aboutCaptions(const TAboutForm& about) const;
    BoxCaptions boxCaptions(TMainForm& form) const;

    FormFixture m_fixture;
};

void TranslatedScreensTest::initTestCase()
{
    QApplication::setFont(windowFont(false, QGuiApplication::primaryScreen()->devicePixelRatio()));
}

// The languages the game speaks, English, and one it does not.
void TranslatedScreensTest::addLanguages()
{
    QTest::addColumn<QString>("language");
    const QStringList translated = QStringLiteral(TUMBLEKAST_LANGUAGES).split(u'|');
    for (const QString& language : translated + QStringList { QStringLiteral("en"), QStringLiteral("ja") })
        QTest::newRow(qPrintable(language)) << language;
}

QList<Caption> TranslatedScreensTest::windowCaptions(const TMainForm& form) const
{
    const qreal ratio = form.devicePixelRatioF();
    QList<Caption> captions;
    for (const FlatButton* button : form.findChildren<FlatButton*>()) {
        if (!button->text().isEmpty())
            captions << Caption { button->objectName(), button->text(), button->font(), button->width() - FlatButtonEdges };
    }
    // The roll button's other captions, which the turn puts on it.
    for (int rollNo = 1; rollNo <= NoRollLeft; ++rollNo) {
        const QString caption = playerText(rollButtonLook(rollNo).caption);
        captions << Caption { QStringLiteral("BtnRoll"), caption, form.BtnRoll->font(), form.BtnRoll->width() - FlatButtonEdges };
    }
    for (const CaptionLabel* label : form.findChildren<CaptionLabel*>()) {
        const bool bold = QStringList { QStringLiteral("LabelSum"), QStringLiteral("LabelBonus"), QStringLiteral("LabelTotal") }.contains(label->objectName());
        captions << Caption { label->objectName(), label->text(), windowFont(bold, ratio), label->width() };
    }
    // The category hints show in tooltips, which take the room they need.
    for (const CategoryRule& rule : categoryRules())
        captions << Caption { QStringLiteral("hint"), playerText(rule.hint), windowFont(false, ratio), QWIDGETSIZE_MAX };
    const QMenuBar* bar = form.menuBar();
    for (const QAction* title : bar->actions()) {
        const QRect place = bar->actionGeometry(const_cast<QAction*>(title));
        captions << Caption { QStringLiteral("menu bar"), title->text(), bar->font(), bar->width() - place.left() };
        for (const QString& item : menuCaptions(*title->menu()))
            captions << Caption { QStringLiteral("menu"), item, title->menu()->font(), QWIDGETSIZE_MAX };
    }
    return captions;
}

QList<Caption> TranslatedScreensTest::aboutCaptions(const TAboutForm& about) const
{
    QList<Caption> captions;
    captions << Caption { QStringLiteral("About's caption"), about.windowTitle(), about.font(), QWIDGETSIZE_MAX };
    for (const GroupBox* box : about.findChildren<GroupBox*>())
        captions << Caption { box->objectName(), box->title(), box->font(), box->width() - 2 * GroupBoxTitleLeft };
    captions << Caption { QStringLiteral("LabelVersion"), about.LabelVersion->text(), about.LabelVersion->font(), about.LabelVersion->width() };
    captions << Caption { QStringLiteral("BtnOK"), about.BtnOK->text(), about.BtnOK->font(), about.BtnOK->width() - PushButtonMargins };
    return captions;
}

// The information box and a scratch question, with their titles and
// buttons, Qt's own OK among them.
BoxCaptions TranslatedScreensTest::boxCaptions(TMainForm& form) const
{
    BoxCaptions seen;
    QList<Caption>& captions = seen.captions;
    const auto record = [&seen, &captions](QMessageBox& box) {
        ++seen.opened;
        // A window manager draws the title beside its own icon and buttons,
        // and cuts short a title that does not fit.
        captions << Caption { QStringLiteral("box title"), box.windowTitle(), windowTitleFont(box.devicePixelRatioF()), box.width() - TitleBarRoom };
        captions << Caption { QStringLiteral("box text"), box.text(), box.font(), QWIDGETSIZE_MAX };
        for (QAbstractButton* button : box.buttons())
            captions << Caption { QStringLiteral("box button"), button->text(), button->font(), button->width() - PushButtonMargins };
    };
    DesktopMessageBoxes boxes;
    boxes.setOwner(&form);
    const auto open = [&seen, &record](const std::function<void()>& show) {
        ++seen.expected;
        inspectNextBox(record);
        show();
    };
    open([&boxes] { boxes.information(playerText(translatable("Game", "Please select which dice to roll."))); });
    // The shortest of the texts, whose box the title alone must widen.
    form.MainMenuGameNewLocalGame->trigger();
    const QString shortest = m_fixture.boxes.shown.last().section(QStringLiteral(": "), 1);
    open([&boxes, &shortest] { boxes.information(shortest); });
    for (const CategoryRule& rule : categoryRules()) {
        if (!rule.scratchQuestion.empty())
            open([&boxes, &rule] { boxes.confirm(playerText(rule.scratchQuestion)); });
    }
    return seen;
}

void TranslatedScreensTest::everyTextFitsAndIsDrawn_data()
{
    addLanguages();
}

// Every caption within its control, and every letter in the face that
// draws it, on the window, the About dialog and both kinds of box.
void TranslatedScreensTest::everyTextFitsAndIsDrawn()
{
    QFETCH(QString, language);
    const GameLanguage speaking({ language });
    const std::unique_ptr<TMainForm> form = m_fixture.makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    TAboutForm about(form.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QList<Caption> captions = windowCaptions(*form) + aboutCaptions(about);
    about.close();
    const BoxCaptions boxes = boxCaptions(*form);
    QCOMPARE(boxes.opened, boxes.expected);
    captions += boxes.captions;
    QStringList problems;
    for (const Caption& caption : captions)
        problems << clipped(caption) << missingLetters(caption);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TranslatedScreensTest::accessKeysAreUnique_data()
{
    addLanguages();
}

// Alt with a letter opens one menu or rolls, and within a menu chooses one
// item; the digits stay the dice's. English keeps the design's letters, the
// two remote games sharing R among them.
void TranslatedScreensTest::accessKeysAreUnique()
{
    QFETCH(QString, language);
    const GameLanguage speaking({ language });
    const std::unique_ptr<TMainForm> form = m_fixture.makeForm();

    QStringList inWindow { form->BtnRoll->text() };
    for (const QAction* title : form->menuBar()->actions())
        inWindow << title->text();
    QStringList problems = clashes(QStringLiteral("window"), inWindow);
    for (int rollNo = 1; rollNo < NoRollLeft; ++rollNo)
        QCOMPARE(accessKey(playerText(rollButtonLook(rollNo).caption)), accessKey(form->BtnRoll->text()));
    QVERIFY(accessKey(form->BtnRoll->text()).has_value());

    QList<const QMenu*> menus;
    for (const QAction* title : form->menuBar()->actions()) {
        menus << title->menu();
        for (const QAction* item : title->menu()->actions()) {
            if (item->menu())
                menus << item->menu();
        }
    }
    for (const QMenu* menu : menus) {
        if (speaking.name().isEmpty() && menu == form->MainMenuGameNew)
            continue;
        problems << clashes(menu->title(), menuCaptions(*menu));
    }
    problems << clashes(QStringLiteral("confirmation box"),
        { QCoreApplication::translate("MessageBoxes", "&Yes"), QCoreApplication::translate("MessageBoxes", "&No") });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TranslatedScreensTest::captionLettersRollAndOpenMenus_data()
{
    addLanguages();
}

// The roll button's letter rolls, plain or with Alt, and Alt with a menu's
// letter opens that menu, whatever the letters are.
void TranslatedScreensTest::captionLettersRollAndOpenMenus()
{
    QFETCH(QString, language);
    const GameLanguage speaking({ language });
    const std::unique_ptr<TMainForm> form = m_fixture.makeForm();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The key with the text a keyboard of the language sends for it, which
    // QTest makes only for ASCII: "б" for Б.
    const auto press = [&form](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::sendKeyEvent(QTest::Click, form->windowHandle(), key, QString(QChar(key)).toLower(), modifiers);
    };
    const Qt::Key roll = QKeySequence::mnemonic(form->BtnRoll->text())[0].key();

    m_fixture.faces = { 1, 2, 3, 4, 5, 6 };
    press(roll);
    QCOMPARE(form->game().state().RollNo, 2);
    m_fixture.faces = { 6 };
    press(Qt::Key_1);
    press(roll, Qt::AltModifier);
    QCOMPARE(form->game().state().RollNo, 3);

    for (QAction* title : form->menuBar()->actions()) {
        press(QKeySequence::mnemonic(title->text())[0].key(), Qt::AltModifier);
        QTRY_VERIFY2(title->menu()->isVisible(), qPrintable(title->text()));
        title->menu()->close();
    }
    QCOMPARE(form->game().state().RollNo, 3);
}

void TranslatedScreensTest::picturesCarryTheCaptionsOfTheLanguage_data()
{
    addLanguages();
}

// The sort and invert pictures carry their words in the game's language:
// each translation its own pictures, English and a language the game does
// not speak the pictures the game was drawn with.
void TranslatedScreensTest::picturesCarryTheCaptionsOfTheLanguage()
{
    QFETCH(QString, language);
    const GameLanguage speaking({ language });
    const std::unique_ptr<TMainForm> form = m_fixture.makeForm();
    const QString folder = speaking.name().isEmpty() ? QString() : speaking.name() + u'/';
    for (const auto& [button, file] : { std::pair { form->BtnSort, QStringLiteral("sort.png") }, { form->BtnInvert, QStringLiteral("invert.png") } }) {
        const QImage shown = shownPicture(*button);
        // Two missing pictures would compare equal.
        QVERIFY2(!shown.isNull(), qPrintable(file));
        QVERIFY2(shown == embeddedPicture(folder + file), qPrintable(folder + file));
        QCOMPARE(shown == embeddedPicture(file), folder.isEmpty());
    }
}

void TranslatedScreensTest::scratchQuestionsNameTheirCategory_data()
{
    addLanguages();
}

// A question that lost its category's name ("Du hast kein. Streichen?")
// leaves the player guessing which row is meant.
void TranslatedScreensTest::scratchQuestionsNameTheirCategory()
{
    QFETCH(QString, language);
    const GameLanguage speaking({ language });
    QStringList problems;
    for (const CategoryRule& rule : categoryRules()) {
        if (rule.scratchQuestion.empty())
            continue;
        const QString caption = playerText(rule.caption);
        const QString question = playerText(rule.scratchQuestion);
        const QString stem = stemOf(caption);
        if (stem.isEmpty() || !folded(question).contains(stem))
            problems << QStringLiteral("\"%1\" does not name \"%2\"").arg(question, caption);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Qt's own texts as Debian's Qt catalogues give them: the information box's
// OK, and Cancel for the rest (the context menus). A language Debian has no
// catalogue for, and a language the game does not speak, keep Qt's English.
void TranslatedScreensTest::qtsOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    const auto row = [](const char* language, const char* ok, const char* cancel) {
        QTest::newRow(language) << QString::fromUtf8(language) << QString::fromUtf8(ok) << QString::fromUtf8(cancel);
    };
    row("sv", "OK", "Cancel");
    row("da", "OK", "Annuller");
    row("nb", "OK", "Cancel");
    row("fi", "OK", "Peru");
    row("de", "OK", "Abbrechen");
    row("nl", "OK", "Annuleren");
    row("fr", "OK", "Annuler");
    row("es", "Aceptar", "Cancelar");
    row("pl", "OK", "Anuluj");
    row("it", "OK", "Annulla");
    row("pt_BR", "OK", "Cancelar");
    row("pt-PT", "OK", "Cancelar");
    row("cs", "OK", "Zrušit");
    row("ru", "OK", "Отмена");
    row("uk", "OK", "Скасувати");
    row("tr", "Tamam", "İptal");
    row("hu", "OK", "Mégse");
    row("is", "OK", "Cancel");
    row("en", "OK", "Cancel");
    row("ja", "OK", "Cancel");
}

void TranslatedScreensTest::qtsOwnTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    const GameLanguage speaking({ language });
    QStringList buttons;
    inspectNextBox([&buttons](QMessageBox& box) {
        for (const QAbstractButton* button : box.buttons())
            buttons << button->text();
    });
    DesktopMessageBoxes boxes;
    boxes.information(playerText(translatable("Game", "Please select which dice to roll.")));
    QCOMPARE(buttons, QStringList { ok });
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TranslatedScreensTest::englishAndUnknownLanguagesKeepTheGamesTexts_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("English") << QStringList { QStringLiteral("en-GB") } << QString();
    QTest::newRow("C") << QStringList { QStringLiteral("C") } << QString();
    QTest::newRow("Japanese") << QStringList { QStringLiteral("ja-JP"), QStringLiteral("ja") } << QString();
    QTest::newRow("English before Swedish") << QStringList { QStringLiteral("en-US"), QStringLiteral("sv-SE") } << QString();
    QTest::newRow("Japanese, then Swedish") << QStringList { QStringLiteral("ja-JP"), QStringLiteral("sv-SE") } << QStringLiteral("sv");
    QTest::newRow("Swedish of Finland") << QStringList { QStringLiteral("sv-FI") } << QStringLiteral("sv");
    QTest::newRow("Norwegian") << QStringList { QStringLiteral("no") } << QStringLiteral("nb");
    QTest::newRow("Norwegian Nynorsk") << QStringList { QStringLiteral("nn-NO") } << QString();
    QTest::newRow("Portuguese") << QStringList { QStringLiteral("pt") } << QStringLiteral("pt_BR");
    QTest::newRow("Portuguese of Portugal") << QStringList { QStringLiteral("pt-PT") } << QStringLiteral("pt_BR");
    QTest::newRow("Russian of Ukraine") << QStringList { QStringLiteral("ru-UA") } << QStringLiteral("ru");
    QTest::newRow("Icelandic") << QStringList { QStringLiteral("is-IS") } << QStringLiteral("is");
}

// The first of the desktop's languages that is English or ours decides;
// anything else leaves the texts exactly as the game is written.
void TranslatedScreensTest::englishAndUnknownLanguagesKeepTheGamesTexts()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, spoken);
    // A Swedish desktop's locale must not bring its pictures to an English game.
    const QLocale desktop;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const auto restore = qScopeGuard([&desktop] { QLocale::setDefault(desktop); });
    const GameLanguage speaking(languages);
    QCOMPARE(speaking.name(), spoken);
    if (!spoken.isEmpty())
        return;
    const std::unique_ptr<TMainForm> form = m_fixture.makeForm();
    QCOMPARE(shownPicture(*form->BtnSort), embeddedPicture(QStringLiteral("sort.png")));
    QCOMPARE(shownPicture(*form->BtnInvert), embeddedPicture(QStringLiteral("invert.png")));
    QCOMPARE(form->BtnRoll->text(), QStringLiteral("&Roll (1st)"));
    QCOMPARE(form->MainMenuGame->title(), QStringLiteral("&Game"));
    QCOMPARE(static_cast<const FlatButton*>(form->scoreSheet().rowCaption(Row::Yatzy))->text(), QStringLiteral("Yatzy"));
    QCOMPARE(static_cast<const CaptionLabel*>(form->scoreSheet().rowCaption(Row::Sum))->text(), QStringLiteral("Sum"));
    QCOMPARE(QCoreApplication::translate("MessageBoxes", "&Yes"), QStringLiteral("&Yes"));
}

QTEST_MAIN(TranslatedScreensTest)
#include "translated_screens_test.moc"
