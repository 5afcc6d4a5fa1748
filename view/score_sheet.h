#pragma once

#include "game_state.h"

#include <QImage>
#include <QWidget>

#include <array>

class QToolButton;

namespace tumblekast {

class ScoreGrid;

// The content of the scroll box `SboxScores`: a button per category down the
// left, the Sum, Bonus and Total labels between them, and the grid with its
// four player captions on the right. It books nothing itself; a click on a
// category is reported, and the window tells it what to write and disable.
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
    const QImage& scoresImage() const;

signals:
    void categoryClicked(int row);

private:
    void createCategoryButtons();
    void createLabels();

    std::array<QToolButton*, ScoreRowCount + 1> m_buttons {};
    ScoreGrid* m_grid = nullptr;
};

}
