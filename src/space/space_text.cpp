#include "space_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pytha::space {

namespace {

// Coordinates beyond this would draw far outside any window.
constexpr double kMaxCoordinate = 1e6;

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameChar(char c) { return isLetter(c) || isDigit(c) || c == '\''; }

// Reads a line from left to right; every read either consumes what it expects or fails and
// leaves the position unchanged.
class Cursor {
public:
    explicit Cursor(std::string_view s) : s_(s) {}

    bool atEnd() const { return pos_ >= s_.size(); }
    std::string_view rest() const { return s_.substr(pos_); }

    bool literal(std::string_view word)
    {
        if (s_.substr(pos_).substr(0, word.size()) != word)
            return false;
        pos_ += word.size();
        return true;
    }

    std::optional<std::string> name()
    {
        size_t p = pos_;
        if (p >= s_.size() || !isLetter(s_[p]))
            return std::nullopt;
        while (p < s_.size() && isNameChar(s_[p]))
            ++p;
        std::string n(s_.substr(pos_, p - pos_));
        pos_ = p;
        return n;
    }

    // Name characters only, possibly several names written one after the other.
    std::optional<std::string> names()
    {
        size_t p = pos_;
        while (p < s_.size() && isNameChar(s_[p]))
            ++p;
        if (p == pos_ || !isLetter(s_[pos_]))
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
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        const std::string_view item = text.substr(start, comma - start);
        if (item.empty())
            return false;
        bool expectDigit = true;
        for (char c : item) {
            if (isDigit(c)) {
                expectDigit = false;
            } else if (c == '-' && !expectDigit) {
                expectDigit = true;
            } else {
                return false;
            }
        }
        if (expectDigit)
            return false;
        paths->emplace_back(item);
        start = comma + 1;
        if (comma == text.size())
            break;
    }
    return !paths->empty();
}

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
        st.numbers = {*a, *b, *f};
        return st;
    }
    if (c.literal("Dessin de ")) {
        std::optional<std::string> n;
        if (c.literal("[")) {
            const auto inner = c.names();
            if (!inner || !c.literal("]"))
                return fail("the segment's name is not [XY]");
            n = "[" + *inner + "]";
        } else {
            n = c.name();
        }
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
    if (!n || !c.literal(" "))
        return fail("not a line of the space figure language");
    st.name = *n;
    if (c.literal("point de coordonnées (")) {
        std::vector<double> xyz;
        for (int i = 0; i < 3; ++i) {
            if (i > 0 && !c.literal(","))
                return fail("the coordinates are separated by commas");
            const auto v = c.number();
            if (!v)
                return fail("a coordinate is not a number");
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

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string> splitWords(std::string_view text)
{
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        const std::string_view w = trimBlanks(text.substr(start, comma - start));
        if (!w.empty())
            words.emplace_back(w);
        start = comma + 1;
    }
    return words;
}

bool isValidName(std::string_view name)
{
    if (name.empty() || !isLetter(name.front()))
        return false;
    for (char c : name)
        if (!isNameChar(c))
            return false;
    return true;
}

std::optional<double> readNumber(std::string_view text)
{
    size_t p = 0;
    if (p < text.size() && text[p] == '-')
        ++p;
    const size_t intStart = p;
    while (p < text.size() && isDigit(text[p]))
        ++p;
    if (p == intStart)
        return std::nullopt;
    if (p < text.size() && text[p] == '.') {
        ++p;
        const size_t fracStart = p;
        while (p < text.size() && isDigit(text[p]))
            ++p;
        if (p == fracStart)
            return std::nullopt;
    }
    if (p != text.size() || text.size() > 64)
        return std::nullopt;
    const std::string copy(text);
    char *end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<Statement> readSpaceLine(std::string_view line, int lineNumber, std::string *reason)
{
    std::string dummy;
    std::string &why = reason ? *reason : dummy;
    bool indented = false;
    std::string_view body = line;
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
    st->text = std::string(line);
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
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t lf = text.find('\n', start);
        std::string_view l =
            text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        lines.push_back(l);
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
    }

    bool ended = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        const std::string_view l = lines[i];
        auto diagnose = [&](std::string why) {
            out.diagnostics.push_back({number, std::string(l), std::move(why)});
        };
        if (ended) {
            if (!trimBlanks(l).empty())
                diagnose("text after \"Fin de la figure\"");
            continue;
        }
        if (l.empty())
            continue;
        std::string why;
        auto st = readSpaceLine(l, number, &why);
        if (!st) {
            diagnose(why);
            continue;
        }
        if (number == 1 && st->kind != StatementKind::Header) {
            diagnose("a space figure begins with \"Figure GE0\"");
        } else if (number != 1 && st->kind == StatementKind::Header) {
            diagnose("\"Figure GE0\" stands only on the first line");
            continue;
        }
        if (st->kind == StatementKind::End)
            ended = true;
        out.statements.push_back(std::move(*st));
    }
    if (lines.size() == 1 && lines[0].empty())
        out.diagnostics.push_back({1, "", "empty figure text"});
    else if (!ended)
        out.diagnostics.push_back({int(lines.size()), std::string(lines.back()),
                                   "the figure text does not end with \"Fin de la figure\""});
    return out;
}

} // namespace pytha::space
