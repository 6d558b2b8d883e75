// SPDX-License-Identifier: GPL-3.0-or-later
// The appearance words of the figure language ("rouge", "non dessiné", "hachures diagonales", ...)
// read into an Appearance. A list takes exactly the words it names: every other flag is default.
#pragma once

#include "appearance.h"

#include <optional>
#include <string>
#include <string_view>

namespace pytha::figure {

// Reads words separated by commas, with or without blanks around them; an empty list is the default
// appearance. On an unknown word returns nothing and names it in `unknownWord`.
std::optional<Appearance> readAppearanceWords(std::string_view words, std::string *unknownWord = nullptr);

} // namespace pytha::figure
