// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the input up to its first line "Fin de la figure" (that line included) is a space
// figure text; every line after it is a run-time line sent to SpaceFigure::execute. A key command
// runs the view commands of its key the way the widget does: at most kMaxPressSteps views, ending
// where running every step of them ends. After every line the figure must keep its objects well
// formed, its views finite, and a scene of it must be buildable.
#include "space_figure.h"
#include "space_scene.h"
#include "space_view.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace pytha::space;

namespace {

bool finite(const Vec3 &v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(const ViewAngles &v) { return finite(Vec3{v.vertical, v.horizontal, v.frontal}); }

void check(const SpaceFigure &figure)
{
    const auto &objects = figure.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const SpaceObject &o = objects[i];
        if (figure.find(o.name) != static_cast<int>(i))
            __builtin_trap();
        for (int p : o.points)
            if (p < 0 || p >= static_cast<int>(i) || objects[static_cast<std::size_t>(p)].kind != ObjectKind::Point)
                __builtin_trap();
        if (!finite(o.position))
            __builtin_trap();
        if (o.kind == ObjectKind::Polyhedron && (!o.hull.isSolid() || o.corners.size() != o.points.size()))
            __builtin_trap();
        if (o.kind == ObjectKind::ViewCommand && (o.key < 0 || o.key > 9))
            __builtin_trap();
    }
    if (!finite(figure.view()) || !std::isfinite(figure.radius()))
        __builtin_trap();
    const Scene scene = buildScene(figure, Projection(figure.view(), 100, 200, 150));
    for (const SceneLine &line : scene.lines)
        for (const ScenePiece &piece : line.pieces)
            if (!(piece.t0 >= 0 && piece.t0 <= piece.t1 && piece.t1 <= 1))
                __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    constexpr std::string_view end = "Fin de la figure";
    std::size_t split = input.size();
    for (std::size_t at = input.find(end); at != std::string_view::npos; at = input.find(end, at + 1)) {
        if (at == 0 || input[at - 1] == '\n') {
            split = at + end.size();
            break;
        }
    }
    std::vector<SpaceDiagnostic> diagnostics;
    SpaceFigure figure = SpaceFigure::fromText(input.substr(0, split), &diagnostics);
    for (const SpaceDiagnostic &d : diagnostics)
        if (d.reason.empty())
            __builtin_trap();
    check(figure);
    figure.isOptionAllowed("3-5-1");

    // The rest of the "Fin de la figure" line, then each next line.
    std::string_view rest = input.substr(split);
    int lines = 0;
    while (!rest.empty() && ++lines < 100) {
        const std::size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const LineOutcome outcome = figure.execute(line);
        if (outcome.kind == LineOutcome::Kind::Rejected && outcome.reason.empty())
            __builtin_trap();
        if (outcome.kind == LineOutcome::Kind::KeyCommand) {
            if (outcome.key < 0 || outcome.key > 9 || outcome.times < 1 || outcome.times > 10)
                __builtin_trap();
            // The press as the widget runs it: at most kMaxPressSteps views, ending where the
            // commands run one after the other, every step, end.
            const std::vector<ViewAngles> press = figure.pressSteps(outcome.key, outcome.times);
            if (press.size() > std::size_t(kMaxPressSteps))
                __builtin_trap();
            SpaceFigure stepByStep = figure;
            for (int time = 0; time < outcome.times; ++time)
                for (int command : stepByStep.commandsForKey(outcome.key))
                    for (const ViewAngles &step : stepByStep.commandSteps(command)) {
                        if (!finite(step))
                            __builtin_trap();
                        stepByStep.setView(step);
                    }
            for (const ViewAngles &step : press)
                if (!finite(step))
                    __builtin_trap();
            const ViewAngles end = press.empty() ? figure.view() : press.back();
            const ViewAngles &expected = stepByStep.view();
            if (end.vertical != expected.vertical || end.horizontal != expected.horizontal ||
                end.frontal != expected.frontal)
                __builtin_trap();
            figure.setView(end);
        }
        check(figure);
    }
    return 0;
}
