// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_lines.h"

#include "appearance_words.h"
#include "figure_numbers.h"
#include "names.h"
#include "text_lines.h"

namespace pytha::figure {

namespace {

// Matched without ok: the line is known by its opening words but its rest cannot be read, and the
// error says why.
AttributeResult fail(std::string error)
{
    AttributeResult r;
    r.matched = true;
    r.error = std::move(error);
    return r;
}

} // namespace

AttributeResult readAttributeLine(std::string_view line)
{
    std::string_view text = trimBlanks(line);
    AttributeResult result;
    if (consume(text, "Objet dessinable")) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            return fail("no comma after the name");
        const std::string_view rawName = text.substr(0, comma);
        // The opening words are consumed without a following blank so that a name in brackets may
        // touch them. This test then refuses a longer word such as "dessinables", whose leftover
        // "s" would otherwise be taken for the start of the name. An empty rest is left to the
        // name test below.
        if (!rawName.empty() && rawName.front() != ' ' && rawName.front() != '[')
            return fail("no blank after \"Objet dessinable\"");
        const std::string_view name = trimBlanks(rawName);
        if (!isObjectReference(name))
            return fail("not a name: " + std::string(name));
        std::string_view after = trimBlanks(text.substr(comma + 1));
        if (!consume(after, "particularités"))
            return fail("\"particularités\" expected");
        after = trimBlanks(after);
        if (!consume(after, ":"))
            return fail("colon expected after \"particularités\"");
        std::string unknown;
        // Nothing after the colon is accepted and gives the default appearance; the statement
        // holds a complete Appearance, not a change to an earlier one.
        const auto appearance = readAppearanceWords(after, &unknown);
        if (!appearance)
            return fail("unknown appearance word: " + unknown);
        result.matched = result.ok = true;
        result.statement = AppearanceStatement{std::string(name), *appearance};
        return result;
    }
    // The closing blank is part of the match. As the line is trimmed, "Objet libre" alone does not
    // match and ends as an unmatched line.
    if (consume(text, "Objet libre ")) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            return fail("no comma after the name");
        const std::string_view name = trimBlanks(text.substr(0, comma));
        if (!isValidName(name))
            return fail("not a name: " + std::string(name));
        std::string_view after = trimBlanks(text.substr(comma + 1));
        // The singular or plural word fixes how many numbers must follow, one or two. The colon in
        // each literal keeps the two apart, so the order of the tests does not matter.
        std::size_t expected = 0;
        if (consume(after, "paramètres:"))
            expected = 2;
        else if (consume(after, "paramètre:"))
            expected = 1;
        else
            return fail("\"paramètre:\" or \"paramètres:\" expected");
        FreeParametersStatement s{std::string(name), {}};
        // Reads one number per comma-separated piece: "3, 4" gives 3, then 4, and stops when no
        // comma is left.
        while (true) {
            const std::size_t c = after.find(',');
            const auto v = readFigureNumber(after.substr(0, c));
            if (!v)
                return fail("not a number: " + std::string(trimBlanks(after.substr(0, c))));
            s.values.push_back(*v);
            if (c == std::string_view::npos)
                break;
            after.remove_prefix(c + 1);
        }
        // Checked after the loop, so an unreadable number is reported before a wrong count.
        if (s.values.size() != expected)
            return fail(expected == 2 ? "two parameters expected" : "one parameter expected");
        result.matched = result.ok = true;
        result.statement = std::move(s);
        return result;
    }
    if (consume(text, "Pas de pilotage au clavier de ")) {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos)
            return fail("colon expected");
        const std::string_view name = trimBlanks(text.substr(0, colon));
        if (!isValidName(name))
            return fail("not a name: " + std::string(name));
        std::string_view after = trimBlanks(text.substr(colon + 1));
        // 12 is the length of "(modifiable)". The size test must come first: on a shorter text the
        // unsigned subtraction would wrap and substr would throw. The marker is dropped, and the
        // statement keeps only the name and the step.
        if (after.size() >= 12 && after.substr(after.size() - 12) == "(modifiable)")
            after = trimBlanks(after.substr(0, after.size() - 12));
        const auto step = readFigureNumber(after);
        if (!step)
            return fail("not a number: " + std::string(after));
        result.matched = result.ok = true;
        result.statement = KeyStepStatement{std::string(name), *step};
        return result;
    }
    // No opening matched: matched and ok are both false and the error is empty, which tells the
    // caller that this is another kind of line rather than a faulty one.
    return result;
}

} // namespace pytha::figure
