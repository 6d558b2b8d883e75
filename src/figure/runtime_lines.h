// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time lines that lesson handlers send to a live figure, read into commands and tests:
// appearance, lock and sticking lines, object definitions (segments, lengths, construction uses)
// and the three test lines.
#pragma once

#include "appearance.h"
#include "line_forms.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pytha::figure {

// "Objet dessinable X, particularités: words", in every lenient form (see attribute_lines.h).
struct AppearanceCommand {
    std::string name;
    Appearance appearance;
};
// "Objets libres bloqués: A,B,C" (blanks after the commas allowed).
struct LockCommand {
    std::vector<std::string> names;
};
// "Le point E doit coller au point D".
struct StickCommand {
    std::string point;
    std::string target;
};
// Any object line: "Segment [BC]", "b10 longueur du segment [CA] (unité de longueur Uoxy)",
// "t1 tri longueurs 3 et 4 et 5", ...
struct DefinitionCommand {
    ObjectSpec spec;
};
using Command = std::variant<AppearanceCommand, LockCommand, StickCommand, DefinitionCommand>;

struct CommandResult {
    bool ok = false;
    Command command;
    std::string error;
};
CommandResult readCommandLine(std::string_view line);

// "Teste orthogonalité des droites (XY) et (XZ)" (each line: two points, a name or a segment).
struct OrthogonalityTest {
    LineRef first;
    LineRef second;
};
// "Teste existence d'un objet X" and "... de genre point".
struct ExistenceTest {
    std::string name;
    bool ofKindPoint = false;
};
// "Teste égalité de l et 3.5" (the second term: a number or the name of a number).
struct EqualityTest {
    std::string name;
    Operand other;
};
using TestLine = std::variant<OrthogonalityTest, ExistenceTest, EqualityTest>;

struct TestLineResult {
    bool ok = false;
    TestLine test;
    std::string error;
};
TestLineResult readTestLine(std::string_view line);

} // namespace pytha::figure
