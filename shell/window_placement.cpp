#include "window_placement.h"

#include "settings.h"

#include <algorithm>

namespace tumblekast {

WindowPlacement::WindowPlacement(QList<QRect> availableAreas)
    : m_areas(std::move(availableAreas))
{
}

// A screen unplugged since, a panel over the caption or a file edited by
// hand: the window then opens at the default place.
QPoint WindowPlacement::position(QPoint stored) const
{
    if (areaUnderCaption(stored))
        return stored;
    const SettingsValues defaults;
    return { defaults.left, defaults.top };
}

// A height saved on a larger screen, or a place low on a smaller one, would
// put the sheet's last rows, its Total and its scroll bar below the edge.
WindowPlacement::Placed WindowPlacement::place(QPoint storedPosition, int storedHeight) const
{
    QPoint opened = position(storedPosition);
    const int limited = std::clamp(storedHeight, MinimumHeight, MaximumHeight);
    const std::optional<QRect> area = areaUnderCaption(opened);
    if (!area)
        return { opened, limited };
    const int height = std::max(MinimumHeight, std::min(limited, area->height()));
    opened.setY(std::max(area->top(), std::min(opened.y(), area->bottom() + 1 - height)));
    return { opened, height };
}

std::optional<QRect> WindowPlacement::areaUnderCaption(QPoint position) const
{
    const QRect caption(position + QPoint(FrameBorder, FrameBorder), QSize(Width - 2 * FrameBorder, CaptionHeight));
    for (const QRect& area : m_areas) {
        if (area.intersects(caption))
            return area;
    }
    return std::nullopt;
}

}
