/*
 * Gives the toolkit accessible interfaces for the game's hand-painted widgets, choosing one by the
 * widget's class.
 */
#include "view_accessibility.h"

#include "caption_label.h"
#include "dice_table_accessible.h"
#include "flat_button.h"
#include "flat_button_accessible.h"
#include "score_grid.h"
#include "score_sheet.h"
#include "score_sheet_accessible.h"

namespace tumblekast {

namespace {

// The class-name argument is ignored, and each object is matched by cast instead. Returning null
// leaves the object to other factories and to the toolkit's defaults.
QAccessibleInterface* viewInterface(const QString&, QObject* object)
{
    if (auto* table = qobject_cast<DiceTable*>(object))
        return new DiceTableAccessible(table);
    if (auto* grid = qobject_cast<ScoreGrid*>(object)) {
        // A grid whose parent is not a score sheet gets no interface from here.
        if (auto* sheet = qobject_cast<ScoreSheet*>(grid->parentWidget()))
            return new ScoreGridAccessible(grid, sheet);
    }
    if (auto* button = qobject_cast<FlatButton*>(object))
        return new FlatButtonAccessible(button);
    // A caption reads as static text, named by its own text.
    if (auto* label = qobject_cast<CaptionLabel*>(object))
        return new QAccessibleWidget(label, QAccessible::StaticText, label->text());
    return nullptr;
}

}

void installViewAccessibility()
{
    QAccessible::installFactory(viewInterface);
}

}
