// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_reader.h"

#include "attribute_lines.h"
#include "construction_block.h"
#include "figure_numbers.h"
#include "limits.h"
#include "names.h"
#include "option_paths.h"
#include "text_lines.h"

#include <memory>

namespace pytha::figure {

namespace {

// "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5"
bool readFrameLine(std::string_view text, FrameStatement &frame)
{
    if (!consume(text, "Position de Roxy:"))
        return false;
    // The keys must come in this order, and targets[i] receives the value of keys[i].
    const std::string_view keys[] = {"Xmin:", "Xmax:", "Ymax:"};
    double *targets[] = {&frame.xmin, &frame.xmax, &frame.ymax};
    for (int i = 0; i < 3; ++i) {
        text = trimBlanks(text);
        if (!consume(text, keys[i]))
            return false;
        // The first two values end at a comma, which must be there; the last one takes the rest of
        // the line, so anything after Ymax's number makes that number unreadable.
        const std::size_t comma = i < 2 ? text.find(',') : text.size();
        if (comma == std::string_view::npos)
            return false;
        const auto v = readFigureNumber(text.substr(0, comma));
        if (!v)
            return false;
        *targets[i] = *v;
        text.remove_prefix(i < 2 ? comma + 1 : comma);
    }
    // An empty or reversed range such as Xmin: 5, Xmax: 5 is refused. The frame has been written
    // by then, so the caller may use it only when the result is true.
    return frame.xmin < frame.xmax;
}

// The items of a list, each trimmed.
std::vector<std::string> splitList(std::string_view list)
{
    const std::vector<std::string_view> written = splitAtCommas(list);
    std::vector<std::string> items;
    items.reserve(written.size());
    for (std::string_view item : written)
        items.emplace_back(trimBlanks(item));
    return items;
}

} // namespace

// Makes one pass over the lines, with `section` and `block` as the state. The first branch that
// fits a line handles it and goes on to the next line, so the order of the branches decides how a
// line is read: state first, then fixed forms, then attributes, and objects last.
FigureText readFigureText(std::string_view text)
{
    FigureText figure;
    const std::vector<std::string_view> lines = splitLines(text);
    // A line adds at most one statement, so this room is enough for the whole text.
    figure.statements.reserve(lines.size());
    enum class Section { Start, Body, Comment, End } section = Section::Start;
    std::unique_ptr<ConstructionBlockReader> block;
    int lineNumber = 0;
    for (const std::string_view line : lines) {
        ++lineNumber;
        // Keeps the line as written, with its blanks, under its number counted from 1.
        auto diagnose = [&](std::string reason) {
            keepDiagnostic(figure.diagnostics, {lineNumber, std::string(line), std::move(reason)});
        };
        const std::string_view trimmed = trimBlanks(line);

        if (section == Section::Start) {
            if (trimmed.empty())
                continue;
            // The first line that is not blank ends the Start section whatever it holds. When it
            // is not the plane header it is reported, then falls through and is still read as a
            // line of the body.
            section = Section::Body;
            if (trimmed == "Figure GP0")
                continue;
            diagnose(trimmed == "Figure GE0" ? "a space figure, not a plane one" : "\"Figure GP0\" expected first");
        }
        if (section == Section::End) {
            if (!trimmed.empty())
                diagnose("text after \"Fin de la figure\"");
            continue;
        }
        if (section == Section::Comment) {
            // Inside the comment only this exact line has a meaning: it ends both the comment and
            // the figure. All other lines are skipped without a diagnostic.
            if (trimmed == "Fin de la figure") {
                section = Section::End;
                figure.ended = true;
            }
            continue;
        }
        // An open block receives each line untrimmed, blank lines and "Fin de la figure" included,
        // until feed() returns true. This test must therefore stay ahead of the forms of the body.
        if (block) {
            if (block->feed(lineNumber, line, figure.diagnostics)) {
                // finish() may give no definition, and then no statement is added, but the block
                // is closed all the same. The statement carries the number of the block's opening
                // line. The name is read before the definition is moved from, since a braced list
                // is evaluated from left to right.
                if (auto def = block->finish(figure.diagnostics))
                    figure.statements.push_back({block->firstLine(), "Début de [" + def->name + "]",
                                                 ConstructionStatement{std::move(*def)}});
                block.reset();
            }
            continue;
        }
        if (trimmed.empty())
            continue;

        // The prefixes are consumed from this copy, so that `trimmed` stays whole for the
        // comparisons further down.
        std::string_view rest = trimmed;
        if (consume(rest, "Numéro de version:")) {
            const auto v = readFigureNumber(rest);
            // The range is checked before the cast to int, which would be undefined for a value
            // that int cannot hold. The cast drops a fraction: 4.9 is kept as 4.
            if (!v || *v < 0 || *v > kMaxVersion)
                diagnose("version number expected");
            else
                figure.version = static_cast<int>(*v);
            continue;
        }
        if (trimmed == "Fin de la figure") {
            section = Section::End;
            figure.ended = true;
            continue;
        }
        if (trimmed == "Commentaire") {
            section = Section::Comment;
            continue;
        }
        if (trimmed == "Angles en degrés par défaut") {
            figure.statements.push_back({lineNumber, std::string(line), WholeFigureStatement{WholeFigureStatement::Which::AnglesInDegrees}});
            continue;
        }
        if (trimmed == "Parties cachées en pointillé") {
            figure.statements.push_back({lineNumber, std::string(line), WholeFigureStatement{WholeFigureStatement::Which::HiddenPartsDotted}});
            continue;
        }
        if (consume(rest, "Début de [")) {
            // After the prefix, "Début de [tri]" leaves "tri]": the last character must be the
            // bracket, and what stands before it is the name. The test for empty comes first
            // because back() needs a character.
            if (rest.empty() || rest.back() != ']' || !isValidName(rest.substr(0, rest.size() - 1))) {
                diagnose("construction name expected in \"Début de [name]\"");
                continue;
            }
            block = std::make_unique<ConstructionBlockReader>(std::string(rest.substr(0, rest.size() - 1)), lineNumber);
            continue;
        }
        // 17 is the length of the prefix. It is only looked at here, not consumed, because
        // readFrameLine() consumes it itself.
        if (trimmed.substr(0, 17) == "Position de Roxy:") {
            FrameStatement frame;
            if (!readFrameLine(trimmed, frame))
                diagnose("frame line expected as \"Position de Roxy: Xmin: x, Xmax: x, Ymax: y\" with Xmin < Xmax");
            else
                figure.statements.push_back({lineNumber, std::string(line), frame});
            continue;
        }
        if (consume(rest, "Objets d'accès interdit:")) {
            ForbiddenObjectsStatement s{splitList(rest)};
            bool ok = true;
            // One bad name refuses the whole line: no part of the list is kept.
            for (const std::string &name : s.names)
                ok = ok && isObjectReference(name);
            if (!ok)
                diagnose("names separated by commas expected");
            else
                figure.statements.push_back({lineNumber, std::string(line), std::move(s)});
            continue;
        }
        if (consume(rest, "Options interdites:")) {
            ForbiddenOptionsStatement s{splitList(rest)};
            bool ok = true;
            for (const std::string &path : s.paths)
                ok = ok && path.size() <= kMaxOptionPath && isOptionPath(path);
            if (!ok)
                diagnose("option paths such as 2-1-3 separated by commas expected");
            else
                figure.statements.push_back({lineNumber, std::string(line), std::move(s)});
            continue;
        }
        // Must be tried before readObjectLine(), which takes nearly any name followed by two or
        // more words as the use of a construction and so could claim an attribute line.
        const AttributeResult attribute = readAttributeLine(line);
        if (attribute.matched) {
            if (!attribute.ok) {
                diagnose(attribute.error);
                continue;
            }
            // The visit takes the statement out of the attribute's own variant, whichever type it
            // holds, and copies it into the figure's list.
            std::visit([&](const auto &s) { figure.statements.push_back({lineNumber, std::string(line), s}); },
                       attribute.statement);
            continue;
        }
        ObjectLineResult object = readObjectLine(line);
        if (!object.ok) {
            diagnose(object.error);
            continue;
        }
        figure.statements.push_back({lineNumber, std::string(line), ObjectStatement{std::move(object.spec)}});
    }
    // A block still open here has swallowed all the lines after its opening, the figure's closing
    // line too. `ended` is then false, and the diagnostic below is given as well.
    if (block) {
        keepDiagnostic(figure.diagnostics, {block->firstLine(), "Début de [" + block->name() + "]",
                                            "construction block without its closing line"});
    }
    if (!figure.ended)
        keepDiagnostic(figure.diagnostics, {lineNumber, "", "the text does not end with \"Fin de la figure\""});
    return figure;
}

} // namespace pytha::figure
