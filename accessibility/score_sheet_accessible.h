#pragma once

#include "accessible_part.h"
#include "focusable_widget_accessible.h"

namespace tumblekast {

class GameAccessibility;
class ScoreGrid;
class ScoreSheet;

// The grid as screen readers meet it: a table of the sheet's 21 rows and four
// player columns. Each row is headed by the control that names it (its
// category button, or the Sum, Bonus or Total label), each column by its
// player caption, and each cell reads what the grid shows there. While it is
// in focus, its description is what the last booking wrote.
class ScoreGridAccessible final : public FocusableWidgetAccessible, public QAccessibleTableInterface {
public:
    ScoreGridAccessible(ScoreGrid* grid, ScoreSheet* sheet, const GameAccessibility& game);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;

    // Nothing in the grid can be selected.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

private:
    AccessibleParts m_cells;
};

}
