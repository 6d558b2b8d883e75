// The names of the figure language: a letter, then letters, digits and primes ("A", "C'", "T10").
// Concatenated names ("[AA1]", "(CF)", "polygone CA'F'") are split with the names the figure knows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pytha::figure {

bool isValidName(std::string_view name);

// The name between double quotes, for the reasons of diagnostics.
std::string quoted(std::string_view name);

// Splits `text` into `parts` names (0: any number, at least one) for which `accept` holds. When
// several splits fit, the one taking the longest first name is chosen (then the longest second, ...).
// Empty result when no split fits.
std::vector<std::string> splitNames(std::string_view text, int parts,
                                    const std::function<bool(std::string_view)> &accept);

} // namespace pytha::figure
