// SPDX-License-Identifier: GPL-3.0-or-later
// The two options the program answers itself, before its application object is made, so that
// they work without a display: "--version" prints the program's name and version, "--help" a
// short French usage, both on the standard output, and the program ends. Qt's own options
// ("-platform offscreen", "-style fusion"…) are left to the application object; any other
// argument is ignored.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace command_line {

// The version of the program, the same as its package's.
const char *version();

// "pythagore <version>" and its licence, as printed by --version.
std::string versionText();
// The usage printed by --help.
std::string helpText();

// When the arguments ask for the version or the help, prints it to `out` and returns the
// program's exit status: 0, or 1 when the text could not be written. Otherwise returns nothing
// and the program starts as usual. The first of the two options wins; the value of a Qt option
// ("-style --help") is never read as an option of the program.
std::optional<int> answer(int argc, const char *const *argv, std::FILE *out);

} // namespace command_line
