#include "about_dialog.h"
#include "classic_style.h"
#include "group_box.h"
#include "readable_ink.h"
#include "score_sheet.h"
#include "test_doubles.h"
#include "window_font.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <array>
#include <map>

using namespace tumblekast;
using namespace tumblekast::test;

namespace {

// The sheet's rows booked or looked at here.
constexpr int Ones = 1;
constexpr int Twos = 2;
constexpr int OnePair = 9;
constexpr int Chance = 19;

// A desktop's colours by role, in the order of QPalette::ColorRole from
// WindowText to PlaceholderText, as qt6ct's colour schemes list them: those
// of enabled controls and those of disabled ones.
using Colours = std::array<const char*, 21>;
struct Scheme {
    Colours enabled;
    Colours disabled;
};

// qt6ct's "darker" and "dusk" schemes, and what Qt 6.4 makes of GTK's
// Adwaita dark theme, whose disabled controls have a light Dark.
constexpr Scheme Darker {
    { "#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff", "#ffffff", "#ffffff", "#3d3d3d",
        "#222020", "#e7e4e0", "#12608a", "#f9f9f9", "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff" },
    { "#808080", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#808080", "#ffffff", "#808080", "#3d3d3d",
        "#222020", "#e7e4e0", "#12608a", "#808080", "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff" },
};
constexpr Scheme Dusk {
    { "#000000", "#7f7f7f", "#ffffff", "#cbc7c4", "#7f7f7f", "#b8b5b2", "#000000", "#ffffff", "#000000", "#7f7f7f",
        "#7f7f7f", "#707070", "#308cc6", "#ffffff", "#0000ff", "#ff00ff", "#7f7f7f", "#000000", "#7f7f7f", "#000000", "#80000000" },
    { "#bebebe", "#7f7f7f", "#ffffff", "#cbc7c4", "#7f7f7f", "#b8b5b2", "#bebebe", "#ffffff", "#bebebe", "#7f7f7f",
        "#7f7f7f", "#b1aeab", "#7f7f7f", "#ffffff", "#0000ff", "#ff00ff", "#7f7f7f", "#000000", "#7f7f7f", "#000000", "#80000000" },
};
constexpr Scheme AdwaitaDark {
    { "#f0f0f0", "#323232", "#4b4b4b", "#2a2a2a", "#212121", "#262626", "#f0f0f0", "#4b4b4b", "#f0f0f0", "#242424",
        "#323232", "#191919", "#308cc6", "#f0f0f0", "#308cc6", "#ff00ff", "#2b2b2b", "#000000", "#ffffdc", "#000000", "#80f0f0f0" },
    { "#828282", "#323232", "#4b4b4b", "#2a2a2a", "#bebebe", "#262626", "#828282", "#4b4b4b", "#828282", "#323232",
        "#323232", "#252525", "#919191", "#f0f0f0", "#308cc6", "#ff00ff", "#2b2b2b", "#000000", "#ffffdc", "#000000", "#80f0f0f0" },
};

// The web's accessibility guidelines ask this much of text; written here as
// the rule, so that the game's own figure is checked against it.
constexpr double Readable = 4.5;

// Mid-grey text on black: it reads on the desktop's own colours (5.3:1), but
// on the game's white paper only at 3.9:1, which a weaker rule would let by.
QPalette greyOnBlack()
{
    const QColor grey(0x80, 0x80, 0x80);
    return QPalette(grey, Qt::black, QColor(0x40, 0x40, 0x40), QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30), grey,
        Qt::white, Qt::black, Qt::black);
}

QPalette palette(const Scheme& scheme)
{
    QPalette colours;
    for (int role = 0; role < int(scheme.enabled.size()); ++role) {
        if (role == QPalette::NoRole)
            continue;
        colours.setColor(QPalette::ColorRole(role), QColor(QLatin1String(scheme.enabled[role])));
        colours.setColor(QPalette::Disabled, QPalette::ColorRole(role), QColor(QLatin1String(scheme.disabled[role])));
    }
    return colours;
}

struct Contrast {
    double ratio = 1;
    QColor ink;
    QColor background;
};

// The colour that covers most of a text's box is what lies behind the text;
// the pixel that stands out most from it is the text's ink.
Contrast contrastIn(const QImage& image, const QRect& box)
{
    std::map<QRgb, int> counts;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const auto most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    Contrast result { 1, most->first, most->first };
    for (const auto& [colour, count] : counts) {
        const double ratio = contrastRatio(colour, result.background);
        if (ratio > result.ratio)
            result = { ratio, colour, result.background };
    }
    return result;
}

// A text's box in the grab of `top`, in its device pixels.
QRect boxIn(const QWidget& top, const QWidget& widget, const QRect& box, qreal ratio)
{
    const QRectF logical(widget.mapTo(&top, box.topLeft()), box.size());
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
}

}

// Every text the game draws against what lies behind it, under the desktop's
// light colours and under dark ones: the window after a few bookings, its
// menus and the About dialog.
class TextContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enabledTextsRead_data();
    void enabledTextsRead();
    void disabledCaptionsStandApart_data();
    void disabledCaptionsStandApart();

private:
    struct Text {
        QString name;
        const QWidget* widget;
        QRect box;
    };
    bool showAfterAFewTurns(const QPalette& colours);
    QList<Text> windowTexts() const;
    QStringList unreadable(const QWidget& top, const QList<Text>& texts);
    Contrast measure(const QImage& grab, const QWidget& top, const Text& text) const;

    FormFixture m_fixture;
    std::unique_ptr<TMainForm> m_form;
};

void TextContrastTest::initTestCase()
{
    QApplication::setStyle(new ClassicStyle);
    QApplication::setFont(windowFont(false, QGuiApplication::primaryScreen()->devicePixelRatio()));
}

void TextContrastTest::init()
{
    QFile::remove(settingsBesideProgram());
}

void TextContrastTest::cleanup()
{
    m_form.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TextContrastTest::enabledTextsRead_data()
{
    QTest::addColumn<QPalette>("colours");

    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("darker") << palette(Darker);
    QTest::newRow("dusk") << palette(Dusk);
    QTest::newRow("Adwaita dark") << palette(AdwaitaDark);
    QTest::newRow("grey on black") << greyOnBlack();
}

// The whole sheet in view, after Ones, Sum and Total; then a pair booked
// after the first roll, with its early mark; then two more rolls.
bool TextContrastTest::showAfterAFewTurns(const QPalette& colours)
{
    QApplication::setPalette(colours);
    m_form = m_fixture.makeForm();
    m_form->setWindowHeight(634);
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        return false;
    m_fixture.faces = { 1, 2, 3, 4, 5, 6, 1, 1, 2, 2, 3, 3, 6, 6, 6, 6, 6, 6, 6, 6 };
    m_form->BtnRoll->click();
    m_form->scoreSheet().categoryButton(Ones)->click();
    m_form->BtnRoll->click();
    m_form->scoreSheet().categoryButton(OnePair)->click();
    m_form->BtnRoll->click();
    m_form->ImgTable->pressSlot(1);
    m_form->BtnRoll->click();
    m_form->ImgTable->pressSlot(1);
    return true;
}

QList<TextContrastTest::Text> TextContrastTest::windowTexts() const
{
    const ScoreSheet& sheet = m_form->scoreSheet();
    const QWidget* grid = m_form->findChild<QWidget*>(QStringLiteral("ImgScores"));
    QList<Text> texts;
    for (const int row : { Ones, Row::Sum, OnePair, Row::Total })
        texts << Text { QStringLiteral("score in row %1").arg(row), grid, QRect(40, 16 * row - 14, 32, 13) };
    texts << Text { QStringLiteral("early mark"), grid, QRect(12, 16 * OnePair - 14, 20, 13) };
    for (const int row : { Row::Sum, Row::Bonus, Row::Total, Twos, Chance })
        texts << Text { QStringLiteral("caption of row %1").arg(row), sheet.rowCaption(row), sheet.rowCaption(row)->rect() };
    for (int player = 1; player <= 4; ++player)
        texts << Text { QStringLiteral("Player %1").arg(player), sheet.playerCaption(player), sheet.playerCaption(player)->rect() };
    texts << Text { QStringLiteral("roll button"), m_form->BtnRoll, QRect(2, 88, 96, 13) };
    for (QAction* menu : m_form->menuBar()->actions())
        texts << Text { QStringLiteral("menu bar ") + menu->text(), m_form->menuBar(), m_form->menuBar()->actionGeometry(menu) };
    return texts;
}

Contrast TextContrastTest::measure(const QImage& grab, const QWidget& top, const Text& text) const
{
    return contrastIn(grab, boxIn(top, *text.widget, text.box, grab.devicePixelRatio()));
}

QStringList TextContrastTest::unreadable(const QWidget& top, const QList<Text>& texts)
{
    const QImage grab = const_cast<QWidget&>(top).grab().toImage();
    QStringList failures;
    for (const Text& text : texts) {
        const Contrast contrast = measure(grab, top, text);
        const QString figure = QStringLiteral("%1: %2:1, %3 on %4").arg(text.name).arg(contrast.ratio, 0, 'f', 2).arg(contrast.ink.name(), contrast.background.name());
        qInfo("%s", qPrintable(figure));
        if (contrast.ratio < Readable)
            failures << figure;
    }
    return failures;
}

void TextContrastTest::enabledTextsRead()
{
    QFETCH(QPalette, colours);
    QVERIFY(showAfterAFewTurns(colours));
    m_fixture.faces = { 1, 2, 3, 4, 5, 6 };
    // The roll button's caption with a roll left, on the peach plate.
    m_form->scoreSheet().categoryButton(Row::Yatzy)->click();
    QStringList failures = unreadable(*m_form, windowTexts());

    for (QMenu* menu : { m_form->MainMenuGame, m_form->MainMenuOptions, m_form->MainMenuHelp }) {
        menu->popup(m_form->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QList<Text> items;
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && item->isEnabled())
                items << Text { QStringLiteral("menu item ") + item->text(), menu, menu->actionGeometry(item) };
        }
        failures << unreadable(*menu, items);
        menu->hide();
    }

    TAboutForm about(m_form.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QList<Text> aboutTexts;
    for (const QLabel* label : about.findChildren<QLabel*>())
        aboutTexts << Text { label->text(), label, label->rect() };
    for (const GroupBox* box : about.findChildren<GroupBox*>())
        aboutTexts << Text { box->title(), box, QRect(8, 0, box->fontMetrics().horizontalAdvance(box->title()), box->fontMetrics().height()) };
    aboutTexts << Text { QStringLiteral("OK"), about.BtnOK, about.BtnOK->rect().adjusted(4, 4, -4, -4) };
    failures << unreadable(about, aboutTexts);

    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

void TextContrastTest::disabledCaptionsStandApart_data()
{
    QTest::addColumn<QPalette>("colours");

    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("darker") << palette(Darker);
    QTest::newRow("dusk") << palette(Dusk);
    QTest::newRow("Adwaita dark") << palette(AdwaitaDark);
}

// A booked category and the roll button after the last roll are greyed, as
// disabled controls are: they need not read as well as the open ones, but
// must stand at most half as far from their background, and must not vanish.
void TextContrastTest::disabledCaptionsStandApart()
{
    QFETCH(QPalette, colours);
    QVERIFY(showAfterAFewTurns(colours));
    m_form->BtnRoll->click();
    const QImage grab = m_form->grab().toImage();
    const ScoreSheet& sheet = m_form->scoreSheet();

    const Contrast open = measure(grab, *m_form, { {}, sheet.rowCaption(Twos), sheet.rowCaption(Twos)->rect() });
    for (const Text& disabled : { Text { QStringLiteral("booked Ones"), sheet.rowCaption(Ones), sheet.rowCaption(Ones)->rect() },
             Text { QStringLiteral("roll button"), m_form->BtnRoll, QRect(2, 88, 96, 13) } }) {
        const Contrast greyed = measure(grab, *m_form, disabled);
        qInfo("%s: %.2f:1 beside %.2f:1 open", qPrintable(disabled.name), greyed.ratio, open.ratio);
        QVERIFY2(greyed.ratio >= 1.5, qPrintable(disabled.name));
        QVERIFY2(greyed.ratio * 2 <= open.ratio, qPrintable(disabled.name));
    }
}

QTEST_MAIN(TextContrastTest)
#include "text_contrast_test.moc"
