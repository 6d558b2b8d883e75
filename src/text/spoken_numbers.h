// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as a French voice reads them well, for what a screen reader is told (accessible names
// and descriptions), never for what is shown: every decimal number in a text gets its leading
// zero and a decimal comma (".85" -> "0,85", "-.19" -> "-0,19", "3.5" -> "3,5"). Digits that are
// part of a name ("d1", "t1", "A'2") and a full stop that ends a sentence ("longueur 4.") stay.

#include <string>

namespace text {

std::string spokenNumbers(const std::string &utf8);

} // namespace text
