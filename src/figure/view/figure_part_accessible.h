// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader sees of a figure component, shared by the plane and the space components:
// one object the component draws (a point), which is no widget of its own, is a leaf under the
// component's interface, in the component's window; each component's class adds what its objects
// say and where they are. And the factory that gives the component its own interface.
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

// Gives a screen reader `Accessible` for each widget of class `Component`, from the first call on
// (the later calls do nothing).
template <class Component, class Accessible>
void installComponentInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className == QLatin1String(Component::staticMetaObject.className()) && object &&
                object->isWidgetType())
                return new Accessible(static_cast<Component *>(object));
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}
