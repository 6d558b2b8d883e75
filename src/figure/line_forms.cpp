#include "line_forms.h"

#include "figure_numbers.h"
#include "text_lines.h"
#include "names.h"

#include <array>

namespace pytha::figure {

namespace {

// Matches `text` against `pattern`, where "{}" stands for one word without blanks. Every literal
// part must match exactly and the whole text must be used.
bool matchPattern(std::string_view pattern, std::string_view text, std::vector<std::string_view> &captures)
{
    captures.clear();
    std::size_t p = 0, t = 0;
    while (p < pattern.size()) {
        const std::size_t hole = pattern.find("{}", p);
        const std::string_view literal = pattern.substr(p, hole == std::string_view::npos ? std::string_view::npos : hole - p);
        if (text.substr(t, literal.size()) != literal)
            return false;
        t += literal.size();
        if (hole == std::string_view::npos)
            return t == text.size();
        p = hole + 2;
        // The hole ends where the next literal begins (or at the end of the text).
        const std::size_t nextHole = pattern.find("{}", p);
        const std::string_view next = pattern.substr(p, nextHole == std::string_view::npos ? std::string_view::npos : nextHole - p);
        std::size_t end = next.empty() ? text.size() : text.find(next, t);
        if (end == std::string_view::npos || end == t)
            return false;
        const std::string_view word = text.substr(t, end - t);
        if (word.find(' ') != std::string_view::npos)
            return false;
        captures.push_back(word);
        t = end;
    }
    return t == text.size();
}

Operand readOperand(std::string_view word, bool &ok)
{
    Operand o;
    if (const auto v = readFigureNumber(word)) {
        o.isNumber = true;
        o.number = *v;
        ok = true;
    } else {
        o.name = std::string(word);
        ok = isValidName(word);
    }
    return o;
}

bool readLineRef(std::string_view word, LineRef &ref)
{
    if (word.size() >= 3 && word.front() == '(' && word.back() == ')') {
        ref.type = LineRef::Type::TwoPoints;
        ref.text = std::string(word.substr(1, word.size() - 2));
        return true;
    }
    if (word.size() >= 3 && word.front() == '[' && word.back() == ']') {
        ref.type = LineRef::Type::Segment;
        ref.text = std::string(word.substr(1, word.size() - 2));
        return true;
    }
    ref.type = LineRef::Type::Named;
    ref.text = std::string(word);
    return isValidName(word);
}

// Placeholder kinds of a form, in the order of its holes.
enum class Hole { Name, Line, Pair, Vertices, Operand, Index, Number };

struct FormPattern {
    Form form;
    std::string_view pattern;
    std::array<Hole, 4> holes;
    int holeCount;
};

constexpr FormPattern kForms[] = {
    {Form::FreePoint, "point libre", {}, 0},
    {Form::IntegerPoint, "point libre à coordonnées entières (repère Roxy)", {}, 0},
    {Form::PointOnCircle, "point libre sur le cercle {}", {Hole::Name}, 1},
    {Form::PointOnLine, "point libre sur la droite {}", {Hole::Line}, 1},
    {Form::PointOnSegment, "point libre sur le segment [{}]", {Hole::Pair}, 1},
    {Form::FixedPoint, "point de coordonnées ({},{}) dans le repère Roxy", {Hole::Number, Hole::Number}, 2},
    {Form::Midpoint, "milieu du segment [{}]", {Hole::Pair}, 1},
    {Form::CircleIntersection, "point d'intersection {} des cercles {} et {}", {Hole::Index, Hole::Name, Hole::Name}, 3},
    {Form::LineIntersection, "point d'intersection des droites {} et {}", {Hole::Line, Hole::Line}, 2},
    {Form::LineCircleIntersection, "point d'intersection {} de la droite {} et du cercle {}",
     {Hole::Index, Hole::Line, Hole::Name}, 3},
    {Form::Projection, "projeté orthogonal de {} sur {}", {Hole::Name, Hole::Line}, 2},
    {Form::RotationImage, "image de {} par la rotation de centre {} et d'angle {} (degré)",
     {Hole::Name, Hole::Name, Hole::Number}, 3},
    {Form::TransformationImage, "image de {} par la transformation {}", {Hole::Name, Hole::Name}, 2},
    {Form::AbscissaPoint, "point d'abscisse {} dans le repère ({})", {Hole::Operand, Hole::Pair}, 2},
    {Form::Perpendicular, "droite perpendiculaire à {} passant par {}", {Hole::Line, Hole::Name}, 2},
    {Form::Parallel, "droite parallèle à {} passant par {}", {Hole::Line, Hole::Name}, 2},
    {Form::LineThroughPoints, "droite passant par {} et {}", {Hole::Name, Hole::Name}, 2},
    {Form::CircleCentreRadius, "cercle de centre {} et de rayon {} (unité Uoxy)", {Hole::Name, Hole::Operand}, 2},
    {Form::CircleCentrePoint, "cercle de centre {} passant par {}", {Hole::Name, Hole::Name}, 2},
    {Form::CircleDiameter, "cercle de diamètre [{}]", {Hole::Pair}, 1},
    {Form::Arc, "arc d'origine {} et d'extrémité {} sur un cercle de centre {}", {Hole::Name, Hole::Name, Hole::Name}, 3},
    {Form::Polygon, "polygone {}", {Hole::Vertices}, 1},
    {Form::Rotation, "rotation de centre {} et d'angle {} (degré)", {Hole::Name, Hole::Operand}, 2},
    {Form::FreeReal, "réel libre", {}, 0},
    {Form::GivenReal, "réel donné", {}, 0},
    {Form::Length, "longueur du segment [{}] (unité de longueur Uoxy)", {Hole::Pair}, 1},
};

bool fillHoles(const FormPattern &f, const std::vector<std::string_view> &captures, ObjectSpec &spec, std::string &error)
{
    int numbers = 0;
    for (int i = 0; i < f.holeCount; ++i) {
        const std::string_view w = captures[static_cast<std::size_t>(i)];
        switch (f.holes[static_cast<std::size_t>(i)]) {
        case Hole::Name:
            if (!isValidName(w)) {
                error = "not a name: " + std::string(w);
                return false;
            }
            spec.names.emplace_back(w);
            break;
        case Hole::Line: {
            LineRef ref;
            if (!readLineRef(w, ref)) {
                error = "not a line: " + std::string(w);
                return false;
            }
            spec.lines.push_back(ref);
            break;
        }
        case Hole::Pair:
        case Hole::Vertices:
            if (w.find_first_of("[]()") != std::string_view::npos) {
                error = "not point names: " + std::string(w);
                return false;
            }
            (f.holes[static_cast<std::size_t>(i)] == Hole::Pair ? spec.pair : spec.vertices) = std::string(w);
            break;
        case Hole::Operand: {
            bool ok = false;
            spec.operand = readOperand(w, ok);
            if (!ok) {
                error = "not a number or a name: " + std::string(w);
                return false;
            }
            break;
        }
        case Hole::Index:
            if (w != "1" && w != "2") {
                error = "intersection number must be 1 or 2: " + std::string(w);
                return false;
            }
            spec.n = w == "1" ? 1 : 2;
            break;
        case Hole::Number: {
            const auto v = readFigureNumber(w);
            if (!v) {
                error = "not a number: " + std::string(w);
                return false;
            }
            if (f.form == Form::RotationImage) {
                spec.operand.isNumber = true;
                spec.operand.number = *v;
            } else {
                (numbers++ == 0 ? spec.x : spec.y) = *v;
            }
            break;
        }
        }
    }
    return true;
}

} // namespace

ObjectLineResult readObjectLine(std::string_view line)
{
    ObjectLineResult result;
    line = trimBlanks(line);
    std::vector<std::string_view> captures;
    if (matchPattern("Segment [{}]", line, captures)) {
        if (captures[0].find_first_of("[]()") != std::string_view::npos) {
            result.error = "not point names: " + std::string(captures[0]);
            return result;
        }
        result.spec.form = Form::Segment;
        result.spec.pair = std::string(captures[0]);
        result.spec.name = "[" + result.spec.pair + "]";
        result.ok = true;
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
    for (const FormPattern &f : kForms) {
        if (!matchPattern(f.pattern, rest, captures))
            continue;
        result.spec.form = f.form;
        result.ok = fillHoles(f, captures, result.spec, result.error);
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
    result.spec.form = Form::Use;
    result.spec.constructionName = split.front();
    result.spec.useWords.assign(split.begin() + 1, split.end());
    result.ok = true;
    return result;
}

} // namespace pytha::figure
