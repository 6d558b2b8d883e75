// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_registry.h"

#include "course_form.h"

#include <QHash>
#include <QPointer>

namespace {
// Keeps two function-local tables, factories by name and open windows by name, and opens forms
// from them. openForm() first looks for a live window, and only then runs the factory, loads the
// form and presents it. Windows are held by QPointer, so a destroyed one reads as null rather than
// dangling.
QHash<QString, FormFactory> &factories()
{
    static QHash<QString, FormFactory> table;
    return table;
}

QHash<QString, QPointer<CourseForm>> &openWindows()
{
    static QHash<QString, QPointer<CourseForm>> windows;
    return windows;
}

void bringToFront(CourseForm *form)
{
    if (form->isMinimized())
        form->setWindowState((form->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    form->show();
    form->raise();
    form->activateWindow();
}
}

void registerForm(const QString &name, FormFactory factory)
{
    factories().insert(name, std::move(factory));
}

bool isFormRegistered(const QString &name)
{
    return factories().contains(name);
}

CourseForm *openedForm(const QString &name)
{
    return openWindows().value(name).data();
}

CourseForm *openForm(const QString &name)
{
    if (CourseForm *open = openedForm(name)) {
        bringToFront(open);
        return open;
    }
    const auto factory = factories().find(name);
    if (factory == factories().end() || !*factory)
        return nullptr;
    CourseForm *form = (*factory)();
    if (!form)
        return nullptr;
    form->setFormName(name);
    // Recorded before load(), so that a Load handler asking for the same name finds this window,
    // and one that closes it can remove the entry, which the check after load() detects.
    openWindows().insert(name, form);
    form->load();
    // A Load handler may close its own window; then there is nothing to show.
    if (openedForm(name) != form)
        return nullptr;
    form->present();
    form->raise();
    form->activateWindow();
    return form;
}

void showTableOfContents()
{
    openForm(kTableOfContents);
}

void formWindowGone(CourseForm *form)
{
    auto &windows = openWindows();
    // Erasing by window rather than by name also clears entries whose window has already been
    // destroyed.
    for (auto it = windows.begin(); it != windows.end();) {
        if (it.value().isNull() || it.value().data() == form)
            it = windows.erase(it);
        else
            ++it;
    }
}

void resetFormRegistry()
{
    // Iterates over a copy, because a window being destroyed may call formWindowGone(), which
    // erases from the table.
    const auto windows = openWindows().values();
    for (const QPointer<CourseForm> &window : windows) {
        if (window) {
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window.data();
        }
    }
    openWindows().clear();
    factories().clear();
}
