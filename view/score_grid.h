#pragma once

#include "game_state.h"

#include <QImage>
#include <QWidget>

#include <vector>

namespace tumblekast {

// The grid of the score sheet, `ImgScores`: a picture with four player
// columns that is painted empty once and afterwards only written into.
// Nothing is ever erased. It keeps the device pixels of the screen it is on;
// places in it are logical pixels.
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
    // What was written where, to write it again on a screen of another ratio.
    struct Write {
        int row;
        int right;
        int number;
        bool bold;
    };

    void drawEmptyGrid();
    QRect drawNumber(const Write& write);
    void followScreen();
    void fill(const QRect& logical, const QColor& colour);

    qreal m_ratio = 1;
    QImage m_image;
    std::vector<Write> m_writes;
};

}
