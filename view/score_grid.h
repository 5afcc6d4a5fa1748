#pragma once

#include "game_state.h"

#include <QImage>
#include <QWidget>

namespace tumblekast {

// The grid of the score sheet, `ImgScores`: a picture with four player
// columns that is painted empty once and afterwards only written into.
// Nothing is ever erased, so the picture is the sheet's whole memory. It
// keeps the screen's device pixels; places in it are logical pixels.
class ScoreGrid final : public QWidget {
    Q_OBJECT

public:
    // The sheet's buttons and labels line up with these rows, and the player
    // captions with these columns.
    static constexpr int RowHeight = 16;
    static constexpr int ColumnWidth = 83;
    static constexpr int PlayerCount = 4;
    // One line more than the rows and columns take, to close the grid.
    static constexpr int GridWidth = PlayerCount * ColumnWidth + 1;
    static constexpr int GridHeight = ScoreRowCount * RowHeight + 1;

    explicit ScoreGrid(QWidget* parent = nullptr);

    void paintEmptyGrid();
    // Writes `number` into the first player's column of `row` (1..21), its
    // right edge at `right`.
    void writeNumber(int row, int right, int number, bool bold);

    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fill(const QRect& logical, const QColor& colour);

    qreal m_ratio = 1;
    QImage m_image;
};

}
