// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a construction block ("Début de [tri]" ... "Fin de [tri]") of a figure text into a
// ConstructionDef, and matching a use line's words against the block's interface line.
#pragma once

#include "statements.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pytha::figure {

// Fed the lines of one block after its "Début de [name]" line; says when "Fin de [name]" is read.
class ConstructionBlockReader {
public:
    ConstructionBlockReader(std::string name, int firstLine);

    // Takes one line; returns true once the closing line has been read.
    bool feed(int line, std::string_view text, std::vector<Diagnostic> &diagnostics);

    // After the closing line: the construction, or nothing if the block is unusable (diagnosed).
    std::optional<ConstructionDef> finish(std::vector<Diagnostic> &diagnostics);

    int firstLine() const { return firstLine_; }
    const std::string &name() const { return def_.name; }

private:
    enum class Phase { Body, UseForm, Interface, Done };
    ConstructionDef def_;
    int firstLine_;
    Phase phase_ = Phase::Body;
    bool broken_ = false;
};

// The arguments of a use: one word per input, in the order of `def.inputs`; nothing when the words
// do not fit the interface line (wrong count or a fixed word that differs).
std::optional<std::vector<std::string>> matchUse(const ConstructionDef &def, const std::vector<std::string> &useWords);

} // namespace pytha::figure
