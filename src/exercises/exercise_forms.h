// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise forms of this module, by name, for the form registry.
#pragma once

#include <QString>
#include <QStringList>

// Registers every exercise form of the module (ex11, ex12, ex13, ex21, ex22, ex23), so that the
// table of contents enables their menu items.
void registerExerciseForms();

namespace exercises {
// The names registerExerciseForms() registers, in menu order.
QStringList exerciseFormNames();
}
