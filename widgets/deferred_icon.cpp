/*
 * Wraps a factory in a QIcon whose engine calls it on the first request for pictures, sizes, name
 * or nullness, then passes that and every later request to the icon it made. Each engine only
 * holds a shared pointer to one Making, which keeps the made icon for as long as any engine holds
 * it.
 */
#include "deferred_icon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <optional>

namespace tumblekast {

namespace {

// Every copy of the icon shares one making, so it happens once at most.
struct Making {
    std::function<QIcon()> make;
    std::optional<QIcon> made;

    QIcon& icon()
    {
        // The made icon is kept even when it is null, so a failing factory is called once, not on
        // every request.
        if (!made)
            made = make();
        return *made;
    }
};

class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::shared_ptr<Making> making)
        : m_making(std::move(making))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Qt::AlignCenter keeps the picture centred in rect when the made icon's actual size is
        // smaller.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    // Qt 6.8 asks in logical pixels, as the icon itself is asked; Qt 6.4
    // asked in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const QSize logical = size;
#else
        // For example, 48x48 device pixels at scale 2 become 24x24 logical, and pixmap(24x24, 2)
        // returns the 48x48 pixels asked for.
        const QSize logical = (QSizeF(size) / scale).toSize();
#endif
        return icon().pixmap(logical, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    // A QIcon that detaches clones its engine; handing the clone the same Making carries the made
    // icon over instead of making it again.
    QIconEngine* clone() const override { return new DeferredIconEngine(m_making); }

private:
    QIcon& icon() { return m_making->icon(); }

    std::shared_ptr<Making> m_making;
};

}

QIcon deferredIcon(std::function<QIcon()> make)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new DeferredIconEngine(std::make_shared<Making>(Making { std::move(make), std::nullopt })));
}

}
