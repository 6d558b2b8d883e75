// SPDX-License-Identifier: GPL-3.0-or-later
// The terrestrial globe on the desk: a sphere seen slightly from above, its
// axis tilted in a brass meridian ring, with Africa and Europe facing the room.

#include <QPainterPath>
#include <QtMath>

#include <array>
#include <vector>

#include "scene.h"

namespace sommaire {

namespace {

// Paints the globe as a flat disc onto which longitudes and latitudes are projected. Each coast or
// grid point is turned to face the viewer, tipped by the view latitude and dropped onto the
// picture plane, with a depth that tells the visible half from the hidden one. The results are
// relative to the centre and not yet tilted, so the painter must be translated and rotated before
// they are drawn. Stand and rear ring go down first, then sea, lands, grid and shading, and the
// front ring last.
constexpr QPointF kCentre{852, 384};
constexpr double kRadius = 50;
constexpr double kAxisTilt = -23.5;    // degrees, in the picture plane
constexpr double kViewLatitude = 14.0; // the eye is a little above the globe
constexpr double kFacingLongitude = 8.0;

struct LonLat {
    double lon, lat; // degrees
};

// Coarse coastlines, enough for a globe a few centimetres wide.
const std::vector<LonLat> kAfrica = {
    {-17, 21}, {-16, 12}, {-8, 5},   {5, 5},    {9, 4},    {10, -2}, {13, -10}, {12, -18}, {15, -27},
    {20, -35}, {27, -33}, {33, -26}, {36, -18}, {40, -12}, {40, -3}, {51, 11},  {44, 11},  {38, 18},
    {33, 28},  {30, 31},  {20, 32},  {10, 35},  {0, 36},   {-6, 35}, {-10, 30}};
const std::vector<LonLat> kEurope = {
    {-9, 37}, {-9, 43}, {-2, 44}, {-4, 48}, {2, 51},  {8, 54},  {10, 57}, {5, 59},  {6, 62},
    {15, 68}, {25, 71}, {30, 70}, {42, 67}, {60, 69}, {60, 55}, {48, 46}, {40, 44}, {28, 41},
    {24, 38}, {20, 40}, {16, 38}, {12, 44}, {8, 44},  {3, 43},  {-1, 37}};
const std::vector<LonLat> kArabia = {{35, 28}, {39, 21}, {43, 13}, {52, 16}, {58, 22}, {56, 26}, {50, 29}, {47, 30}};
const std::vector<LonLat> kSouthAmerica = {
    {-80, -3}, {-78, 8},   {-72, 12},  {-62, 10},  {-50, 0},  {-35, -7},  {-40, -22}, {-48, -27},
    {-58, -38}, {-65, -45}, {-70, -53}, {-74, -45}, {-72, -30}, {-70, -18}, {-76, -14}};
const std::vector<LonLat> kNorthAmerica = {
    {-95, 72}, {-80, 63}, {-65, 60}, {-55, 50},  {-67, 45},  {-75, 35},  {-81, 25},  {-97, 26},
    {-97, 20}, {-87, 15}, {-83, 9},  {-79, 8},   {-92, 15},  {-105, 20}, {-115, 30}, {-124, 40},
    {-125, 49}, {-135, 58}, {-150, 60}, {-165, 62}, {-140, 70}};
const std::vector<LonLat> kGreenland = {{-55, 60}, {-42, 60}, {-20, 70}, {-20, 80}, {-60, 80}, {-70, 76}};
const std::vector<LonLat> kAsia = {
    {60, 69}, {80, 73}, {110, 76}, {140, 72}, {170, 66}, {160, 60}, {140, 54}, {130, 42}, {122, 30},
    {120, 22}, {108, 12}, {104, 2}, {100, 12}, {92, 22}, {80, 10}, {77, 8},   {72, 20},  {60, 25},
    {58, 22}, {56, 26}, {50, 29}, {48, 46}, {60, 55}};

struct Projected {
    QPointF at;   // on the picture, before the axis tilt, relative to the centre
    double depth; // > 0 on the visible half
};

// An orthographic projection: the point is placed on a unit sphere, then turned about the
// horizontal axis by the view latitude. Longitude 8, latitude 14 lands on the centre with depth 1;
// the north pole lands 48.5 units above it with depth 0.24, so it is visible, while the south pole
// is hidden.
Projected project(LonLat point)
{
    const double lon = qDegreesToRadians(point.lon - kFacingLongitude);
    const double lat = qDegreesToRadians(point.lat);
    const double phi = qDegreesToRadians(kViewLatitude);
    const double x = std::cos(lat) * std::sin(lon);
    const double y = std::sin(lat);
    const double z = std::cos(lat) * std::cos(lon);
    const double yView = y * std::cos(phi) - z * std::sin(phi);
    const double zView = y * std::sin(phi) + z * std::cos(phi);
    // Picture y grows downwards, so north needs the minus sign.
    QPointF at(x, -yView);
    if (zView < 0) {
        // Behind the limb: held on the outline, so that a land crossing it is cut there.
        const double length = std::hypot(at.x(), at.y());
        // The point exactly opposite the viewer projects to the centre and has no direction to be
        // pushed in; the test avoids dividing by zero.
        if (length > 0)
            at /= length;
    }
    return {at * kRadius, zView};
}

// The visible part of a land, as a polygon on the picture (before the tilt).
QPolygonF landOutline(const std::vector<LonLat>& coast)
{
    // Densify the coast so that long edges follow the sphere.
    QPolygonF outline;
    bool anyVisible = false;
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const LonLat a = coast[i];
        // The modulo joins the last point to the first, so the tables need not repeat their
        // starting point.
        const LonLat b = coast[(i + 1) % coast.size()];
        // The end of an edge is left out because the next edge starts with it: 6 coast points give
        // 24 outline points.
        for (int k = 0; k < 4; ++k) {
            const double t = k / 4.0;
            // Longitudes are interpolated as plain numbers. An edge from 170 to -170 would run
            // back through 0, so a coast must not cross the 180 degree meridian.
            const Projected pr = project({a.lon + (b.lon - a.lon) * t, a.lat + (b.lat - a.lat) * t});
            anyVisible = anyVisible || pr.depth > 0;
            outline << pr.at;
        }
    }
    return anyVisible ? outline : QPolygonF();
}

// Samples a meridian every 2.5 degrees from pole to pole, or a parallel every 5 degrees all the
// way round; both take 72 steps.
QPolygonF graticuleLine(bool meridian, double value)
{
    QPolygonF line;
    bool drawing = false;
    for (int step = 0; step <= 72; ++step) {
        const double s = meridian ? -90 + step * 2.5 : -180 + step * 5.0;
        const Projected pr = project(meridian ? LonLat{value, s} : LonLat{s, value});
        // Hidden points must be dropped here, since project() would hold them on the outline and
        // the line would run along the rim.
        if (pr.depth > 0.02) {
            line << pr.at;
            drawing = true;
        } else if (drawing) {
            // One unbroken stretch is enough: with this view a meridian comes into sight once and
            // stays visible up to the north pole.
            break;
        }
    }
    return line;
}

void paintStand(QPainter& p)
{
    const QPointF foot(kCentre.x(), 460);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 10, 0, 80));
    p.drawEllipse(foot + QPointF(10, 2), 42, 6);
    QLinearGradient wood(foot.x() - 34, 0, foot.x() + 34, 0);
    wood.setColorAt(0.0, QColor(110, 56, 22));
    wood.setColorAt(0.35, QColor(170, 100, 50));
    wood.setColorAt(1.0, QColor(70, 32, 10));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(foot.x() - 34, foot.y() - 8, 68, 8), 3, 3);
    p.drawEllipse(QPointF(foot.x(), foot.y() - 8), 34, 4.5);
    // The stem fills the gap from the bottom of the sphere at 434 to the top of the base at 452.
    p.drawRect(QRectF(foot.x() - 5, kCentre.y() + kRadius, 10, foot.y() - 8 - kCentre.y() - kRadius));
    p.drawEllipse(QPointF(foot.x(), kCentre.y() + kRadius + 8), 9, 6);
}

// The ring is drawn in two halves, left for the back and right for the front. It is centred 56
// units out with a pen 6 wide, so it covers 53 to 59 and leaves a gap of 3 around the sphere.
void paintRing(QPainter& p, bool front)
{
    p.save();
    p.translate(kCentre);
    p.rotate(kAxisTilt);
    const QRectF ring(-kRadius - 6, -kRadius - 6, 2 * kRadius + 12, 2 * kRadius + 12);
    if (!front) {
        p.setPen(QPen(QColor(170, 120, 40), 6, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this goes from the top through the left to the bottom.
        p.drawArc(ring, 90 * 16, 180 * 16);
    } else {
        QLinearGradient brass(-kRadius, 0, kRadius, 0);
        brass.setColorAt(0.0, QColor(255, 226, 140));
        brass.setColorAt(1.0, QColor(140, 96, 30));
        p.setPen(QPen(QBrush(brass), 6, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(ring, -90 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 84, 30));
        // The pins sit where the tilted axis meets the ring, covering the joints between its two
        // halves.
        p.drawEllipse(QPointF(0, -kRadius - 6), 3, 3);
        p.drawEllipse(QPointF(0, kRadius + 6), 3, 3);
    }
    p.restore();
}

} // namespace

void paintGlobe(QPainter& p, Random&)
{
    paintStand(p);
    paintRing(p, false);

    p.save();
    QPainterPath sphere;
    sphere.addEllipse(kCentre, kRadius, kRadius);
    // Set before the tilt, in picture coordinates. It trims the outer half of the coast pen where
    // a land is cut at the rim.
    p.setClipPath(sphere);
    QRadialGradient sea(kCentre - QPointF(16, 18), kRadius * 1.3);
    sea.setColorAt(0.0, QColor(130, 206, 240));
    sea.setColorAt(0.5, QColor(46, 130, 200));
    sea.setColorAt(1.0, QColor(16, 60, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(kCentre, kRadius, kRadius);

    p.translate(kCentre);
    // A negative angle turns anticlockwise in Qt, so the north pole leans to the left.
    p.rotate(kAxisTilt);
    const std::array<std::pair<const std::vector<LonLat>*, QColor>, 7> lands = {{
        {&kAfrica, QColor(206, 178, 96)},
        {&kEurope, QColor(112, 172, 74)},
        {&kArabia, QColor(222, 190, 110)},
        {&kAsia, QColor(128, 170, 80)},
        {&kSouthAmerica, QColor(98, 164, 70)},
        {&kNorthAmerica, QColor(120, 176, 84)},
        {&kGreenland, QColor(240, 244, 244)},
    }};
    // Later lands cover earlier ones where their coarse outlines overlap, so the order of the
    // table matters.
    for (const auto& [coast, colour] : lands) {
        const QPolygonF outline = landOutline(*coast);
        if (outline.isEmpty())
            continue;
        p.setPen(QPen(colour.darker(135), 0.7));
        p.setBrush(colour);
        p.drawPolygon(outline);
    }
    // Green forests in the middle of Africa.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 160, 66));
    p.drawPolygon(landOutline({{-8, 8}, {10, 6}, {30, 4}, {32, -8}, {22, -14}, {12, -10}, {9, 0}, {-5, 6}}));

    p.setPen(QPen(QColor(255, 255, 255, 80), 0.7));
    p.setBrush(Qt::NoBrush);
    // Stops before 180, which is the same meridian as -180; drawn twice, the translucent line
    // would look brighter.
    for (double lon = -180; lon < 180; lon += 30)
        p.drawPolyline(graticuleLine(true, lon));
    for (double lat = -60; lat <= 60; lat += 30)
        p.drawPolyline(graticuleLine(false, lat));
    // Dropping the tilt here keeps the light at the upper left of the picture instead of turning
    // with the globe.
    p.restore();

    // Light and shade of the sphere.
    p.save();
    p.setClipPath(sphere);
    // The farthest rim point, at the lower right, is about 71 units from this centre against a
    // radius of 72.5, so the shade comes close to its darkest there.
    QRadialGradient shade(kCentre - QPointF(14, 16), kRadius * 1.45);
    shade.setColorAt(0.0, QColor(255, 255, 255, 0));
    shade.setColorAt(0.6, QColor(0, 10, 40, 40));
    shade.setColorAt(1.0, QColor(0, 10, 40, 170));
    p.setBrush(shade);
    p.setPen(Qt::NoPen);
    p.drawEllipse(kCentre, kRadius, kRadius);
    QRadialGradient highlight(kCentre - QPointF(20, 22), 18);
    highlight.setColorAt(0.0, QColor(255, 255, 255, 150));
    highlight.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(highlight);
    p.drawEllipse(kCentre - QPointF(20, 22), 18, 18);
    p.restore();

    paintRing(p, true);
}

} // namespace sommaire
