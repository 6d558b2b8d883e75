// What a screen reader sees of one object a figure component draws (a point of the plane or of
// the space figure), which is no widget of its own: a leaf under the component's interface, in
// the component's window. Each component's class adds what its objects say and where they are.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

template <class Component>
class FigurePartAccessible : public QAccessibleInterface {
public:
    explicit FigurePartAccessible(Component *figure) : figure_(figure) {}

    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return figure_ && figure_->window() ? figure_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return figure_ ? QAccessible::queryAccessibleInterface(figure_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

protected:
    QPointer<Component> figure_; // gone with the component
};
