#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

namespace tumblekast {

// Where the game window opens and how high, from the place and height the
// settings keep and the screens' available areas, what panels and docks
// leave free of each screen.
//
// Places and sizes are the window's outer ones, as the settings file keeps
// them: they count a frame of FrameBorder pixels on each side and a caption
// of CaptionHeight above the menu bar, whatever frame the window manager
// really draws. So the layout and the stored height mean the same on every
// desktop.
class WindowPlacement {
public:
    static constexpr int FrameBorder = 4;
    static constexpr int CaptionHeight = 19;
    static constexpr int Width = 465;
    static constexpr int MinimumHeight = 386;
    static constexpr int MaximumHeight = 634;

    struct Placed {
        QPoint position;
        int height = 0;
        bool operator==(const Placed&) const = default;
    };

    explicit WindowPlacement(QList<QRect> availableAreas);

    // The stored place and height, the height within the window's limits.
    // A window whose caption would stand on no available area opens at the
    // default place: the player would have nothing to drag it back by. On
    // the area under its caption the window stands whole from top to
    // bottom: cut to the area's height when it is higher, and moved up when
    // its bottom would lie below the area's.
    Placed place(QPoint storedPosition, int storedHeight) const;

private:
    QPoint position(QPoint stored) const;
    std::optional<QRect> areaUnderCaption(QPoint position) const;

    QList<QRect> m_areas;
};

}
