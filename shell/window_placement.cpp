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

// A height saved on a larger screen would put the sheet's last rows and its
// scroll bar below the edge of a smaller one; cut, the window ends where the
// free area ends, unless that is less than the window can be.
int WindowPlacement::height(int stored, QPoint position) const
{
    const int limited = std::clamp(stored, MinimumHeight, MaximumHeight);
    const std::optional<QRect> area = areaUnderCaption(position);
    if (!area || limited <= area->height())
        return limited;
    const int belowTop = area->bottom() + 1 - position.y();
    return std::max(MinimumHeight, std::min(area->height(), belowTop));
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
