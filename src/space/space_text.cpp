// SPDX-License-Identifier: GPL-3.0-or-later
#include "space_text.h"

#include "figure/figure_numbers.h"
#include "figure/option_paths.h"

#include <charconv>
#include <cmath>
#include <string>

namespace pytha::space {

namespace {

// Coordinates beyond this would draw far outside any window.
constexpr double kMaxCoordinate = 1e6;

using figure::isNameCharacter;
using figure::isNameLetter;

// Turns the text of a space figure into a list of statements, with a diagnostic for each line that
// cannot be accepted. readSpaceText walks the lines and checks where the header and the end stand;
// readSpaceLine deals with indentation and hands the bare body to readStatement, which matches it
// piece by piece with a Cursor. Only the form of a line is checked here: names are stored as
// written, without looking up the objects they refer to. A bad line does not stop the reading, so
// one pass reports on the whole text.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a line from left to right; every read either consumes what it expects or fails and
// leaves the position unchanged.
class Cursor {
public:
    // Only a view is held, so the text must outlive the cursor.
    explicit Cursor(std::string_view s) : s_(s) {}

    bool atEnd() const { return pos_ >= s_.size(); }
    // Does not consume: callers use it for the tail of a line that they split themselves.
    std::string_view rest() const { return s_.substr(pos_); }

    bool literal(std::string_view word)
    {
        // Compares bytes, so accents and blanks must match exactly. Near the end of the line
        // substr gives a shorter piece, which then differs from the word.
        if (s_.substr(pos_).substr(0, word.size()) != word)
            return false;
        pos_ += word.size();
        return true;
    }

    // Takes the longest run of name characters, provided the first is a name letter.
    std::optional<std::string> name()
    {
        size_t p = pos_;
        if (p >= s_.size() || !isNameLetter(s_[p]))
            return std::nullopt;
        while (p < s_.size() && isNameCharacter(s_[p]))
            ++p;
        std::string n(s_.substr(pos_, p - pos_));
        pos_ = p;
        return n;
    }

    // Name characters only, possibly several names written one after the other.
    std::optional<std::string> names()
    {
        size_t p = pos_;
        while (p < s_.size() && isNameCharacter(s_[p]))
            ++p;
        // The test for an empty run comes first, which keeps s_[pos_] from being read at the end
        // of the line. The run is returned whole, as in "ABCD"; telling the names apart is left to
        // the user of the statement.
        if (p == pos_ || !isNameLetter(s_[pos_]))
            return std::nullopt;
        std::string n(s_.substr(pos_, p - pos_));
        pos_ = p;
        return n;
    }

    std::optional<double> number()
    {
        size_t p = pos_;
        if (p < s_.size() && s_[p] == '-')
            ++p;
        // The whole run of digits and points is taken before it is judged, so "1.2.3" is handed
        // over as one piece rather than cut after 1.2. An exponent is not part of the run: in
        // "1e3" it ends after the 1.
        while (p < s_.size() && (isDigit(s_[p]) || s_[p] == '.'))
            ++p;
        const auto v = readNumber(s_.substr(pos_, p - pos_));
        if (v)
            pos_ = p;
        return v;
    }

    std::optional<int> integer()
    {
        size_t p = pos_;
        // Nine digits at most, so the value stays within 999999999 and fits a 32-bit int. A tenth
        // digit makes the read fail instead of leaving it for the next one. Signs are not
        // accepted.
        while (p < s_.size() && isDigit(s_[p]) && p - pos_ < 9)
            ++p;
        if (p == pos_ || (p < s_.size() && isDigit(s_[p])))
            return std::nullopt;
        int v = 0;
        std::from_chars(s_.data() + pos_, s_.data() + p, v);
        pos_ = p;
        return v;
    }

private:
    std::string_view s_;
    size_t pos_ = 0;
};

// "Options interdites" list: paths of numbers joined by '-', separated by commas, no blanks.
bool readOptionPaths(std::string_view text, std::vector<std::string> *paths)
{
    // Items are not trimmed, so a blank stays part of the path being tested. On failure the paths
    // read so far remain in the list; the caller then drops the whole statement.
    for (std::string_view item : figure::splitAtCommas(text)) {
        if (!figure::isOptionPath(item))
            return false;
        paths->emplace_back(item);
    }
    return true;
}

// Tries the forms one after the other. This works because a literal that does not match leaves the
// cursor where it was; once a prefix has matched, the line is committed to that form, and any
// later mismatch ends with its own message. `reason` must not be null here.
std::optional<Statement> readStatement(std::string_view body, bool indented, std::string *reason)
{
    auto fail = [&](const char *why) -> std::optional<Statement> {
        *reason = why;
        return std::nullopt;
    };
    Statement st;
    st.indented = indented;
    Cursor c(body);

    // Whole lines first.
    if (body == "Figure GE0") {
        st.kind = StatementKind::Header;
        return st;
    }
    if (body == "Angles en degrés par défaut") {
        st.kind = StatementKind::DegreesByDefault;
        return st;
    }
    if (body == "Parties cachées en pointillé") {
        st.kind = StatementKind::HiddenDotted;
        return st;
    }
    if (body == "Fin de la figure") {
        st.kind = StatementKind::End;
        return st;
    }
    if (c.literal("Numéro de version: ")) {
        const auto v = c.integer();
        if (!v || !c.atEnd())
            return fail("the version is not a whole number");
        st.kind = StatementKind::Version;
        st.numbers = {double(*v)};
        return st;
    }
    if (c.literal("Uxyz par rapport à la petite dimension de la fenêtre: ")) {
        const auto v = c.number();
        if (!v || !c.atEnd())
            return fail("the unit is not a number");
        // Written as a negation so that NaN would be refused as well. Exactly 10 is still
        // accepted, 0 is not.
        if (!(*v > 0) || *v > 10)
            return fail("the unit must be a positive fraction of the window");
        st.kind = StatementKind::Unit;
        st.numbers = {*v};
        return st;
    }
    if (c.literal("Rotations de Rxyz: verticale: ")) {
        const auto a = c.number();
        if (!a || !c.literal(" horizontale: "))
            return fail("expected \"verticale: <angle> horizontale: \"");
        const auto b = c.number();
        if (!b || !c.literal(" frontale: "))
            return fail("expected \"horizontale: <angle> frontale: \"");
        const auto f = c.number();
        if (!f || !c.atEnd())
            return fail("expected \"frontale: <angle>\" at the end of the line");
        st.kind = StatementKind::Rotations;
        // The order is fixed: vertical, horizontal, frontal.
        st.numbers = {*a, *b, *f};
        return st;
    }
    if (c.literal("Dessin de ")) {
        std::optional<std::string> n;
        if (c.literal("[")) {
            const auto inner = c.names();
            if (!inner || !c.literal("]"))
                return fail("the segment's name is not [XY]");
            // The brackets stay in the name, so the segment "[AB]" remains distinct from an object
            // called "AB".
            n = "[" + *inner + "]";
        } else {
            n = c.name();
        }
        // No blank is required after the colon, unlike the other forms, because splitWords trims
        // the words.
        if (!n || !c.literal(":"))
            return fail("expected \"Dessin de <name>: <words>\"");
        st.kind = StatementKind::Drawing;
        st.name = *n;
        st.words = splitWords(c.rest());
        if (st.words.empty())
            return fail("no appearance words");
        return st;
    }
    if (c.literal("Paramètres pour ")) {
        const auto n = c.name();
        if (!n || !c.literal(": "))
            return fail("expected \"Paramètres pour <command>: a b c\"");
        std::vector<double> values;
        for (int i = 0; i < 3; ++i) {
            // The separator is read before each angle but the first, so "10 20 30" passes while a
            // double blank fails at the next number.
            if (i > 0 && !c.literal(" "))
                return fail("the three angles are separated by single blanks");
            const auto v = c.number();
            if (!v)
                return fail("an angle is not a number");
            values.push_back(*v);
        }
        if (!c.atEnd())
            return fail("more than three angles");
        st.kind = StatementKind::ViewParameters;
        st.name = *n;
        st.numbers = values;
        return st;
    }
    if (c.literal("Options interdites: ")) {
        st.kind = StatementKind::ForbiddenOptions;
        if (!readOptionPaths(c.rest(), &st.words))
            return fail("the options are paths of numbers such as 3-5, separated by commas");
        return st;
    }
    // Must come before the object lines, where "Segment" could be taken for the name of an object.
    if (c.literal("Segment [")) {
        const auto inner = c.names();
        if (!inner || !c.literal("]") || !c.atEnd())
            return fail("expected \"Segment [XY]\"");
        st.kind = StatementKind::Segment;
        st.refs = *inner;
        return st;
    }

    // Object lines: a name, a blank, a definition.
    const auto n = c.name();
    // From here on the line starts with the name of the object it defines, and the words that
    // follow decide its kind.
    if (!n || !c.literal(" "))
        return fail("not a line of the space figure language");
    st.name = *n;
    if (c.literal("point de coordonnées (")) {
        std::vector<double> xyz;
        for (int i = 0; i < 3; ++i) {
            // No blanks are allowed around the commas: "(1,0,-0.5)" is read, "(1, 0, -0.5)" is
            // not.
            if (i > 0 && !c.literal(","))
                return fail("the coordinates are separated by commas");
            const auto v = c.number();
            if (!v)
                return fail("a coordinate is not a number");
            // The bound holds for both signs, and 1000000 itself is accepted.
            if (std::abs(*v) > kMaxCoordinate)
                return fail("a coordinate is at most 1000000 in size");
            xyz.push_back(*v);
        }
        if (!c.literal(") dans le repère Rxyz") || !c.atEnd())
            return fail("expected \") dans le repère Rxyz\" after the coordinates");
        st.kind = StatementKind::Point;
        st.numbers = xyz;
        return st;
    }
    if (c.literal("polyèdre convexe de sommets ")) {
        const auto v = c.names();
        if (!v || !c.atEnd())
            return fail("the vertices are point names written one after the other");
        st.kind = StatementKind::Polyhedron;
        // Kept as one run of names; whether the points exist and form a solid is not checked here.
        st.refs = *v;
        return st;
    }
    if (c.literal("plan (")) {
        const auto v = c.names();
        if (!v || !c.literal(")") || !c.atEnd())
            return fail("expected \"plan (XYZ)\"");
        st.kind = StatementKind::Plane;
        st.refs = *v;
        return st;
    }
    if (c.literal("(touche ")) {
        const auto k = c.integer();
        // The integer may have several digits, so the range is checked on its value: 12 is
        // refused.
        if (!k || *k > 9 || !c.literal(") "))
            return fail("the key is one digit: \"(touche n)\"");
        st.key = *k;
        if (c.literal("vue mémorisée")) {
            if (!c.atEnd())
                return fail("nothing may follow \"vue mémorisée\"");
            st.kind = StatementKind::StoredView;
            return st;
        }
        if (c.literal("vue de face du plan ")) {
            const auto p = c.name();
            if (!p || !c.literal(" en "))
                return fail("expected \"vue de face du plan <p> en <n> étape(s)\"");
            const auto s = c.integer();
            if (!s || !c.literal(" étape(s)") || !c.atEnd())
                return fail("expected \"en <n> étape(s)\"");
            // Zero is refused too, so a FaceView statement has at least one step.
            if (*s < 1 || *s > 100)
                return fail("a turn has from 1 to 100 steps");
            st.kind = StatementKind::FaceView;
            st.refs = *p;
            st.steps = *s;
            return st;
        }
        return fail("unknown view command");
    }
    return fail("not a line of the space figure language");
}

} // namespace

std::vector<std::string> splitWords(std::string_view text)
{
    std::vector<std::string> words;
    // Empty items are dropped after trimming: "a,, b" gives "a" and "b", and a list of blanks and
    // commas gives no words at all.
    for (std::string_view item : figure::splitAtCommas(text))
        if (const std::string_view w = trimBlanks(item); !w.empty())
            words.emplace_back(w);
    return words;
}

std::optional<double> readNumber(std::string_view text) { return figure::readStrictNumber(text); }

// Reads one line, with or without indentation, and returns nothing on failure with the cause in
// `reason`. A null `reason` is allowed: the message then goes to a local string.
std::optional<Statement> readSpaceLine(std::string_view line, int lineNumber, std::string *reason)
{
    std::string dummy;
    std::string &why = reason ? *reason : dummy;
    bool indented = false;
    std::string_view body = line;
    // Exactly three blanks mark an attribute line. With two, nothing is removed, and with four,
    // one is left over; in both cases the next test finds a blank at the front and refuses the
    // line.
    if (body.substr(0, 3) == "   ") {
        indented = true;
        body.remove_prefix(3);
    }
    if (!body.empty() && (body.front() == ' ' || body.back() == ' ' || body.back() == '\t')) {
        why = "unexpected blanks at the start or the end of the line";
        return std::nullopt;
    }
    auto st = readStatement(body, indented, &why);
    if (!st)
        return std::nullopt;
    st->line = lineNumber;
    // The full line is kept, indentation included, not just the body that was parsed.
    st->text = std::string(line);
    // A Drawing line may stand with or without indentation, while ViewParameters must be indented.
    // All other kinds must start at the margin.
    const bool attribute =
        st->kind == StatementKind::ViewParameters || st->kind == StatementKind::Drawing;
    if (indented && !attribute) {
        why = "only attribute lines (Dessin de, Paramètres pour) begin with three blanks";
        return std::nullopt;
    }
    if (!indented && st->kind == StatementKind::ViewParameters) {
        why = "\"Paramètres pour\" is an attribute line and begins with three blanks";
        return std::nullopt;
    }
    return st;
}

SpaceText readSpaceText(std::string_view text)
{
    SpaceText out;
    const std::vector<std::string_view> lines = figure::splitLines(text);

    bool ended = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        const std::string_view l = lines[i];
        auto diagnose = [&](std::string why) {
            figure::keepDiagnostic(out.diagnostics, {number, std::string(l), std::move(why)});
        };
        // Once the end has been read, blank lines are tolerated and anything else is reported, but
        // no further statement is added.
        if (ended) {
            if (!trimBlanks(l).empty())
                diagnose("text after \"Fin de la figure\"");
            continue;
        }
        // Empty lines are skipped yet still counted, so numbers in diagnostics match the text. A
        // line made of blanks is not empty and is refused by readSpaceLine.
        if (l.empty())
            continue;
        std::string why;
        auto st = readSpaceLine(l, number, &why);
        if (!st) {
            diagnose(why);
            continue;
        }
        // A first line of another kind is reported but its statement is kept, whereas a header
        // further down is reported and dropped. If the first line is empty, a header on the second
        // is therefore refused.
        if (number == 1 && st->kind != StatementKind::Header) {
            diagnose("a space figure begins with \"Figure GE0\"");
        } else if (number != 1 && st->kind == StatementKind::Header) {
            diagnose("\"Figure GE0\" stands only on the first line");
            continue;
        }
        // The end statement itself is still added to the list below.
        if (st->kind == StatementKind::End)
            ended = true;
        out.statements.push_back(std::move(*st));
    }
    // Text that amounts to one empty line gets its own message instead of the one about the
    // missing end. Otherwise a missing end is reported at the last line.
    if (lines.size() == 1 && lines[0].empty())
        figure::keepDiagnostic(out.diagnostics, {1, "", "empty figure text"});
    else if (!ended)
        figure::keepDiagnostic(out.diagnostics, {int(lines.size()), std::string(lines.back()),
                                                 "the figure text does not end with \"Fin de la figure\""});
    return out;
}

} // namespace pytha::space
