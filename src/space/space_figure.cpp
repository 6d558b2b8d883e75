// SPDX-License-Identifier: GPL-3.0-or-later
#include "space_figure.h"

#include "space_limits.h"

#include "figure/option_paths.h"

#include <algorithm>
#include <cmath>

namespace pytha::space {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view skipBlanks(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

// Takes the cross product of the two sides leaving a, so swapping b and c flips the normal. The
// result is the zero vector when the points are aligned or coincide; callers test its norm against
// 0 to detect that.
Vec3 normalThrough(const Vec3 &a, const Vec3 &b, const Vec3 &c)
{
    const Vec3 n = cross(b - a, c - a);
    // The cross product's length is an area, so the tolerance follows the square of the longer
    // side: with a longer side of 10, anything up to 1e-10 counts as aligned. A fixed tolerance
    // would judge small and large figures differently.
    const double scale = std::max(norm(b - a), norm(c - a));
    if (norm(n) <= 1e-12 * std::max(scale * scale, 1e-300))
        return {};
    return normalized(n);
}

// The three axis names are also in the name table from construction on, but "Rxyz" and "Uxyz" name
// no object there, so this test is what keeps a definition from taking them.
bool reservedName(std::string_view name)
{
    return name == "Rxyz" || name == "Uxyz" || name == "ox" || name == "oy" || name == "oz";
}

} // namespace

// The axes take indices 0 to 2 ahead of any object of the text. They bypass append(), which leaves
// lastDefined_ empty; withinLimits() subtracts these three from the object count, and lines_
// starts at 3 on their account.
SpaceFigure::SpaceFigure()
{
    const struct {
        const char *name;
        Vec3 dir;
    } axes[] = {{"ox", {1, 0, 0}}, {"oy", {0, 1, 0}}, {"oz", {0, 0, 1}}};
    for (const auto &a : axes) {
        SpaceObject axis;
        axis.name = a.name;
        axis.kind = ObjectKind::Axis;
        axis.position = a.dir;
        axis.appearance.drawn = false; // drawn once a "Dessin de" line names it
        // The index is read before the push, when the vector's size is still the place the axis is
        // about to take.
        names_[axis.name] = int(objects_.size());
        objects_.push_back(axis);
    }
    view_ = initialView_;
}

// Statements are applied in text order, so a line can refer just to objects defined above it. A
// refused line leaves its object out, and later lines that name it are then refused in turn.
SpaceFigure SpaceFigure::fromText(std::string_view text, std::vector<SpaceDiagnostic> *diagnostics)
{
    SpaceFigure figure;
    SpaceText read = readSpaceText(text);
    std::vector<SpaceDiagnostic> found = std::move(read.diagnostics);
    for (const Statement &st : read.statements) {
        std::string reason;
        if (!figure.addStatement(st, &reason))
            figure::keepDiagnostic(found, {st.line, st.text, reason});
    }
    // Reading problems were collected before building problems, so the two runs are merged into
    // line order here.
    std::sort(found.begin(), found.end(),
              [](const SpaceDiagnostic &a, const SpaceDiagnostic &b) { return a.line < b.line; });
    figure.view_ = figure.initialView_;
    if (diagnostics)
        *diagnostics = std::move(found);
    return figure;
}

// Tries the names as defined first, then the reversed segment names, so "[BA]" yields the index of
// a segment defined as "[AB]". Code that compares names after a look-up must use the found
// object's own name.
int SpaceFigure::find(std::string_view name) const
{
    const std::string key(name);
    if (const auto it = names_.find(key); it != names_.end())
        return it->second;
    // A segment also answers to its end points in the other order.
    if (const auto it = reversedSegments_.find(key); it != reversedSegments_.end())
        return it->second;
    return -1;
}

// Must run before append(), which checks nothing itself. The arguments are what the new object
// would add; the object itself is counted by the first test, so planes and view commands pass
// three zeros.
bool SpaceFigure::withinLimits(std::size_t lines, std::size_t points, std::size_t solids, std::string *reason) const
{
    // The three axes are left out of the count. With 10003 entries, 10000 come from definitions
    // and the next one is refused.
    if (objects_.size() - 3 >= kMaxObjects) {
        *reason = "a figure has at most " + std::to_string(kMaxObjects) + " objects";
        return false;
    }
    if (solids_ + solids > kMaxSolids) {
        *reason = "a figure has at most " + std::to_string(kMaxSolids) + " solids";
        return false;
    }
    // Both factors include the newcomer, because a new solid is tested against the existing lines
    // and points, and a new line or point against the existing solids. With 500 solids, 2000 lines
    // and points together give exactly 1000000 and still pass; one more is refused.
    if ((lines_ + lines + points_ + points) * (solids_ + solids) > kMaxHiddenTests) {
        *reason = "a figure has at most " + std::to_string(kMaxHiddenTests) +
                  " pairs of a solid and a point, segment or edge that it may hide";
        return false;
    }
    return true;
}

// Keeps the counters, the radius and both name tables in step with objects_. The caller must
// already have checked the name and the limits, and a polyhedron must arrive with its hull
// computed, since its edges are counted here.
void SpaceFigure::append(SpaceObject o)
{
    const int index = int(objects_.size());
    switch (o.kind) {
    case ObjectKind::Point:
        radius_ = std::max(radius_, norm(o.position));
        ++points_;
        break;
    case ObjectKind::Segment:
        ++lines_;
        // Built from the end points' own names rather than by reversing characters, which would
        // garble names longer than one character.
        reversedSegments_["[" + objects_[o.points[1]].name + objects_[o.points[0]].name + "]"] = index;
        break;
    case ObjectKind::Polyhedron:
        lines_ += o.hull.edges.size();
        ++solids_;
        break;
    default:
        break;
    }
    // The name has to be copied into the table and into lastDefined_ before the object is moved
    // into the vector, as the move may leave o.name empty.
    names_[o.name] = index;
    lastDefined_ = o.name;
    objects_.push_back(std::move(o));
}

// The pointer aims into objects_, so a later definition that makes the vector grow invalidates it.
// Keep the index from find() to hold on to an object for longer.
const SpaceObject *SpaceFigure::object(std::string_view name) const
{
    const int i = find(name);
    return i < 0 ? nullptr : &objects_[i];
}

// Cuts a run of names written without separators into point indices, using the points defined so
// far to tell where a name ends. Callers take an empty result as failure; the polyhedron passes a
// count of 0, as it has no fixed number of vertices.
std::vector<int> SpaceFigure::splitPoints(const std::string &refs, int count) const
{
    const auto isPoint = [this](std::string_view n) {
        const int i = find(n);
        return i >= 0 && objects_[i].kind == ObjectKind::Point;
    };
    std::vector<int> out;
    for (std::string_view name : figure::splitNameRun(refs, count, isPoint))
        out.push_back(find(name));
    return out;
}

bool SpaceFigure::isOptionAllowed(std::string_view path) const
{
    return !figure::isOptionWithheld(path, forbidden_);
}

std::vector<int> SpaceFigure::commandsForKey(int key) const
{
    std::vector<int> out;
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].kind == ObjectKind::ViewCommand && objects_[i].key == key)
            out.push_back(int(i));
    return out;
}

Vec3 SpaceFigure::planeNormal(int plane) const
{
    if (plane < 0 || plane >= int(objects_.size()) || objects_[plane].kind != ObjectKind::Plane)
        return {};
    const auto &p = objects_[plane].points;
    return normalThrough(objects_[p[0]].position, objects_[p[1]].position, objects_[p[2]].position);
}


// Works from the `from` it is given instead of view_, so that pressSteps() can chain commands
// without moving the figure. When it returns 0, `to` has not been written and must not be read.
int SpaceFigure::commandTurn(int command, const ViewAngles &from, ViewAngles *to) const
{
    if (command < 0 || command >= int(objects_.size()) ||
        objects_[command].kind != ObjectKind::ViewCommand)
        return 0;
    const SpaceObject &c = objects_[command];
    // A stored view is reached in one jump, whatever the starting view.
    if (c.storedView) {
        *to = c.stored;
        return 1;
    }
    const Vec3 n = planeNormal(c.plane);
    if (norm(n) == 0)
        return 0;
    *to = faceOnView(from, n);
    // At least one step, since 0 would tell the callers that the command does nothing.
    return std::max(c.steps, 1);
}

std::vector<ViewAngles> SpaceFigure::commandSteps(int command) const
{
    ViewAngles to;
    const int n = commandTurn(command, view_, &to);
    if (n == 0)
        return {};
    // Hands back the stored angles exactly as kept, without passing them through the step
    // computation.
    if (objects_[command].storedView)
        return {to};
    return turnSteps(view_, to, n);
}

// Runs the chain of turns twice on a local view: once to count the views, once to compute those
// that shownSteps() keeps. Both passes must skip and chain commands in the same way, or the kept
// indices would point at the wrong turns.
std::vector<ViewAngles> SpaceFigure::pressSteps(int key, int times) const
{
    const std::vector<int> commands = commandsForKey(key);
    // The turns, end to end: first how many views in all, then only the views shown.
    long long total = 0;
    ViewAngles view = view_;
    for (int i = 0; i < times; ++i)
        for (int c : commands) {
            ViewAngles to;
            const int n = commandTurn(c, view, &to);
            total += n;
            // The next command starts where this one ends, so its turn depends on this update even
            // though no view is listed in this pass.
            if (n > 0)
                view = to;
        }
    const std::vector<long long> shown = shownSteps(total);
    std::vector<ViewAngles> steps;
    steps.reserve(shown.size());
    auto next = shown.begin();
    long long first = 0; // index of the current turn's first view in the whole press
    view = view_;
    for (int i = 0; i < times && next != shown.end(); ++i)
        for (int c : commands) {
            if (next == shown.end())
                break;
            ViewAngles to;
            const int n = commandTurn(c, view, &to);
            if (n == 0)
                continue;
            // The current turn covers indices first to first + n - 1 of the whole press, and
            // turnStep() numbers its steps from 1. With first = 30 and n = 30, index 42 is step 13
            // of this turn.
            for (; next != shown.end() && *next < first + n; ++next)
                steps.push_back(turnStep(view, to, n, int(*next - first) + 1));
            // Advances past the whole turn, including views that were not kept, so that `first`
            // stays an index into the full press.
            first += n;
            view = to;
        }
    return steps;
}

bool SpaceFigure::applyDrawing(const Statement &st, std::string *reason)
{
    const int i = find(st.name);
    if (i < 0) {
        *reason = "no object named " + st.name;
        return false;
    }
    // An indented line must concern the last defined object; one that is not indented may name any
    // drawable object. The comparison uses the found object's name, so a segment written with its
    // ends swapped still matches.
    if (st.indented && objects_[i].name != lastDefined_) {
        *reason = "an attribute line qualifies the object of the line above it (" +
                  (lastDefined_.empty() ? std::string("none") : lastDefined_) + ")";
        return false;
    }
    if (objects_[i].kind == ObjectKind::ViewCommand) {
        *reason = "a view command is not drawn";
        return false;
    }
    std::string unknown;
    const auto words = readAppearanceWords(st.words, &unknown);
    if (!words) {
        *reason = "unknown appearance word \"" + unknown + "\"";
        return false;
    }
    // Replaces the whole appearance, so nothing from an earlier drawing line survives. The
    // run-time line instead applies its words to the appearance already there.
    objects_[i].appearance = appearanceFromWords(*words);
    return true;
}

// Each object case finishes its checks before calling append(), so a refused statement leaves the
// figure unchanged. The numbers are indexed without a check of their count: the statement must
// carry as many as its kind needs.
bool SpaceFigure::addStatement(const Statement &st, std::string *reason)
{
    // Covers named objects. Segments skip it, because their bracketed name comes from their end
    // points and gets its own duplicate test.
    auto nameFree = [&]() {
        if (!isValidName(st.name)) {
            *reason = "a name has at most " + std::to_string(figure::kMaxNameLength) + " characters";
            return false;
        }
        if (reservedName(st.name)) {
            *reason = "the name " + st.name + " is reserved";
            return false;
        }
        if (find(st.name) >= 0) {
            *reason = "the name " + st.name + " is already used";
            return false;
        }
        return true;
    };

    switch (st.kind) {
    case StatementKind::Header:
    case StatementKind::End:
    case StatementKind::Version:
        return true;
    case StatementKind::Unit:
        unitFraction_ = st.numbers[0];
        return true;
    case StatementKind::Rotations:
        initialView_ = {radians(st.numbers[0]), radians(st.numbers[1]), radians(st.numbers[2])};
        view_ = initialView_;
        return true;
    case StatementKind::DegreesByDefault:
        degreesByDefault_ = true;
        return true;
    case StatementKind::HiddenDotted:
        hiddenDotted_ = true;
        return true;
    case StatementKind::ForbiddenOptions:
        // Several such lines add up; a later one does not replace the paths already withheld.
        forbidden_.insert(forbidden_.end(), st.words.begin(), st.words.end());
        return true;
    case StatementKind::Drawing:
        return applyDrawing(st, reason);
    case StatementKind::ViewParameters: {
        const int i = find(st.name);
        if (i < 0 || objects_[i].kind != ObjectKind::ViewCommand || !objects_[i].storedView) {
            *reason = st.name + " is not a \"vue mémorisée\" command";
            return false;
        }
        if (objects_[i].name != lastDefined_) {
            *reason = "an attribute line qualifies the object of the line above it";
            return false;
        }
        objects_[i].stored = {st.numbers[0], st.numbers[1], st.numbers[2]};
        return true;
    }
    case StatementKind::Point: {
        if (!nameFree())
            return false;
        SpaceObject o;
        o.name = st.name;
        o.kind = ObjectKind::Point;
        o.line = st.line;
        o.position = {st.numbers[0], st.numbers[1], st.numbers[2]};
        if (!withinLimits(0, 1, 0, reason))
            return false;
        append(std::move(o));
        return true;
    }
    case StatementKind::Segment: {
        const std::vector<int> ends = splitPoints(st.refs, 2);
        if (ends.empty()) {
            *reason = "[" + st.refs + "] does not name two points of the figure";
            return false;
        }
        // Compares object indices, not positions: "[AA]" is refused, while two distinct points at
        // the same place are accepted.
        if (ends[0] == ends[1]) {
            *reason = "a segment joins two different points";
            return false;
        }
        const std::string name = "[" + st.refs + "]";
        // find() knows both orders, so "[BA]" is refused once "[AB]" exists. execute() catches
        // that case earlier and reports success instead.
        if (find(name) >= 0) {
            *reason = "the segment " + name + " is already defined";
            return false;
        }
        SpaceObject o;
        o.name = name;
        o.kind = ObjectKind::Segment;
        o.line = st.line;
        o.points = ends;
        if (!withinLimits(1, 0, 0, reason))
            return false;
        append(std::move(o));
        return true;
    }
    case StatementKind::Plane: {
        if (!nameFree())
            return false;
        const std::vector<int> pts = splitPoints(st.refs, 3);
        if (pts.empty()) {
            *reason = "(" + st.refs + ") does not name three points of the figure";
            return false;
        }
        SpaceObject o;
        o.name = st.name;
        o.kind = ObjectKind::Plane;
        o.line = st.line;
        o.points = pts;
        // Uses the same function as planeNormal(), so a plane that gets past this test also has a
        // usable normal when a face view asks for it.
        if (norm(normalThrough(objects_[pts[0]].position, objects_[pts[1]].position, objects_[pts[2]].position)) == 0) {
            *reason = "the three points of the plane are on one line";
            return false;
        }
        if (!withinLimits(0, 0, 0, reason))
            return false;
        append(std::move(o));
        return true;
    }
    case StatementKind::Polyhedron: {
        if (!nameFree())
            return false;
        const std::vector<int> pts = splitPoints(st.refs, 0);
        if (pts.empty()) {
            *reason = st.refs + " does not name points of the figure";
            return false;
        }
        // Has to come before convexHull(), whose work grows quickly with the number of vertices.
        if (pts.size() > kMaxVertices) {
            *reason = "a solid has at most " + std::to_string(kMaxVertices) + " vertices";
            return false;
        }
        // A first test with no edges spares the hull computation when the object or solid limit is
        // already reached.
        if (!withinLimits(0, 0, 1, reason))
            return false;
        SpaceObject o;
        o.name = st.name;
        o.kind = ObjectKind::Polyhedron;
        o.line = st.line;
        o.points = pts;
        for (int p : pts)
            o.corners.push_back(objects_[p].position);
        o.hull = convexHull(o.corners);
        if (!o.hull.isSolid()) {
            *reason = "the vertices do not span a solid (fewer than four, or all in one plane)";
            return false;
        }
        // The edge count is known now, so the product is tested in full. In a figure of 8 points
        // and nothing else drawn, a solid with 12 edges gives (3 + 12 + 8) x 1 = 23 tests.
        if (!withinLimits(o.hull.edges.size(), 0, 1, reason))
            return false;
        append(std::move(o));
        return true;
    }
    case StatementKind::FaceView:
    case StatementKind::StoredView: {
        if (!nameFree())
            return false;
        SpaceObject o;
        o.name = st.name;
        o.kind = ObjectKind::ViewCommand;
        o.line = st.line;
        o.key = st.key;
        if (st.kind == StatementKind::FaceView) {
            const int p = find(st.refs);
            if (p < 0 || objects_[p].kind != ObjectKind::Plane) {
                *reason = st.refs + " is not a plane of the figure";
                return false;
            }
            o.plane = p;
            o.steps = st.steps;
        } else {
            o.storedView = true;
            // This copies the initial view as it stands at this line; a rotations line further
            // down does not change it.
            o.stored = initialView_; // until its "Paramètres pour" line gives the angles
        }
        if (!withinLimits(0, 0, 0, reason))
            return false;
        append(std::move(o));
        return true;
    }
    }
    *reason = "unknown statement";
    return false;
}

// Consumes the line from left to right. In "Objet dessinable G,particularités:noir" the name is
// "G" and the words after the colon are "noir". Nothing is modified until the object and every
// word have been accepted.
LineOutcome SpaceFigure::executeAppearance(std::string_view line)
{
    LineOutcome out;
    std::string_view s = skipBlanks(line);
    figure::consume(s, "Objet dessinable");
    s = skipBlanks(s);
    std::string name;
    if (!s.empty() && s.front() == '[') {
        const size_t close = s.find(']');
        if (close == std::string_view::npos) {
            out.reason = "the segment's name has no closing bracket";
            return out;
        }
        // The brackets stay in the name because segments are filed under it with them.
        name = std::string(s.substr(0, close + 1));
        s.remove_prefix(close + 1);
    } else {
        size_t len = 0;
        while (len < s.size() && !isBlank(s[len]) && s[len] != ',')
            ++len;
        name = std::string(s.substr(0, len));
        s.remove_prefix(len);
    }
    s = skipBlanks(s);
    if (!figure::consume(s, ",")) {
        out.reason = "expected a comma after the object's name";
        return out;
    }
    s = skipBlanks(s);
    if (!figure::consume(s, "particularités")) {
        out.reason = "expected \"particularités\"";
        return out;
    }
    s = skipBlanks(s);
    if (!figure::consume(s, ":")) {
        out.reason = "expected a colon after \"particularités\"";
        return out;
    }
    const int i = find(name);
    if (i < 0) {
        out.reason = "no object named " + name;
        return out;
    }
    if (objects_[i].kind == ObjectKind::ViewCommand) {
        out.reason = "a view command is not drawn";
        return out;
    }
    std::string unknown;
    const auto words = readAppearanceWords(splitWords(s), &unknown);
    if (!words) {
        out.reason = "unknown appearance word \"" + unknown + "\"";
        return out;
    }
    applyRuntimeWords(objects_[i].appearance, *words);
    out.kind = LineOutcome::Kind::Appearance;
    return out;
}

// Tries the appearance line, then the key command, then an object definition. The first two have
// to be recognised before readSpaceLine(), which gets whatever is left.
LineOutcome SpaceFigure::execute(std::string_view line)
{
    LineOutcome out;
    if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos) {
        out.reason = "a run-time line has no line break";
        return out;
    }
    const std::string_view trimmed = skipBlanks(line);
    // 16 is the length of "Objet dessinable"; on a shorter line substr() returns what there is and
    // the comparison fails.
    if (trimmed.substr(0, 16) == "Objet dessinable")
        return executeAppearance(line);

    std::string_view s = trimBlanks(line);
    if (figure::consume(s, "Exécuter ")) {
        size_t len = 0;
        while (len < s.size() && s[len] >= '0' && s[len] <= '9')
            ++len;
        // Two digits are enough for the largest count, 10. A longer run such as "100" gives no
        // number and is rejected below, as is a missing one.
        const std::optional<double> times = len > 0 && len <= 2 ? readNumber(s.substr(0, len))
                                                                 : std::nullopt;
        s.remove_prefix(len);
        if (!times || *times < 1 || *times > 10) {
            out.reason = "the number of times is a whole number from 1 to 10";
            return out;
        }
        // Exactly one character may remain after the phrase, so "touche 12" is rejected.
        if (!figure::consume(s, " fois la ou les commandes associées à la touche ") || s.size() != 1 ||
            s[0] < '0' || s[0] > '9') {
            out.reason = "expected \"fois la ou les commandes associées à la touche <digit>\"";
            return out;
        }
        out.kind = LineOutcome::Kind::KeyCommand;
        out.times = int(*times);
        out.key = s[0] - '0';
        return out;
    }

    std::string reason;
    // Line number 0 ends up in the new object's `line` and marks it as coming from a run-time
    // line.
    const auto st = readSpaceLine(trimBlanks(line), 0, &reason);
    if (!st) {
        out.reason = reason;
        return out;
    }
    // Lets through just the kinds that define an object; settings such as the rotations or the
    // withheld options stay as the figure text set them.
    switch (st->kind) {
    case StatementKind::Point:
    case StatementKind::Segment:
    case StatementKind::Plane:
    case StatementKind::Polyhedron:
    case StatementKind::FaceView:
    case StatementKind::StoredView:
        break;
    default:
        out.reason = "this line belongs to a figure text, not to a run-time line";
        return out;
    }
    // Asking again for an existing segment, in either order, counts as done. Other objects with a
    // name already in use are rejected by addStatement().
    if (st->kind == StatementKind::Segment) {
        const std::vector<int> ends = splitPoints(st->refs, 2);
        if (!ends.empty() && find("[" + st->refs + "]") >= 0) {
            out.kind = LineOutcome::Kind::Definition; // already there: nothing to add
            return out;
        }
    }
    if (!addStatement(*st, &reason)) {
        out.reason = reason;
        return out;
    }
    out.kind = LineOutcome::Kind::Definition;
    return out;
}

} // namespace pytha::space
