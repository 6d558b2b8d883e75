// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_block.h"

#include "attribute_lines.h"
#include "figure_numbers.h"
#include "names.h"
#include "text_lines.h"

#include <algorithm>

namespace pytha::figure {

namespace {

// Turns the lines of a construction block into a ConstructionDef, and matches the words of a use
// against that definition. Lines are fed one at a time and pass through phases: body statements,
// then the form of a use, then the kinds of the inputs and of the result, up to the closing line.
// A bad line is diagnosed and marks the block as broken, but reading goes on so that the closing
// line is still found. The checks that need the whole block wait for finish, and matchUse relies
// on them.
std::vector<std::string> splitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

// "Antécédent 1 (nombre réel):" -> "nombre réel"; "Résultat (polygone):" -> "polygone".
std::optional<std::string> kindInParentheses(std::string_view rest)
{
    rest = trimBlanks(rest);
    // The size test comes first: it keeps front() and substr(size - 2) off texts too short for
    // them, and asks for at least one character between the parentheses.
    if (rest.size() < 4 || rest.front() != '(' || rest.substr(rest.size() - 2) != "):")
        return std::nullopt;
    // Drops one character in front and two behind: "(polygone):" has 11, so 8 are taken from
    // position 1.
    return std::string(rest.substr(1, rest.size() - 3));
}

} // namespace

ConstructionBlockReader::ConstructionBlockReader(std::string name, int firstLine) : firstLine_(firstLine)
{
    def_.name = std::move(name);
}

bool ConstructionBlockReader::feed(int line, std::string_view text, std::vector<Diagnostic> &diagnostics)
{
    // broken_ is not reset afterwards, so one diagnosed line is enough for finish to refuse the
    // block.
    auto diagnose = [&](std::string reason) {
        keepDiagnostic(diagnostics, {line, std::string(text), std::move(reason)});
        broken_ = true;
    };
    const std::string_view trimmed = trimBlanks(text);
    // Tested before the phase is looked at, so the closing line ends the block wherever it comes.
    // A closing line with another name is handled as an ordinary line of the current phase.
    if (trimmed == "Fin de [" + def_.name + "]") {
        if (phase_ != Phase::Interface)
            diagnose("construction block closed before its interface was described");
        phase_ = Phase::Done;
        return true;
    }
    if (trimmed.empty())
        return false;
    switch (phase_) {
    case Phase::Body: {
        if (trimmed == "Description de l'interface") {
            phase_ = Phase::UseForm;
            return false;
        }
        // `matched` says that this is an attribute line, `ok` that it could be read. A malformed
        // attribute thus gets its own error instead of being tried as an object.
        const AttributeResult attribute = readAttributeLine(text);
        if (attribute.matched) {
            if (!attribute.ok)
                diagnose(attribute.error);
            else
                def_.body.push_back({line, std::string(text), attribute.statement});
            return false;
        }
        ObjectLineResult object = readObjectLine(text);
        if (!object.ok) {
            diagnose(object.error);
            return false;
        }
        // The order of these lines in the body fixes the order of the inputs, hence of the
        // arguments that matchUse returns. The name is copied here because the spec is moved away
        // just below.
        if (!object.spec.use && object.spec.construction == Construction::GivenReal)
            def_.inputs.push_back(object.spec.name);
        def_.body.push_back({line, std::string(text), ObjectStatement{std::move(object.spec)}});
        return false;
    }
    case Phase::UseForm: {
        const std::vector<std::string> words = splitWords(trimmed);
        // In a block named "tri", the line "T tri a b" gives the result name "T" and the words
        // "a", "b". After a line that does not fit, the phase stays the same and the next line is
        // tried as the form.
        if (words.size() < 2 || words[1] != def_.name || !isValidName(words[0])) {
            diagnose("the form of a use must be: result name, \"" + def_.name + "\", words");
            return false;
        }
        def_.resultName = words[0];
        def_.useWords.assign(words.begin() + 2, words.end());
        phase_ = Phase::Interface;
        return false;
    }
    case Phase::Interface: {
        constexpr std::string_view antecedent = "Antécédent ";
        constexpr std::string_view resultWord = "Résultat ";
        if (trimmed.substr(0, antecedent.size()) == antecedent) {
            std::string_view rest = trimmed.substr(antecedent.size());
            const std::size_t blank = rest.find(' ');
            const auto number = readFigureNumber(rest.substr(0, blank));
            const auto kind = blank == std::string_view::npos ? std::nullopt : kindInParentheses(rest.substr(blank));
            // Numbers must follow on without gaps: with two kinds already kept, the next line must
            // carry 3.
            if (!number || *number != static_cast<double>(def_.inputKinds.size() + 1) || !kind) {
                diagnose("input line expected as \"Antécédent n (kind):\" numbered from 1");
                return false;
            }
            def_.inputKinds.push_back(*kind);
            return false;
        }
        if (trimmed.substr(0, resultWord.size()) == resultWord) {
            const auto kind = kindInParentheses(trimmed.substr(resultWord.size()));
            if (!kind) {
                diagnose("result line expected as \"Résultat (kind):\"");
                return false;
            }
            def_.resultKind = *kind;
            return false;
        }
        if (trimmed.substr(0, 4) == "Aide") {
            def_.help = std::string(trimmed);
            return false;
        }
        diagnose("unknown line in the interface of a construction");
        return false;
    }
    case Phase::Done:
        return true;
    }
    return false;
}

std::optional<ConstructionDef> ConstructionBlockReader::finish(std::vector<Diagnostic> &diagnostics)
{
    // These failures concern the block as a whole, so they are reported at its opening line.
    auto fail = [&](std::string reason) {
        keepDiagnostic(diagnostics, {firstLine_, "Début de [" + def_.name + "]", std::move(reason)});
        return std::nullopt;
    };
    if (broken_)
        return fail("construction \"" + def_.name + "\" not defined: its block has unreadable lines");
    if (phase_ != Phase::Done)
        return fail("construction block without its closing line \"Fin de [" + def_.name + "]\"");
    // A block without any "Antécédent" line is accepted; once there is one, there must be as many
    // as inputs.
    if (!def_.inputKinds.empty() && def_.inputKinds.size() != def_.inputs.size())
        return fail("the number of \"Antécédent\" lines differs from the number of inputs");
    for (const std::string &kind : def_.inputKinds)
        if (kind != "nombre réel")
            return fail("unsupported input kind: " + kind);
    // The body also holds attribute statements, which define nothing and are passed over here.
    const bool resultDefined = std::any_of(def_.body.begin(), def_.body.end(), [&](const BodyLine &b) {
        const auto *o = std::get_if<ObjectStatement>(&b.statement);
        return o && o->spec.name == def_.resultName;
    });
    if (!resultDefined)
        return fail("the result \"" + def_.resultName + "\" is not defined in the block");
    // matchUse fills an argument where it meets its input in the form: a missing input would leave
    // an empty argument, a repeated one would overwrite the first.
    for (const std::string &input : def_.inputs)
        if (std::count(def_.useWords.begin(), def_.useWords.end(), input) != 1)
            return fail("the input \"" + input + "\" must appear once in the form of a use");
    return def_;
}

std::optional<std::vector<std::string>> matchUse(const ConstructionDef &def, const std::vector<std::string> &useWords)
{
    if (useWords.size() != def.useWords.size())
        return std::nullopt;
    std::vector<std::string> arguments(def.inputs.size());
    for (std::size_t i = 0; i < useWords.size(); ++i) {
        // With inputs {a, b} and the form "b et a", the use "5 et 7" puts 5 in place 1, checks
        // "et" as a fixed word and puts 7 in place 0, giving {7, 5}.
        const auto input = std::find(def.inputs.begin(), def.inputs.end(), def.useWords[i]);
        if (input != def.inputs.end())
            arguments[static_cast<std::size_t>(input - def.inputs.begin())] = useWords[i];
        else if (useWords[i] != def.useWords[i])
            return std::nullopt;
    }
    return arguments;
}

} // namespace pytha::figure
