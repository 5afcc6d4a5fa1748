#include "table_view.h"

#include <numbers>

namespace artgen {

namespace {

constexpr double Degree = std::numbers::pi / 180;
// The angle round the upright axis from the left face's normal towards the
// right one's, and how far the viewer looks down.
constexpr double Azimuth = 55 * Degree;
constexpr double Elevation = 48 * Degree;
constexpr double CameraDistance = 10;

Frame cameraFrame()
{
    const Vec3 towardsCamera { std::sin(Azimuth) * std::cos(Elevation), std::sin(Elevation),
        std::cos(Azimuth) * std::cos(Elevation) };
    const Vec3 forward = -towardsCamera;
    const Vec3 right = normalized(cross(forward, { 0, 1, 0 }));
    return { right, cross(right, forward), forward };
}

// The extent of the die's outline along a direction of the picture plane: the
// inner box's farthest corner plus the rounding.
double outlineExtent(Vec3 direction, double rounding)
{
    const double inner = 1 - rounding;
    return inner * (std::abs(direction.x) + std::abs(direction.y) + std::abs(direction.z)) + rounding;
}

}

TableView::TableView(double rounding)
    : m_camera(cameraFrame())
{
    const double halfWidth = outlineExtent(m_camera.right, rounding);
    const double halfHeight = outlineExtent(m_camera.up, rounding);
    m_scaleX = PictureSize / (2 * halfWidth);
    m_scaleY = PictureSize / (2 * halfHeight);
    m_left = -halfWidth;
    m_top = halfHeight;
}

Ray TableView::rayAt(double x, double y) const
{
    const double across = m_left + x / m_scaleX;
    const double upwards = m_top - y / m_scaleY;
    const Vec3 onPlane = m_camera.right * across + m_camera.up * upwards;
    return { onPlane - m_camera.forward * CameraDistance, m_camera.forward };
}

Vec3 TableView::towardsViewer(Vec3 direction) const
{
    const Vec3 local = m_camera.toLocal(direction);
    return { local.x, local.y, -local.z };
}

Pip TableView::topFacePointAt(double x, double y) const
{
    const Ray ray = rayAt(x, y);
    const double t = (1 - ray.origin.y) / ray.direction.y;
    const Vec3 p = ray.origin + ray.direction * t;
    return { p.x, p.z };
}

}
