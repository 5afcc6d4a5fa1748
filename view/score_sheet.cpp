#include "score_sheet.h"

#include "caption_label.h"
#include "categories.h"
#include "core_text.h"
#include "flat_button.h"
#include "score_grid.h"
#include "window_font.h"

#include <QPainter>

#include <algorithm>

namespace tumblekast {

namespace {

constexpr int RowHeight = ScoreGrid::RowHeight;
// The column of category buttons and row labels, left of the grid; the
// grid's own columns, one a player, are ScoreGrid::ColumnWidth wide.
constexpr int CategoryColumnWidth = 89;
constexpr int LabelHeight = LineHeight;
constexpr int LabelOffset = 2;
// The grid stands right of the buttons, its top row level with the first
// category's button.
constexpr int GridLeft = CategoryColumnWidth;
constexpr int GridTop = RowHeight;
constexpr int ContentWidth = GridLeft + ScoreGrid::GridWidth;
constexpr int ContentHeight = GridTop + ScoreGrid::GridHeight;
// The player captions stand one pixel left of their columns.
constexpr int PlayerLabelLeft = GridLeft - 1;
constexpr int PlayerLabelTop = 2;
constexpr int ValueRight = 72;
constexpr int MarkRight = 32;

// A dotted frame just inside the chosen category's button, drawn over it
// and letting the mouse through.
class SelectionFrame final : public QWidget {
public:
    explicit SelectionFrame(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen dots(palette().color(QPalette::ButtonText), 0);
        dots.setDashPattern({ 1, 1 });
        painter.setPen(dots);
        painter.drawRect(rect().adjusted(FrameInset, FrameInset, -FrameInset - 1, -FrameInset - 1));
    }

private:
    // Inside the raised edge the mouse draws round a button.
    static constexpr int FrameInset = 2;
};

struct RowLabel {
    const char* name;
    const char* caption;
    int row;
};

constexpr std::array<RowLabel, 3> RowLabels { {
    { "LabelSum", QT_TRANSLATE_NOOP("tumblekast::ScoreSheet", "Sum"), Row::Sum },
    { "LabelBonus", QT_TRANSLATE_NOOP("tumblekast::ScoreSheet", "Bonus"), Row::Bonus },
    { "LabelTotal", QT_TRANSLATE_NOOP("tumblekast::ScoreSheet", "Total"), Row::Total },
} };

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
    m_selectionFrame = new SelectionFrame(this);
}

// Flat buttons never take the focus, so the digit and Space keys keep
// reaching the window. The captions carry no "&": none of them has an
// access key, whatever letters its caption holds.
void ScoreSheet::createCategoryButtons()
{
    for (const CategoryRule& rule : categoryRules()) {
        auto* button = new FlatButton(this);
        button->setObjectName(QStringLiteral("Btn") + toQString(rule.name));
        button->setText(playerText(rule.caption));
        button->setToolTip(playerText(rule.hint));
        button->setGeometry(0, RowHeight * rule.row, CategoryColumnWidth, RowHeight);
        connect(button, &QToolButton::clicked, this, [this, row = rule.row] { emit categoryClicked(row); });
        m_buttons[rule.row] = button;
        m_rowCaptions[rule.row] = button;
    }
}

void ScoreSheet::createLabels()
{
    for (const RowLabel& spec : RowLabels) {
        auto* label = new CaptionLabel(tr(spec.caption), true, this);
        label->setObjectName(QLatin1String(spec.name));
        label->setGeometry(0, RowHeight * spec.row + LabelOffset, CategoryColumnWidth, LabelHeight);
        m_rowCaptions[spec.row] = label;
    }
    for (int player = 1; player <= ScoreGrid::PlayerCount; ++player) {
        auto* label = new CaptionLabel(tr("Player %1").arg(player), false, this);
        label->setObjectName(QStringLiteral("LabelPlayer%1").arg(player));
        label->setGeometry(PlayerLabelLeft + ScoreGrid::ColumnWidth * (player - 1), PlayerLabelTop, ScoreGrid::ColumnWidth, LabelHeight);
        m_playerCaptions.push_back(label);
    }
}

void ScoreSheet::paintEmptyGrid()
{
    m_grid->paintEmptyGrid();
}

// A booked category can no longer be chosen.
void ScoreSheet::disableCategory(int row)
{
    m_buttons.at(row)->setEnabled(false);
    if (m_selected == row)
        select(std::nullopt);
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

QImage ScoreSheet::scoresImage() const
{
    return m_grid->image();
}

void ScoreSheet::moveSelection(SelectionMove move)
{
    std::vector<int> open;
    for (const CategoryRule& rule : categoryRules()) {
        if (m_buttons[rule.row]->isEnabled())
            open.push_back(rule.row);
    }
    std::sort(open.begin(), open.end());
    select(movedSelection(open, m_selected, move));
}

void ScoreSheet::clearSelection() { select(std::nullopt); }

void ScoreSheet::bookSelection()
{
    if (m_selected)
        m_buttons[*m_selected]->click();
}

void ScoreSheet::select(std::optional<int> row)
{
    if (row == m_selected)
        return;
    m_selected = row;
    if (row) {
        m_selectionFrame->setGeometry(m_buttons[*row]->geometry());
        m_selectionFrame->raise();
    }
    m_selectionFrame->setVisible(row.has_value());
    emit selectionChanged(row);
}

}
