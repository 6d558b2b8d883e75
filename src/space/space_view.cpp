// SPDX-License-Identifier: GPL-3.0-or-later
#include "space_view.h"

#include <algorithm>
#include <cmath>

namespace pytha::space {

namespace {

// Turns three view angles into one rotation matrix and works out the angles of new views.
// viewRotation multiplies the axis matrices, the rightmost acting first, and viewerDirection,
// turnAngle and Projection all read its result. faceOnView solves the reverse problem, from a
// normal to angles, and turnStep interpolates between two sets of angles. shownSteps only picks
// indices, so a long turn can be thinned without computing each view.
Mat3 aboutX(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    Mat3 m;
    m.m[1][1] = c;
    m.m[1][2] = -s;
    m.m[2][1] = s;
    m.m[2][2] = c;
    return m;
}

Mat3 aboutY(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    Mat3 m;
    m.m[0][0] = c;
    m.m[0][2] = s;
    m.m[2][0] = -s;
    m.m[2][2] = c;
    return m;
}

Mat3 aboutZ(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    Mat3 m;
    m.m[0][0] = c;
    m.m[0][1] = -s;
    m.m[1][0] = s;
    m.m[1][1] = c;
    return m;
}

// Rxyz seen with all angles at 0: ox towards the viewer, oy to the right, oz upwards.
Mat3 baseView()
{
    Mat3 m;
    m.m[0][0] = 0, m.m[0][1] = 1, m.m[0][2] = 0; // screen X = y
    m.m[1][0] = 0, m.m[1][1] = 0, m.m[1][2] = 1; // screen Y = z
    m.m[2][0] = 1, m.m[2][1] = 0, m.m[2][2] = 0; // screen Z = x
    return m;
}

// Angles (verticale, horizontale) that turn the unit vector n towards the viewer:
// viewerDirection = (cos v cos h, -sin v cos h, sin h).
ViewAngles anglesFacing(const Vec3 &n, double keepVertical)
{
    ViewAngles a;
    // Rounding can leave n.z just beyond 1, where asin would give NaN.
    const double h = std::asin(std::clamp(n.z, -1.0, 1.0));
    a.horizontal = h;
    const double flat = std::hypot(n.x, n.y);
    // For a vertical normal x and y are only rounding noise, so atan2 would give an arbitrary
    // angle.
    a.vertical = flat > 1e-12 ? std::atan2(-n.y, n.x) : keepVertical;
    a.frontal = 0;
    return a;
}

} // namespace

double wrapAngle(double a)
{
    // remainder gives [-pi, pi], so only -pi itself still has to move: 3pi/2 becomes -pi/2.
    a = std::remainder(a, 2 * kPi);
    if (a <= -kPi)
        a += 2 * kPi;
    return a;
}

Mat3 viewRotation(const ViewAngles &view)
{
    return aboutZ(view.frontal) * aboutX(view.horizontal) * aboutY(view.vertical) * baseView();
}

Vec3 viewerDirection(const ViewAngles &view) { return viewRotation(view).row(2); }

double turnAngle(const ViewAngles &from, const ViewAngles &to)
{
    // The transpose of a rotation is its inverse, so r is the turn between the views; its trace is
    // 1 + 2 cos(angle).
    const Mat3 r = viewRotation(from).transposed() * viewRotation(to);
    const double trace = r.m[0][0] + r.m[1][1] + r.m[2][2];
    return std::acos(std::clamp((trace - 1) / 2, -1.0, 1.0));
}

ViewAngles faceOnView(const ViewAngles &current, const Vec3 &normal)
{
    const Vec3 n = normalized(normal);
    if (norm(n) == 0)
        return current;
    const ViewAngles towards = anglesFacing(n, current.vertical);
    const ViewAngles away = anglesFacing(-n, current.vertical);
    // The margin makes a tie, up to rounding, go to the normal as given.
    return turnAngle(current, away) < turnAngle(current, towards) - 1e-12 ? away : towards;
}

ViewAngles turnStep(const ViewAngles &from, const ViewAngles &to, int n, int i)
{
    n = std::max(n, 1);
    // Returning `to` itself keeps rounding and wrapping out of the last view.
    if (i >= n)
        return to;
    const double t = double(i) / n;
    // Wrapping the difference takes the short way: from 170 to -170 degrees it is 20, not -340, so
    // halfway is 180.
    return {wrapAngle(from.vertical + t * wrapAngle(to.vertical - from.vertical)),
            from.horizontal + t * (to.horizontal - from.horizontal),
            wrapAngle(from.frontal + t * wrapAngle(to.frontal - from.frontal))};
}

std::vector<ViewAngles> turnSteps(const ViewAngles &from, const ViewAngles &to, int n)
{
    n = std::max(n, 1);
    std::vector<ViewAngles> steps;
    steps.reserve(n);
    for (int i = 1; i <= n; ++i)
        steps.push_back(turnStep(from, to, n, i));
    return steps;
}

std::vector<long long> shownSteps(long long total)
{
    std::vector<long long> shown;
    if (total <= 0)
        return shown;
    const long long count = std::min<long long>(total, kMaxPressSteps);
    shown.reserve(std::size_t(count));
    // With total 250 and count 100 the indices run 1, 4, 6, ... 249; as total >= count, none
    // repeats.
    for (long long k = 1; k <= count; ++k)
        shown.push_back(k * total / count - 1); // the k-th of `count` equal parts ends there
    return shown;
}

ViewAngles draggedView(const ViewAngles &view, double dx, double dy)
{
    constexpr double perPixel = radians(0.5);
    ViewAngles v = view;
    v.vertical = wrapAngle(v.vertical + dx * perPixel);
    // Clamped, not wrapped like the vertical angle: from 0, 180 pixels reach the limit of 90
    // degrees.
    v.horizontal = std::clamp(v.horizontal + dy * perPixel, -kPi / 2, kPi / 2);
    return v;
}

Projection::Projection(const ViewAngles &view, double ppu, double cx, double cy)
    : rotation(viewRotation(view)), pixelsPerUnit(ppu), centreX(cx), centreY(cy)
{
}

} // namespace pytha::space
