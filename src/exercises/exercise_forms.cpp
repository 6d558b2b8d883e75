// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_forms.h"

#include "converse_exercise.h"
#include "form_registry.h"
#include "theorem_exercise.h"

#include <functional>
#include <utility>
#include <vector>

namespace exercises {

namespace {
// One line per form: its name and how its window is built. A new exercise adds its line here.
const std::vector<std::pair<QString, FormFactory>> &exerciseForms()
{
    static const std::vector<std::pair<QString, FormFactory>> forms = {
        {QStringLiteral("ex11"), [] { return new TheoremExercise(ex11Data()); }},
        {QStringLiteral("ex12"), [] { return new TheoremExercise(ex12Data()); }},
        {QStringLiteral("ex13"), [] { return new TheoremExercise(ex13Data()); }},
        {QStringLiteral("ex21"), [] { return new ConverseExercise(ex21Data()); }},
        {QStringLiteral("ex22"), [] { return new ConverseExercise(ex22Data()); }},
        {QStringLiteral("ex23"), [] { return new ConverseExercise(ex23Data()); }},
    };
    return forms;
}
} // namespace

QStringList exerciseFormNames()
{
    QStringList names;
    for (const auto &form : exerciseForms())
        names << form.first;
    return names;
}

} // namespace exercises

void registerExerciseForms()
{
    for (const auto &[name, factory] : exercises::exerciseForms())
        registerForm(name, factory);
}
