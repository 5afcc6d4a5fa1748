#pragma once

#include "game_state.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QFont;

namespace tumblekast {

// The grid of the score sheet, `ImgScores`: four player columns that are
// painted empty once and afterwards only written into. Nothing is ever
// erased. It is drawn in the device pixels of the screen it is on; places in
// it are logical pixels.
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

    // The grid as it stands, in the device pixels of the screen it is on.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What was written where. The grid keeps no picture of itself: it draws
    // these again whenever it is painted, at the ratio of its screen then.
    struct Write {
        int row;
        int right;
        int number;
        bool bold;
    };

    QSize deviceSize(qreal ratio) const;
    void paintGrid(QPainter& painter, qreal ratio) const;
    void paintNumber(QPainter& painter, const Write& write, qreal ratio) const;
    static QRect box(const Write& write, const QFont& font);

    std::vector<Write> m_writes;
};

}
