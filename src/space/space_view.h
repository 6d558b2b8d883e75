// SPDX-License-Identifier: GPL-3.0-or-later
// The view of the space figure: three rotation angles and the parallel projection they give.
//
// Screen axes: X to the right, Y upwards, Z towards the viewer. With the three angles at 0 the
// frame Rxyz is seen with ox pointing at the viewer, oy to the right and oz upwards (oz vertical
// on the screen). The rotations then apply to the figure in this order, each counterclockwise for
// a positive angle seen from the positive end of its axis:
//   1. "verticale"   about the vertical axis (oz, still vertical at this stage),
//   2. "horizontale" about the screen's horizontal axis X (a positive angle tilts the top of the
//                    figure towards the viewer: the figure is seen from above),
//   3. "frontale"    about the line of sight Z.
// So screen = Rfrontale * Rhorizontale * Rverticale * (x, y, z -> y, z, x). This is the only place
// that fixes the order; everything else goes through viewRotation().
#pragma once

#include "vec3.h"

#include <vector>

namespace pytha::space {

struct ViewAngles {
    double vertical = 0;   // radians
    double horizontal = 0; // radians
    double frontal = 0;    // radians
};

constexpr double kPi = 3.14159265358979323846;
constexpr double degrees(double radians) { return radians * 180.0 / kPi; }
constexpr double radians(double degrees) { return degrees * kPi / 180.0; }

// Rotation taking figure coordinates (Rxyz) to screen coordinates (X right, Y up, Z to viewer).
Mat3 viewRotation(const ViewAngles &view);

// Unit vector of Rxyz pointing from the figure towards the viewer.
Vec3 viewerDirection(const ViewAngles &view);

// Angle (radians, 0 to pi) of the rotation that takes one view to the other.
double turnAngle(const ViewAngles &from, const ViewAngles &to);

// The view in which the plane of normal `normal` faces the viewer: of the two orientations of the
// normal, the one reached by the smaller turn from `current`; upright (oz pointing up on the
// screen, "frontale" 0) whenever the normal is not vertical, and keeping the current "verticale"
// when it is. `normal` need not be unit; a zero normal gives `current`.
ViewAngles faceOnView(const ViewAngles &current, const Vec3 &normal);

// The n views of a turn from `from` to `to`: each angle moves in equal parts, "verticale" the short
// way round; the last view is `to` exactly. n < 1 counts as 1.
std::vector<ViewAngles> turnSteps(const ViewAngles &from, const ViewAngles &to, int n);
// The i-th of those views, 1 <= i <= n.
ViewAngles turnStep(const ViewAngles &from, const ViewAngles &to, int n, int i);

// The most views one press goes through (a digit key, the key-command line with all its times, a
// menu entry), all its turns together. The widget holds each view for its step pause (40 ms), so
// a press holds the window at most 100 x 40 ms = 4 s, and a second for the paints. A press that
// asks for more views shows this many of them, evenly spaced, and ends on its last view.
inline constexpr int kMaxPressSteps = 100;

// Which of `total` views a press shows: all of them when there are at most kMaxPressSteps, else
// kMaxPressSteps evenly spaced ones ending on the last; as increasing indices from 0.
std::vector<long long> shownSteps(long long total);

// A free turn by the pointer: `dx`, `dy` pixels to the right and downwards turn the figure about
// the vertical and the horizontal axis, the tilt kept within [-90, 90] degrees so the view never
// turns upside down.
ViewAngles draggedView(const ViewAngles &view, double dx, double dy);

// Angle brought into (-pi, pi].
double wrapAngle(double a);

// Parallel projection of the figure into a window area: the origin of Rxyz at the area's centre,
// one unit of Rxyz = `pixelsPerUnit` pixels.
struct Projection {
    Mat3 rotation;
    double pixelsPerUnit = 1;
    double centreX = 0, centreY = 0;

    Projection() = default;
    Projection(const ViewAngles &view, double pixelsPerUnit, double centreX, double centreY);

    // Pixel coordinates (x right, y down) and depth (larger is nearer the viewer).
    Vec3 toScreen(const Vec3 &p) const
    {
        const Vec3 s = rotation * p;
        return {centreX + s.x * pixelsPerUnit, centreY - s.y * pixelsPerUnit, s.z};
    }
    Vec3 viewer() const { return rotation.row(2); }
};

} // namespace pytha::space
