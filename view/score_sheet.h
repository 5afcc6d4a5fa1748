#pragma once

#include "category_selection.h"
#include "game_state.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QToolButton;

namespace tumblekast {

class ScoreGrid;

// The content of the scroll box `SboxScores`: a button per category down the
// left, the Sum, Bonus and Total labels between them, and the grid with its
// four player captions on the right. It books nothing itself; a click on a
// category is reported, and the window tells it what to write and disable.
//
// The keyboard may choose an open category, which then wears a dotted focus
// frame, and book it as a click would. Until it does, nothing of this shows.
class ScoreSheet final : public QWidget {
    Q_OBJECT

public:
    explicit ScoreSheet(QWidget* parent = nullptr);

    void paintEmptyGrid();
    void disableCategory(int row);
    // The early-placement mark ("10" or "5") of a category row.
    void writeEarlyMark(int row, int mark);
    // The value of any row; the Total (row 21) is written in bold.
    void writeScore(int row, int value);

    QToolButton* categoryButton(int row) const;
    QImage scoresImage() const;

    void moveSelection(SelectionMove move);
    void clearSelection();
    // Clicks the chosen category's button; nothing while none is chosen.
    void bookSelection();

    // The control that names a row: its category button, or the Sum, Bonus
    // or Total label.
    QWidget* rowCaption(int row) const { return m_rowCaptions.at(row); }
    // The caption above a player's column, from 1 to 4.
    QWidget* playerCaption(int player) const { return m_playerCaptions.at(player - 1); }

signals:
    void categoryClicked(int row);
    // The keyboard's choice changed; nothing when it was cleared.
    void selectionChanged(std::optional<int> row);

private:
    void createCategoryButtons();
    void createLabels();
    void select(std::optional<int> row);

    std::array<QToolButton*, ScoreRowCount + 1> m_buttons {};
    std::array<QWidget*, ScoreRowCount + 1> m_rowCaptions {};
    std::vector<QWidget*> m_playerCaptions;
    ScoreGrid* m_grid = nullptr;
    QWidget* m_selectionFrame = nullptr;
    std::optional<int> m_selected;
};

}
