// SPDX-License-Identifier: GPL-3.0-or-later
// The attribute lines that qualify an object ("Objet libre", "Objet dessinable", "Pas de pilotage
// au clavier"), read leniently about blanks so that the run-time appearance lines fit too.
#pragma once

#include "statements.h"

#include <optional>
#include <string>
#include <string_view>

namespace pytha::figure {

struct AttributeResult {
    bool matched = false; // the line has the shape of an attribute line
    bool ok = false;      // and it could be read
    BodyStatement statement;
    std::string error;
};

// Blanks at both ends are ignored. The appearance line accepts: blanks before "Objet", none between
// "dessinable" and a name beginning with "[", none or some around the comma and after the colon and
// the commas between words, trailing blanks.
AttributeResult readAttributeLine(std::string_view line);

} // namespace pytha::figure
