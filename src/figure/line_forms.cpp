// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_forms.h"

#include "construction_kinds.h"
#include "figure_numbers.h"
#include "text_lines.h"
#include "names.h"


namespace pytha::figure {

namespace {

// One hole of a pattern: the input it fills and the word written there.
struct Capture {
    std::size_t input;
    std::string_view word;
};

// Where the next hole "{n}" of a pattern starts, or npos.
std::size_t nextHole(std::string_view pattern, std::size_t from)
{
    for (std::size_t at = pattern.find('{', from); at != std::string_view::npos; at = pattern.find('{', at + 1))
        if (at + 2 < pattern.size() && pattern[at + 1] >= '0' && pattern[at + 1] <= '9' && pattern[at + 2] == '}')
            return at;
    return std::string_view::npos;
}

// Matches `text` against `pattern`, where "{n}" stands for the word of input n, without blanks.
// Every literal part must match exactly and the whole text must be used.
bool matchPattern(std::string_view pattern, std::string_view text, std::vector<Capture> &captures)
{
    captures.clear();
    std::size_t p = 0, t = 0;
    while (p < pattern.size()) {
        const std::size_t hole = nextHole(pattern, p);
        const std::string_view literal = pattern.substr(p, hole == std::string_view::npos ? std::string_view::npos : hole - p);
        if (text.substr(t, literal.size()) != literal)
            return false;
        t += literal.size();
        if (hole == std::string_view::npos)
            return t == text.size();
        const std::size_t input = static_cast<std::size_t>(pattern[hole + 1] - '0');
        p = hole + 3;
        // The hole ends where the next literal begins (or at the end of the text).
        const std::size_t after = nextHole(pattern, p);
        const std::string_view next = pattern.substr(p, after == std::string_view::npos ? std::string_view::npos : after - p);
        const std::size_t end = next.empty() ? text.size() : text.find(next, t);
        if (end == std::string_view::npos || end == t)
            return false;
        const std::string_view word = text.substr(t, end - t);
        if (word.find(' ') != std::string_view::npos)
            return false;
        captures.push_back({input, word});
        t = end;
    }
    return t == text.size();
}

// Checks and keeps the words of the holes, in the order of the line.
bool fillInputs(const ConstructionKind &kind, const std::vector<Capture> &captures, ObjectSpec &spec,
                std::string &error)
{
    spec.construction = kind.construction;
    spec.inputs.assign(kind.inputCount, {});
    for (const Capture &c : captures) {
        const std::string_view w = c.word;
        WrittenInput &in = spec.inputs[c.input];
        in.text = std::string(w);
        switch (kind.inputs[c.input]) {
        case Input::Point:
        case Input::Circle:
        case Input::Transformation:
            if (!isValidName(w)) {
                error = "not a name: " + std::string(w);
                return false;
            }
            break;
        case Input::Line:
            if (!readLineRef(w, in.line)) {
                error = "not a line: " + std::string(w);
                return false;
            }
            break;
        case Input::PointPair:
        case Input::Vertices:
            if (w.find_first_of("[]()") != std::string_view::npos) {
                error = "not point names: " + std::string(w);
                return false;
            }
            break;
        case Input::Number:
            if (const auto v = readFigureNumber(w)) {
                in.operand.isNumber = true;
                in.operand.number = *v;
            } else if (isValidName(w)) {
                in.operand.name = std::string(w);
            } else {
                error = "not a number or a name: " + std::string(w);
                return false;
            }
            break;
        case Input::Constant:
            if (const auto v = readFigureNumber(w)) {
                in.operand.isNumber = true;
                in.operand.number = *v;
            } else {
                error = "not a number: " + std::string(w);
                return false;
            }
            break;
        case Input::Index:
            if (w != "1" && w != "2") {
                error = "intersection number must be 1 or 2: " + std::string(w);
                return false;
            }
            in.operand.isNumber = true;
            in.operand.number = w == "1" ? 1 : 2;
            break;
        }
    }
    return true;
}

// The first kind one of whose patterns fits `text` (a whole line for the kinds named by their pair,
// the words after the name for the others).
const ConstructionKind *matchKind(std::string_view text, bool namedByPair, std::vector<Capture> &captures)
{
    for (const ConstructionKind &kind : constructionKinds()) {
        if (kind.namedByPair != namedByPair)
            continue;
        for (std::string_view pattern : kind.patterns) {
            // Most patterns differ from the text before their first hole: a quick look first.
            const std::string_view head = pattern.substr(0, pattern.find('{'));
            if (!pattern.empty() && text.starts_with(head) && matchPattern(pattern, text, captures))
                return &kind;
        }
    }
    return nullptr;
}

} // namespace

bool readLineRef(std::string_view word, LineRef &ref)
{
    const bool bracketed = word.size() >= 3 && ((word.front() == '(' && word.back() == ')') ||
                                                (word.front() == '[' && word.back() == ']'));
    if (bracketed) {
        ref = {word.front() == '(' ? LineRef::Type::TwoPoints : LineRef::Type::Segment,
               std::string(word.substr(1, word.size() - 2))};
        return ref.text.find_first_of("()[] ") == std::string::npos;
    }
    ref = {LineRef::Type::Named, std::string(word)};
    return isValidName(word);
}

ObjectLineResult readObjectLine(std::string_view line)
{
    ObjectLineResult result;
    line = trimBlanks(line);
    std::vector<Capture> captures;
    if (const ConstructionKind *kind = matchKind(line, true, captures)) {
        result.ok = fillInputs(*kind, captures, result.spec, result.error);
        result.spec.name = "[" + result.spec.inputs[0].text + "]";
        return result;
    }
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
        result.error = "no definition after the name";
        return result;
    }
    const std::string_view name = line.substr(0, blank);
    const std::string_view rest = line.substr(blank + 1);
    if (!isValidName(name)) {
        result.error = "not a name: " + std::string(name);
        return result;
    }
    result.spec.name = std::string(name);
    if (const ConstructionKind *kind = matchKind(rest, false, captures)) {
        result.ok = fillInputs(*kind, captures, result.spec, result.error);
        return result;
    }
    // Not a built-in form: maybe the use of a construction ("t1 tri longueurs 3 et 4 et 5").
    std::string_view words = rest;
    std::vector<std::string> split;
    while (!words.empty()) {
        const std::size_t b = words.find(' ');
        const std::string_view w = words.substr(0, b);
        if (w.empty()) {
            result.error = "unknown line form";
            return result;
        }
        split.emplace_back(w);
        if (b == std::string_view::npos)
            break;
        words.remove_prefix(b + 1);
        if (words.empty()) {
            result.error = "unknown line form";
            return result;
        }
    }
    if (split.size() < 2 || !isValidName(split.front())) {
        result.error = "unknown line form";
        return result;
    }
    result.spec.use = true;
    result.spec.constructionName = split.front();
    result.spec.useWords.assign(split.begin() + 1, split.end());
    result.ok = true;
    return result;
}

} // namespace pytha::figure
