/*
 * Shows the score grid to screen readers as a table. The grid's interface builds one cell
 * interface for each row and player column up front and finds them by a row-major index. Each cell
 * reads its text from the followed game's state, in column 0 only, and gives the sheet's captions
 * as its headers. Row and column descriptions are read back through those headers.
 */
#include "score_sheet_accessible.h"

#include "announcements.h"
#include "game_accessibility.h"
#include "score_grid.h"
#include "score_sheet.h"

#include <QCoreApplication>

namespace tumblekast {

namespace {

constexpr int Columns = ScoreGrid::PlayerCount;

// One cell of the grid; rows and columns count from 0 here, as tables do.
class ScoreCellAccessible final : public AccessiblePart, public QAccessibleTableCellInterface {
public:
    ScoreCellAccessible(ScoreGrid* grid, ScoreSheet* sheet, int row, int column, const GameAccessibility& game)
        : AccessiblePart(grid)
        , m_sheet(sheet)
        , m_row(row)
        , m_column(column)
        , m_game(game)
    {
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    // Only the first player's column is ever written.
    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name || m_column != 0)
            return {};
        // scoreCellText counts rows from 1, so cell row 0 reads score row 1.
        return scoreCellText(m_game.state(), m_row + 1);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = partState();
        // Read-only is added on top of the part's own state, since a cell takes no input.
        state.readOnly = true;
        return state;
    }

    QRect rect() const override
    {
        // The cell's box in grid coordinates, mapped to the screen; row 2, column 1 starts at
        // (ColumnWidth, 2 * RowHeight).
        return onScreen({ ScoreGrid::ColumnWidth * m_column, ScoreGrid::RowHeight * m_row, ScoreGrid::ColumnWidth,
            ScoreGrid::RowHeight });
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the table-cell interface is offered; any other type gives null.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // The sheet numbers its player captions from 1, hence the shift from the 0-based column.
        return { QAccessible::queryAccessibleInterface(m_sheet->playerCaption(m_column + 1)) };
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        return { QAccessible::queryAccessibleInterface(m_sheet->rowCaption(m_row + 1)) };
    }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // The grid's parent, so it lives as long as the cell is valid.
    ScoreSheet* m_sheet;
    int m_row;
    int m_column;
    const GameAccessibility& m_game;
};

}

ScoreGridAccessible::ScoreGridAccessible(ScoreGrid* grid, ScoreSheet* sheet, const GameAccessibility& game)
    : FocusableWidgetAccessible(grid, QAccessible::Table, QCoreApplication::translate("Announcements", "Scores"), game.focus())
{
    // Cells are added row by row, and cellAt depends on that order to find them.
    for (int row = 0; row < ScoreRowCount; ++row) {
        for (int column = 0; column < Columns; ++column)
            m_cells.add(new ScoreCellAccessible(grid, sheet, row, column, game));
    }
}


void* ScoreGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Any other interface type goes to the base class.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return FocusableWidgetAccessible::interface_cast(type);
}

int ScoreGridAccessible::childCount() const { return m_cells.count(); }
QAccessibleInterface* ScoreGridAccessible::child(int index) const { return m_cells.at(index); }
int ScoreGridAccessible::indexOfChild(const QAccessibleInterface* child) const { return m_cells.indexOf(child); }

QAccessibleInterface* ScoreGridAccessible::cellAt(int row, int column) const
{
    // Out-of-range positions give null, which the description methods turn into an empty string.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    // Row-major index: row 3, column 2 is child 3 * Columns + 2.
    return child(row * Columns + column);
}

QString ScoreGridAccessible::columnDescription(int column) const
{
    QAccessibleInterface* cell = cellAt(0, column);
    // The header is found through the column's cell in row 0, and its name is what the reader
    // hears.
    return cell ? cell->tableCellInterface()->columnHeaderCells().constFirst()->text(QAccessible::Name) : QString();
}

QString ScoreGridAccessible::rowDescription(int row) const
{
    QAccessibleInterface* cell = cellAt(row, 0);
    // Likewise through the row's cell in column 0, whose header is the category button or label.
    return cell ? cell->tableCellInterface()->rowHeaderCells().constFirst()->text(QAccessible::Name) : QString();
}

int ScoreGridAccessible::columnCount() const { return Columns; }
int ScoreGridAccessible::rowCount() const { return ScoreRowCount; }

}
