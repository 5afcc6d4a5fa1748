#include "score_sheet.h"

#include "caption_label.h"
#include "categories.h"
#include "flat_button.h"
#include "score_grid.h"

namespace tumblekast {

namespace {

constexpr int RowHeight = ScoreGrid::RowHeight;
constexpr int ColumnWidth = 89;
constexpr int LabelHeight = 13;
constexpr int LabelOffset = 2;
constexpr int GridLeft = 89;
constexpr int GridTop = 16;
constexpr int ValueRight = 72;
constexpr int MarkRight = 32;

struct ButtonName {
    int row;
    const char* name;
};

// The object names of the category buttons; their captions and hints come
// from the category rules.
constexpr std::array<ButtonName, CategoryCount> ButtonNames { {
    { 1, "BtnOnes" }, { 2, "BtnTwos" }, { 3, "BtnThrees" }, { 4, "BtnFours" },
    { 5, "BtnFives" }, { 6, "BtnSixes" }, { 9, "Btn1Pair" }, { 10, "Btn2Pair" },
    { 11, "Btn3Pair" }, { 12, "Btn3ofaKind" }, { 13, "Btn4ofaKind" }, { 14, "Btn2x3ofaKind" },
    { 15, "BtnFullHouse" }, { 16, "BtnLowStraight" }, { 17, "BtnHighStraight" },
    { 18, "BtnFullStraight" }, { 19, "BtnChance" }, { YatzyRow, "BtnYatzy" },
} };

struct LabelSpec {
    const char* name;
    const char* caption;
    QRect geometry;
    bool bold;
};

constexpr int PlayerLabelWidth = 83;
constexpr std::array<LabelSpec, 7> Labels { {
    { "LabelSum", "Sum", { 0, RowHeight * Row::Sum + LabelOffset, ColumnWidth, LabelHeight }, true },
    { "LabelBonus", "Bonus", { 0, RowHeight * Row::Bonus + LabelOffset, ColumnWidth, LabelHeight }, true },
    { "LabelTotal", "Total", { 0, RowHeight * Row::Total + LabelOffset, ColumnWidth, LabelHeight }, true },
    { "LabelPlayer1", "Player 1", { 88, 2, PlayerLabelWidth, LabelHeight }, false },
    { "LabelPlayer2", "Player 2", { 171, 2, PlayerLabelWidth, LabelHeight }, false },
    { "LabelPlayer3", "Player 3", { 254, 2, PlayerLabelWidth, LabelHeight }, false },
    { "LabelPlayer4", "Player 4", { 337, 2, PlayerLabelWidth, LabelHeight }, false },
} };

const char* buttonName(int row)
{
    for (const ButtonName& entry : ButtonNames) {
        if (entry.row == row)
            return entry.name;
    }
    return "";
}

}

ScoreSheet::ScoreSheet(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(ContentWidth, ContentHeight);
    setBackgroundRole(QPalette::Button);
    createCategoryButtons();
    createLabels();
    m_grid = new ScoreGrid(this);
    m_grid->setObjectName(QStringLiteral("ImgScores"));
    m_grid->move(GridLeft, GridTop);
}

// Flat buttons never take the focus, so the digit and Space keys keep
// reaching the window. The captions carry no "&": none of them has an
// access key, whatever letters its caption holds.
void ScoreSheet::createCategoryButtons()
{
    for (const CategoryRule& rule : categoryRules()) {
        auto* button = new FlatButton(this);
        button->setObjectName(QLatin1String(buttonName(rule.row)));
        button->setText(QString::fromUtf8(rule.caption.data(), qsizetype(rule.caption.size())));
        button->setToolTip(QString::fromUtf8(rule.hint.data(), qsizetype(rule.hint.size())));
        button->setGeometry(0, RowHeight * rule.row, ColumnWidth, RowHeight);
        connect(button, &QToolButton::clicked, this, [this, row = rule.row] { emit categoryClicked(row); });
        m_buttons[rule.row] = button;
    }
}

void ScoreSheet::createLabels()
{
    for (const LabelSpec& spec : Labels) {
        auto* label = new CaptionLabel(QString::fromLatin1(spec.caption), spec.bold, this);
        label->setObjectName(QLatin1String(spec.name));
        label->setGeometry(spec.geometry);
    }
}

void ScoreSheet::paintEmptyGrid()
{
    m_grid->paintEmptyGrid();
}

void ScoreSheet::disableCategory(int row)
{
    m_buttons.at(row)->setEnabled(false);
}

void ScoreSheet::writeEarlyMark(int row, int mark)
{
    m_grid->writeNumber(row, MarkRight, mark, false);
}

void ScoreSheet::writeScore(int row, int value)
{
    m_grid->writeNumber(row, ValueRight, value, row == Row::Total);
}

QToolButton* ScoreSheet::categoryButton(int row) const
{
    return m_buttons.at(row);
}

const QImage& ScoreSheet::scoresImage() const
{
    return m_grid->image();
}

}
