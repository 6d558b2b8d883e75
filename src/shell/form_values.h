// SPDX-License-Identifier: GPL-3.0-or-later
// Values a form keeps for the whole run of the program, beyond the life of its window.
// A form declares a plain struct of its values (step counter, last message...) with their
// empty values as default member initialisers, and reaches them with formValues<T>(name).
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <typeindex>

namespace form_values_detail {
// Returns the stored object for (form, type), creating it with make() the first time.
void *lookup(const QString &formName, std::type_index type, const std::function<std::shared_ptr<void>()> &make);
}

// The values of type T that belong to the form `formName`: value-initialised (0, empty text)
// the first time, then the same object for the rest of the run.
template <class T>
T &formValues(const QString &formName)
{
    return *static_cast<T *>(form_values_detail::lookup(formName, std::type_index(typeid(T)), [] {
        return std::shared_ptr<void>(std::make_shared<T>());
    }));
}

// Forgets every form's values, as at the start of a run (for tests).
void clearAllFormValues();
