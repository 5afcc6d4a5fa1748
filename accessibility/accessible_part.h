#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tumblekast {

// A piece of a widget that screen readers meet as an object of its own,
// though it is no widget: a die on the table, a cell of the grid. It has no
// children and lives exactly as long as its owner's interface.
class AccessiblePart : public QAccessibleInterface {
public:
    explicit AccessiblePart(QWidget* owner);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void setText(QAccessible::Text type, const QString& text) override;

protected:
    // The state every part shares: hidden while its owner is.
    QAccessible::State partState() const;
    // An area of the owner, in its own pixels, as the screen places it.
    QRect onScreen(const QRect& area) const;

private:
    QPointer<QWidget> m_owner;
};

// The parts a widget's interface shows as its children, in order. Each is
// registered with the accessibility cache, which then owns it until the list
// goes.
class AccessibleParts {
public:
    AccessibleParts() = default;
    AccessibleParts(const AccessibleParts&) = delete;
    AccessibleParts& operator=(const AccessibleParts&) = delete;
    ~AccessibleParts();

    void add(AccessiblePart* part);
    int count() const { return int(m_ids.size()); }
    // Nothing for an index out of range.
    QAccessibleInterface* at(int index) const;
    // -1 for an interface that is none of these parts.
    int indexOf(const QAccessibleInterface* part) const;

private:
    std::vector<QAccessible::Id> m_ids;
};

}
