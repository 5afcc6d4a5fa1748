#pragma once

#include <QImage>
#include <QWidget>

namespace tumblekast {

// The grid of the score sheet, `ImgScores`: a picture with four player
// columns that is painted empty once and afterwards only written into.
// Nothing is ever erased, so the picture is the sheet's whole memory.
class ScoreGrid final : public QWidget {
    Q_OBJECT

public:
    static constexpr int GridWidth = 333;
    static constexpr int GridHeight = 337;
    // The sheet's buttons and labels line up with these rows.
    static constexpr int RowHeight = 16;

    explicit ScoreGrid(QWidget* parent = nullptr);

    void paintEmptyGrid();
    // Writes `number` into the first player's column of `row` (1..21), its
    // right edge at `right`.
    void writeNumber(int row, int right, int number, bool bold);

    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image { GridWidth, GridHeight, QImage::Format_RGB32 };
};

}
