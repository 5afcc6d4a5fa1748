#include "main_form.h"

#include "button_pictures.h"
#include "core_text.h"
#include "dice_table.h"
#include "score_sheet.h"
#include "shape.h"

#include <QFrame>
#include <QScrollArea>
#include <QToolButton>

namespace tumblekast {

namespace {

// The score box ends this far above the window's outer bottom edge.
constexpr int ScoreBoxMargin = 277;
// The plate lies exactly behind the roll button and shows through it.
constexpr QRect RollButtonGeometry { 290, 104, 100, 103 };

FlatButton* createFlatButton(const char* name, const QRect& geometry, QWidget* parent)
{
    auto* button = new FlatButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

}

// The stacking order is the order of creation: the plate lies under the roll
// button, and the score box over everything.
void TMainForm::createControls(QWidget* client, EventClock& clock)
{
    Shape1 = new Shape(PlateColour, client);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(RollButtonGeometry);

    ImgTable = new DiceTable([this] { return MainMenuOptionsAnimateDice->isChecked(); }, clock, client);
    ImgTable->setObjectName(QStringLiteral("ImgTable"));
    ImgTable->setFocusPolicy(Qt::NoFocus);
    ImgTable->move(8, 16);
    connect(ImgTable, &DiceTable::diePressed, this, [this](int slot) { m_game->SelectDice(slot); });

    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(0, 0, ClientWidth, 2);

    createBigButtons(client);
    createScoreBox(client);
}

void TMainForm::createBigButtons(QWidget* client)
{
    BtnRoll = createFlatButton("BtnRoll", RollButtonGeometry, client);
    BtnRoll->setText(playerText(rollButtonLook(1).caption));
    BtnRoll->setBackdrop(PlateColour);
    setRollPicture(*BtnRoll, look::RollPicture);
    connect(BtnRoll, &QToolButton::clicked, this, [this] { m_game->BtnRollClick(); });

    BtnSort = createFlatButton("BtnSort", { 178, 104, 100, 100 }, client);
    // The captions of the sort and invert buttons are part of their pictures.
    BtnSort->setAccessibleName(tr("Sort dice"));
    connect(BtnSort, &QToolButton::clicked, this, [this] { m_game->BtnSortClick(); });

    BtnInvert = createFlatButton("BtnInvert", { 66, 104, 100, 100 }, client);
    BtnInvert->setAccessibleName(tr("Invert selection"));
    connect(BtnInvert, &QToolButton::clicked, this, [this] { m_game->BtnInvertClick(); });
}

void TMainForm::createScoreBox(QWidget* client)
{
    SboxScores = new QScrollArea(client);
    SboxScores->setObjectName(QStringLiteral("SboxScores"));
    SboxScores->setFocusPolicy(Qt::NoFocus);
    SboxScores->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    SboxScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SboxScores->viewport()->setBackgroundRole(QPalette::Button);
    SboxScores->setGeometry(8, 216, 443, windowHeight() - ScoreBoxMargin);

    m_sheet = new ScoreSheet;
    SboxScores->setWidget(m_sheet);
    connect(m_sheet, &ScoreSheet::categoryClicked, this, [this](int row) { m_game->CategoryClick(row); });
    connect(m_sheet, &ScoreSheet::selectionChanged, this, [this](std::optional<int> row) {
        if (row)
            SboxScores->ensureWidgetVisible(m_sheet->categoryButton(*row), 0, 0);
    });
}

void TMainForm::loadButtonPictures()
{
    setPlainPicture(*BtnInvert, look::InvertPicture);
    setPlainPicture(*BtnSort, look::SortPicture);
}

// Only the score box grows and shrinks with the window.
void TMainForm::FormResize()
{
    SboxScores->resize(SboxScores->width(), windowHeight() - ScoreBoxMargin);
}

}
