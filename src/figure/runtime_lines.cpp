// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime_lines.h"

#include "attribute_lines.h"
#include "figure_numbers.h"
#include "names.h"
#include "text_lines.h"

namespace pytha::figure {

namespace {

// The objects the test lines name; a segment there joins two points, so "[A]" is no segment.
bool isObjectName(std::string_view name) { return isObjectReference(name, 2); }

} // namespace

// Tries the line forms in a fixed order: attribute lines, the lock list, the sticking line, then
// any object definition. The object reader comes last because it has no prefix to test here, so a
// line that no earlier form claims gets that reader's error. On failure `ok` stays false and only
// `error` carries meaning.
CommandResult readCommandLine(std::string_view line)
{
    CommandResult result;
    std::string_view text = trimBlanks(line);
    const AttributeResult attribute = readAttributeLine(text);
    // `matched` means the attribute reader has claimed the line, so both outcomes return here and
    // a bad attribute line is not tried as a definition. An attribute line that reads well but
    // holds another statement gets its own message.
    if (attribute.matched) {
        const auto *appearance = std::get_if<AppearanceStatement>(&attribute.statement);
        if (!attribute.ok || !appearance) {
            result.error = attribute.ok ? "only appearance lines qualify objects at run time" : attribute.error;
            return result;
        }
        result.ok = true;
        result.command = AppearanceCommand{appearance->name, appearance->appearance};
        return result;
    }
    if (consume(text, "Objets libres bloqués:")) {
        LockCommand lock;
        // With no comma left, `find` gives npos, `substr(0, npos)` takes the rest, and the loop
        // ends after storing that last name. One bad name refuses the whole line: `lock` is moved
        // into the result only after the loop.
        while (true) {
            const std::size_t comma = text.find(',');
            const std::string_view name = trimBlanks(text.substr(0, comma));
            if (!isValidName(name)) {
                result.error = "names separated by commas expected";
                return result;
            }
            lock.names.emplace_back(name);
            if (comma == std::string_view::npos)
                break;
            text.remove_prefix(comma + 1);
        }
        result.ok = true;
        result.command = std::move(lock);
        return result;
    }
    if (consume(text, "Le point ")) {
        const std::size_t middle = text.find(" doit coller au point ");
        if (middle == std::string_view::npos) {
            result.error = "\"Le point P doit coller au point Q\" expected";
            return result;
        }
        const std::string_view point = text.substr(0, middle);
        // 22 is the length of " doit coller au point " with its two outer blanks. Neither name is
        // trimmed here, so an extra blank stays in the text that isValidName checks.
        const std::string_view target = text.substr(middle + 22);
        if (!isValidName(point) || !isValidName(target)) {
            result.error = "point names expected";
            return result;
        }
        result.ok = true;
        result.command = StickCommand{std::string(point), std::string(target)};
        return result;
    }
    const ObjectLineResult object = readObjectLine(text);
    if (!object.ok) {
        result.error = object.error;
        return result;
    }
    result.ok = true;
    result.command = DefinitionCommand{object.spec};
    return result;
}

// Each test is recognised by its opening words, and consume shortens `text` only when they match,
// so a failed attempt leaves the line whole for the next one.
TestLineResult readTestLine(std::string_view line)
{
    TestLineResult result;
    std::string_view text = trimBlanks(line);
    if (consume(text, "Teste orthogonalité des droites ")) {
        const std::size_t et = text.find(" et ");
        OrthogonalityTest test;
        if (et == std::string_view::npos || !readLineRef(text.substr(0, et), test.first) ||
            !readLineRef(text.substr(et + 4), test.second)) {
            result.error = "two lines such as (AB) expected";
            return result;
        }
        result.ok = true;
        result.test = test;
        return result;
    }
    if (consume(text, "Teste existence d'un objet ")) {
        ExistenceTest test;
        constexpr std::string_view kindPoint = " de genre point";
        // The strict comparison leaves at least one character for the name: "A de genre point" has
        // 16 characters against 15 for the suffix. The suffix must go before isObjectName sees the
        // text.
        if (text.size() > kindPoint.size() && text.substr(text.size() - kindPoint.size()) == kindPoint) {
            test.ofKindPoint = true;
            text.remove_suffix(kindPoint.size());
        }
        if (!isObjectName(text)) {
            result.error = "an object name expected";
            return result;
        }
        test.name = std::string(text);
        result.ok = true;
        result.test = test;
        return result;
    }
    if (consume(text, "Teste égalité de ")) {
        const std::size_t et = text.find(" et ");
        if (et == std::string_view::npos) {
            result.error = "\"Teste égalité de X et Y\" expected";
            return result;
        }
        EqualityTest test;
        const std::string_view name = text.substr(0, et), other = trimBlanks(text.substr(et + 4));
        if (!isObjectName(name)) {
            result.error = "an object name expected";
            return result;
        }
        test.name = std::string(name);
        // The number reading is tried first and the name only after it fails. For "l et 3.5",
        // `name` is "l" and `other` is "3.5", stored as a number with `other.name` left empty.
        if (const auto v = readFigureNumber(other)) {
            test.other.isNumber = true;
            test.other.number = *v;
        } else if (isObjectName(other)) {
            test.other.name = std::string(other);
        } else {
            result.error = "a number or an object name expected after \"et\"";
            return result;
        }
        result.ok = true;
        result.test = test;
        return result;
    }
    result.error = "unknown test line";
    return result;
}

} // namespace pytha::figure
