// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_values.h"

#include <map>
#include <utility>

namespace {
using Key = std::pair<QString, std::type_index>;

// Stores one type-erased object per pair of form name and type, created on first lookup. Map nodes
// do not move on insertion, so returned pointers stay valid until clearAllFormValues() drops the
// stored owners.
std::map<Key, std::shared_ptr<void>> &store()
{
    static std::map<Key, std::shared_ptr<void>> values;
    return values;
}
}

void *form_values_detail::lookup(const QString &formName, std::type_index type,
                                 const std::function<std::shared_ptr<void>()> &make)
{
    auto &values = store();
    const Key key{formName, type};
    auto found = values.find(key);
    if (found == values.end())
        found = values.emplace(key, make()).first;
    return found->second.get();
}

void clearAllFormValues()
{
    store().clear();
}
