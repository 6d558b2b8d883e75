// SPDX-License-Identifier: GPL-3.0-or-later
// One table from form name ("sommaire", "pyth1", "ex11"...) to the factory that builds it,
// and the windows now open. Opening a form that is open brings its window to the front; at most
// one window of a form exists.
#pragma once

#include <QString>

#include <functional>

class CourseForm;

using FormFactory = std::function<CourseForm *()>;

// Registers (or replaces) the factory of a form.
void registerForm(const QString &name, FormFactory factory);
bool isFormRegistered(const QString &name);

// Opens a form, not modal: if its window is open, shows it and brings it to the front;
// otherwise builds it, runs its Load handler and shows it (maximised for lesson forms).
// Returns the window, or nullptr when no such form is registered.
CourseForm *openForm(const QString &name);

// The open window of a form, or nullptr.
CourseForm *openedForm(const QString &name);

// Shows the table of contents: built afresh if it is closed, brought to the front if open.
void showTableOfContents();
inline constexpr const char *kTableOfContents = "sommaire";

// Called by a form's window when it closes or is destroyed.
void formWindowGone(CourseForm *form);

// Closes every open window and forgets every factory (for tests).
void resetFormRegistry();
