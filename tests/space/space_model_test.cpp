// SPDX-License-Identifier: GPL-3.0-or-later
// The space figure model: reading the figure text of the cuboid exercise, the hull of a solid's
// vertices, the view and its turns, the run-time lines and what the view hides.
#include "convex_hull.h"
#include "space_bounded_cases.h"
#include "space_figure.h"
#include "space_limits.h"
#include "space_scene.h"
#include "space_text.h"
#include "space_view.h"

#include "figure/figure.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <string>

using namespace pytha::space;

Q_DECLARE_METATYPE(std::vector<Vec3>)
Q_DECLARE_METATYPE(Vec3)

namespace {

std::string ex33Text()
{
    QFile f(QStringLiteral(PYTHA_SOURCE_DIR "/resources/figures/ex33.fig"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// The cuboid with `commands` face views on key 1 in place of its own, turning alternately to
// ACG and to ABC in `steps` steps each.
std::string turnsOnKey1(int commands, int steps)
{
    std::string text = ex33Text();
    const std::string own = "Cm0 (touche 1) vue de face du plan p1 en 10 étape(s)\r\n";
    std::string turns;
    for (int i = 0; i < commands; ++i)
        turns += QStringLiteral("T%1 (touche 1) vue de face du plan p%2 en %3 étape(s)\r\n")
                     .arg(i)
                     .arg(1 + i % 2)
                     .arg(steps)
                     .toStdString();
    const std::size_t at = text.find(own);
    return at == std::string::npos ? std::string() : text.replace(at, own.size(), turns);
}

SpaceFigure ex33(std::vector<SpaceDiagnostic> *diagnostics = nullptr)
{
    return SpaceFigure::fromText(ex33Text(), diagnostics);
}

Vec3 pointOf(const SpaceFigure &f, const char *name) { return f.object(name)->position; }

// Normal of the plane object `name` (unit).
Vec3 normalOf(const SpaceFigure &f, const char *name) { return f.planeNormal(f.find(name)); }

void runKey(SpaceFigure &f, int key)
{
    for (int c : f.commandsForKey(key))
        for (const ViewAngles &v : f.commandSteps(c))
            f.setView(v);
}

// Everything a run-time line could change, in one comparable text.
QString snapshot(const SpaceFigure &f)
{
    QString s;
    for (const SpaceObject &o : f.objects()) {
        const Appearance &a = o.appearance;
        s += QStringLiteral("%1:%2,%3,%4,%5,%6;")
                 .arg(QString::fromStdString(o.name))
                 .arg(a.drawn)
                 .arg(a.colour ? int(*a.colour) : -1)
                 .arg(int(a.mark))
                 .arg(a.opaque)
                 .arg(a.graduated);
    }
    s += QStringLiteral("view %1 %2 %3")
             .arg(f.view().vertical, 0, 'g', 17)
             .arg(f.view().horizontal, 0, 'g', 17)
             .arg(f.view().frontal, 0, 'g', 17);
    return s;
}

bool sameDirection(const Vec3 &a, const Vec3 &b, double tolerance)
{
    return norm(a - b) <= tolerance;
}

} // namespace

class SpaceModelTest : public QObject {
    Q_OBJECT
private slots:
    void textLayout();
    void ex33ReadsWithoutDiagnostics();
    void badFigureLines_data();
    void badFigureLines();
    void numbers_data();
    void numbers();

    void hull_data();
    void hull();

    void zeroViewHasOzVertical();
    void initialViewShowsTheCuboidFromAboveFrontRight();
    void keysTurnToTheirViews_data();
    void keysTurnToTheirViews();
    void faceOnTurnsTheShorterWay();
    void horizontalPlaneKeepsVerticalAngle();
    void dragKeepsTheViewUpright();

    void appearanceLines_data();
    void appearanceLines();
    void hideThenShowB();
    void badRuntimeLinesChangeNothing_data();
    void badRuntimeLinesChangeNothing();
    void keyCommandLine_data();
    void keyCommandLine();
    void segmentLineAtRunTime();
    void pressStepsAreBounded_data();
    void pressStepsAreBounded();

    void hiddenEdgesInInitialView();
    void hiddenPartsFaceOnACG();
    void pointVisibility();
    void forbiddenOptions_data();
    void forbiddenOptions();
    void longNameRunsSplitQuickly();
    void longVertexRuns_data();
    void longVertexRuns();
    void longVertexRunWithManySplits();
    void longNames_data();
    void longNames();
    void longestNameIsTaken();
    void mangledTextsNeverCrash();

    void objectsCappedWithADiagnostic();
    void namesFoundAtScale();
    void solidsCappedByWhatTheyMayHide();
    void sceneTestsOnlyTheSolidsThatMayHide();
    void radiusFollowsThePoints();
    void farBoxes_data();
    void farBoxes();
    void diagnosticsKeptAsInThePlane_data();
    void diagnosticsKeptAsInThePlane();
};

void SpaceModelTest::textLayout()
{
    const std::string text = ex33Text();
    QVERIFY(!text.empty());
    QVERIFY(text.rfind("Figure GE0\r\nNuméro de version: 1\r\n\r\n", 0) == 0);
    const std::string end = "\r\n\r\nFin de la figure";
    QVERIFY(text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0);
    QVERIFY(text.find("Commentaire") == std::string::npos);
    // Every line break is CR LF.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            QVERIFY(i > 0 && text[i - 1] == '\r');
    QVERIFY(text.find("\r\n   Dessin de F: nom au-dessus, nom à gauche, marque épaisse, non "
                      "dessiné\r\n") != std::string::npos);
    QVERIFY(text.find("\r\n   Paramètres pour Cm2: -0.3490658504 0.3490658504 0\r\n") !=
            std::string::npos);
    QVERIFY(text.find("\r\nOptions interdites: 2,3,3-5,3-6,3-7,4,5,6,7\r\n") != std::string::npos);
}

void SpaceModelTest::ex33ReadsWithoutDiagnostics()
{
    std::vector<SpaceDiagnostic> diagnostics;
    const SpaceFigure f = ex33(&diagnostics);
    for (const auto &d : diagnostics)
        qWarning("line %d: %s (%s)", d.line, d.text.c_str(), d.reason.c_str());
    QVERIFY(diagnostics.empty());

    int points = 0, segments = 0, planes = 0, solids = 0, commands = 0;
    for (const SpaceObject &o : f.objects()) {
        points += o.kind == ObjectKind::Point;
        segments += o.kind == ObjectKind::Segment;
        planes += o.kind == ObjectKind::Plane;
        solids += o.kind == ObjectKind::Polyhedron;
        commands += o.kind == ObjectKind::ViewCommand;
    }
    QCOMPARE(points, 8);
    QCOMPARE(segments, 2);
    QCOMPARE(planes, 2);
    QCOMPARE(solids, 1);
    QCOMPARE(commands, 3);
    QCOMPARE(f.unitFraction(), 0.15);
    QCOMPARE(degrees(f.initialView().vertical), -20.0);
    QCOMPARE(degrees(f.initialView().horizontal), 20.0);
    QCOMPARE(f.initialView().frontal, 0.0);
    QVERIFY(f.hiddenPartsDotted());
    QVERIFY(f.degreesByDefault());

    for (const char *hidden : {"F", "D", "E", "H"})
        QVERIFY2(!f.object(hidden)->appearance.drawn, hidden);
    for (const char *shown : {"A", "B", "C", "G"}) {
        QVERIFY2(f.object(shown)->appearance.drawn, shown);
        QCOMPARE(int(f.object(shown)->appearance.mark), int(Mark::Thick));
    }
    QVERIFY(f.object("D")->appearance.namePlace.above && f.object("D")->appearance.namePlace.left);
    QVERIFY(f.object("cu")->appearance.opaque);
    QCOMPARE(int(*f.object("[AC]")->appearance.colour), int(Colour::Red));
    QCOMPARE(int(*f.object("[AG]")->appearance.colour), int(Colour::Red));
    QVERIFY(f.object("ox")->appearance.drawn && !f.object("ox")->appearance.graduated);
    QVERIFY(f.object("oz")->appearance.drawn && !f.object("oz")->appearance.graduated);
    QVERIFY(!f.object("oy")->appearance.drawn);
    QCOMPARE(f.object("Cm2")->stored.vertical, -0.3490658504);
    QCOMPARE(f.object("Cm0")->steps, 10);
    QCOMPARE(f.object("Cm1")->key, 2);
    // Segments answer to both orders of their end points.
    QCOMPARE(f.find("[CA]"), f.find("[AC]"));
    QCOMPARE(f.find("[GA]"), f.find("[AG]"));
}

void SpaceModelTest::badFigureLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("two coordinates") << "X point de coordonnées (1,2) dans le repère Rxyz";
    QTest::newRow("decimal comma") << "X point de coordonnées (1,5,2,0) dans le repère Rxyz";
    QTest::newRow("unknown frame") << "X point de coordonnées (1,2,3) dans le repère Roxy";
    QTest::newRow("name taken") << "A point de coordonnées (0,0,0) dans le repère Rxyz";
    QTest::newRow("reserved name") << "oz point de coordonnées (0,0,0) dans le repère Rxyz";
    QTest::newRow("unknown end") << "Segment [AZ]";
    QTest::newRow("segment twice") << "Segment [CA]";
    QTest::newRow("aligned plane") << "p3 plan (AAB)";
    QTest::newRow("plane of two") << "p3 plan (AB)";
    QTest::newRow("flat solid") << "s polyèdre convexe de sommets ABCD";
    QTest::newRow("unknown vertex") << "s polyèdre convexe de sommets ABCZ";
    QTest::newRow("key of two digits") << "Cm5 (touche 12) vue mémorisée";
    QTest::newRow("unknown plane") << "Cm5 (touche 3) vue de face du plan q en 10 étape(s)";
    QTest::newRow("no steps") << "Cm5 (touche 3) vue de face du plan p1 en 0 étape(s)";
    QTest::newRow("too many steps") << "Cm5 (touche 3) vue de face du plan p1 en 101 étape(s)";
    QTest::newRow("far away") << "X point de coordonnées (1,2,3000000) dans le repère Rxyz";
    QTest::newRow("unknown word") << "   Dessin de p2: violet";
    QTest::newRow("attribute of another") << "   Dessin de A: rouge";
    QTest::newRow("parameters of a face view") << "   Paramètres pour Cm0: 1 2 3";
    QTest::newRow("unit with comma") << "Uxyz par rapport à la petite dimension de la fenêtre: 0,15";
    QTest::newRow("two blanks") << "Angles en degrés  par défaut";
    QTest::newRow("four blanks") << "    Dessin de p2: rouge";
    QTest::newRow("unknown line") << "Commentaire";
    QTest::newRow("bad option path") << "Options interdites: 2,,3";
}

void SpaceModelTest::badFigureLines()
{
    QFETCH(QString, line);
    const std::string good = ex33Text();
    const std::string anchor = "p2 plan (ABC)\r\n";
    const size_t at = good.find(anchor);
    QVERIFY(at != std::string::npos);
    int lineNumber = 1;
    for (size_t i = 0; i < at + anchor.size(); ++i)
        lineNumber += good[i] == '\n';
    const std::string bad =
        good.substr(0, at + anchor.size()) + line.toStdString() + "\r\n" +
        good.substr(at + anchor.size());

    std::vector<SpaceDiagnostic> diagnostics;
    const SpaceFigure f = SpaceFigure::fromText(bad, &diagnostics);
    QCOMPARE(int(diagnostics.size()), 1);
    QCOMPARE(diagnostics[0].line, lineNumber);
    QCOMPARE(QString::fromStdString(diagnostics[0].text), line);
    QVERIFY(!diagnostics[0].reason.empty());
    // The rest of the figure is read as before.
    const SpaceFigure reference = ex33();
    QCOMPARE(f.objects().size(), reference.objects().size());
    QCOMPARE(snapshot(f), snapshot(reference));
}

void SpaceModelTest::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "90" << true << 90.0;
    QTest::newRow("negative") << "-20" << true << -20.0;
    QTest::newRow("decimal") << "0.00008237836" << true << 0.00008237836;
    QTest::newRow("radians") << "-0.3490658504" << true << -0.3490658504;
    QTest::newRow("comma") << "0,15" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("plus") << "+1" << false << 0.0;
    QTest::newRow("no digits after point") << "1." << false << 0.0;
    QTest::newRow("no digits before point") << ".5" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << " 1" << false << 0.0;
}

void SpaceModelTest::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const auto v = readNumber(text.toStdString());
    QCOMPARE(v.has_value(), valid);
    if (valid)
        QCOMPARE(*v, value);
}

void SpaceModelTest::hull_data()
{
    QTest::addColumn<std::vector<Vec3>>("points");
    QTest::addColumn<QList<int>>("faceSizes"); // sorted
    QTest::addColumn<int>("edges");

    const std::vector<Vec3> cuboid = {{1, 2, 1},  {1, 2, -1},  {1, -1, -1}, {1, -1, 1},
                                      {-1, 2, 1}, {-1, 2, -1}, {-1, -1, -1}, {-1, -1, 1}};
    QTest::newRow("cuboid of the exercise") << cuboid << QList<int>{4, 4, 4, 4, 4, 4} << 12;
    QTest::newRow("tetrahedron")
        << std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 1}}
        << QList<int>{3, 3, 3, 3} << 6;
    QTest::newRow("square pyramid")
        << std::vector<Vec3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {0, 0, 2}}
        << QList<int>{3, 3, 3, 3, 4} << 8;
    QTest::newRow("octahedron")
        << std::vector<Vec3>{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}
        << QList<int>{3, 3, 3, 3, 3, 3, 3, 3} << 12;
    std::vector<Vec3> extra = cuboid;
    extra.push_back({0, 0.5, 0});   // inside
    extra.push_back({1, 0.5, 0});   // inside a face
    extra.push_back({1, 2, 0});     // on an edge
    extra.push_back({1, 2, 1});     // a vertex twice
    QTest::newRow("cuboid with inner points") << extra << QList<int>{4, 4, 4, 4, 4, 4} << 12;
    QTest::newRow("triangular prism, slanted")
        << std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {1, 1, 5}, {5, 1, 5}, {1, 4, 5}}
        << QList<int>{3, 3, 4, 4, 4} << 9;
    QTest::newRow("flat square") << std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}
                                 << QList<int>{} << 0;
    QTest::newRow("three points") << std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}
                                  << QList<int>{} << 0;
}

void SpaceModelTest::hull()
{
    QFETCH(std::vector<Vec3>, points);
    QFETCH(QList<int>, faceSizes);
    QFETCH(int, edges);
    const Hull h = convexHull(points);
    QList<int> sizes;
    for (const HullFace &f : h.faces)
        sizes << int(f.vertices.size());
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, faceSizes);
    QCOMPARE(int(h.edges.size()), edges);
    if (h.faces.empty())
        return;
    for (const HullFace &f : h.faces) {
        QVERIFY(std::abs(norm(f.normal) - 1) < 1e-12);
        // Outward: every point lies on the inner side of the face.
        for (const Vec3 &p : points)
            QVERIFY(dot(f.normal, p) <= f.offset + 1e-9);
        // Corners on the face and counterclockwise seen from outside.
        for (size_t i = 0; i < f.vertices.size(); ++i) {
            const Vec3 a = points[f.vertices[i]];
            const Vec3 b = points[f.vertices[(i + 1) % f.vertices.size()]];
            const Vec3 c = points[f.vertices[(i + 2) % f.vertices.size()]];
            QVERIFY(std::abs(dot(f.normal, a) - f.offset) < 1e-9);
            QVERIFY(dot(cross(b - a, c - b), f.normal) > 0);
        }
    }
    // Every edge between two faces; Euler's relation for a convex solid.
    int corners = 0;
    std::vector<bool> used(points.size(), false);
    for (const HullFace &f : h.faces)
        for (int v : f.vertices)
            if (!used[v]) {
                used[v] = true;
                ++corners;
            }
    for (const HullEdge &e : h.edges)
        QVERIFY(e.faces[0] >= 0 && e.faces[1] >= 0 && e.faces[0] != e.faces[1]);
    QCOMPARE(corners - int(h.edges.size()) + int(h.faces.size()), 2);
}

void SpaceModelTest::zeroViewHasOzVertical()
{
    const Mat3 r = viewRotation({0, 0, 0});
    const Vec3 oz = r * Vec3{0, 0, 1};
    QCOMPARE(oz.x, 0.0);
    QCOMPARE(oz.y, 1.0);
    QCOMPARE(oz.z, 0.0);
    // ox towards the viewer, oy to the right.
    QVERIFY(sameDirection(r * Vec3{1, 0, 0}, {0, 0, 1}, 1e-15));
    QVERIFY(sameDirection(r * Vec3{0, 1, 0}, {1, 0, 0}, 1e-15));
    // Turning about the vertical only keeps oz vertical; positive angles counterclockwise.
    const Mat3 turned = viewRotation({radians(30), 0, 0});
    QVERIFY(sameDirection(turned * Vec3{0, 0, 1}, {0, 1, 0}, 1e-15));
    QVERIFY((turned * Vec3{1, 0, 0}).x > 0); // ox swings to the right seen from above: ccw
    // The order of the rotations: verticale, then horizontale about the screen's X axis.
    const ViewAngles v{radians(-20), radians(20), 0};
    const Vec3 viewer = viewerDirection(v);
    QVERIFY(sameDirection(viewer,
                          {std::cos(radians(20)) * std::cos(radians(20)),
                           std::sin(radians(20)) * std::cos(radians(20)), std::sin(radians(20))},
                          1e-15));
}

void SpaceModelTest::initialViewShowsTheCuboidFromAboveFrontRight()
{
    const SpaceFigure f = ex33();
    const Vec3 viewer = viewerDirection(f.view());
    // Seen from above, from the side of ox and of oy: the top face, the face ABFE and the face
    // BCGF are in view, and the only hidden corner is D, which the figure does not draw.
    QVERIFY(viewer.x > 0 && viewer.y > 0 && viewer.z > 0);
    const Vec3 oz = viewRotation(f.view()) * Vec3{0, 0, 1};
    QVERIFY(std::abs(oz.x) < 1e-12 && oz.y > 0.9);
    for (const char *p : {"A", "B", "C", "E", "F", "G", "H"})
        QVERIFY2(!isHidden(f, pointOf(f, p), viewer), p);
    QVERIFY(isHidden(f, pointOf(f, "D"), viewer));
}

void SpaceModelTest::keysTurnToTheirViews_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("plane");
    QTest::addColumn<QString>("inFront"); // the corner on the viewer's side of the plane
    QTest::newRow("key 1: plane ACG") << 1 << "p1" << "B";
    QTest::newRow("key 2: plane ABC") << 2 << "p2" << "G";
}

void SpaceModelTest::keysTurnToTheirViews()
{
    QFETCH(int, key);
    QFETCH(QString, plane);
    QFETCH(QString, inFront);
    SpaceFigure f = ex33();
    const QList<int> starts = {0, 1, 2}; // from the initial view and after each of the keys
    for (int before : starts) {
        f.setView(f.initialView());
        runKey(f, before);
        const int command = f.commandsForKey(key).front();
        const std::vector<ViewAngles> steps = f.commandSteps(command);
        QCOMPARE(int(steps.size()), 10);
        runKey(f, key);
        const Vec3 n = normalOf(f, plane.toStdString().c_str());
        const Vec3 viewer = viewerDirection(f.view());
        // The plane's normal points at the viewer (one of its two orientations).
        QVERIFY2(norm(cross(viewer, n)) < 1e-9, qPrintable(QStringLiteral("after key %1").arg(before)));
        const Mat3 r = viewRotation(f.view());
        // On the screen the plane's points all have the same depth.
        const SpaceObject &p = *f.object(plane.toStdString());
        const double d0 = (r * f.objects()[p.points[0]].position).z;
        for (int q : p.points)
            QVERIFY(std::abs((r * f.objects()[q].position).z - d0) < 1e-9);
        // The corner on the viewer's side is in front of the plane.
        QVERIFY((r * pointOf(f, inFront.toStdString().c_str())).z > d0);
    }
    // Key 0 goes back to the stored view.
    runKey(f, 0);
    QVERIFY(std::abs(degrees(f.view().vertical) - -20) < 1e-6);
    QVERIFY(std::abs(degrees(f.view().horizontal) - 20) < 1e-6);
    QVERIFY(std::abs(degrees(f.view().frontal)) < 1e-6);
}

void SpaceModelTest::faceOnTurnsTheShorterWay()
{
    SpaceFigure f = ex33();
    runKey(f, 1);
    // Plane ACG is vertical: the view is upright (oz straight up, no tilt, no roll) and comes from
    // B's side, the smaller turn from (-20, 20, 0).
    QVERIFY(std::abs(f.view().horizontal) < 1e-12);
    QVERIFY(std::abs(f.view().frontal) < 1e-12);
    const Vec3 oz = viewRotation(f.view()) * Vec3{0, 0, 1};
    QVERIFY(std::abs(oz.x) < 1e-12 && std::abs(oz.y - 1) < 1e-12);
    QVERIFY(std::abs(degrees(f.view().vertical) - degrees(std::atan2(-2.0, 3.0))) < 1e-9);
    // Each step turns by less than a tenth of the whole turn plus rounding.
    f.setView(f.initialView());
    const auto steps = f.commandSteps(f.commandsForKey(1).front());
    const double whole = turnAngle(f.initialView(), steps.back());
    ViewAngles prev = f.initialView();
    for (const ViewAngles &s : steps) {
        QVERIFY(turnAngle(prev, s) <= whole / 10 * 1.05 + 1e-12);
        prev = s;
    }
    // From the other side, the same key turns to the other orientation of the normal.
    f.setView({radians(160), radians(10), 0});
    runKey(f, 1);
    QVERIFY(dot(viewerDirection(f.view()), normalOf(f, "p1")) < 0 ||
            dot(viewerDirection(f.view()), normalOf(f, "p1")) > 0);
    QVERIFY(dot(viewerDirection(f.view()), Vec3{-3, -2, 0}) > 0); // from D's side now
}

void SpaceModelTest::horizontalPlaneKeepsVerticalAngle()
{
    SpaceFigure f = ex33();
    runKey(f, 2);
    QVERIFY(std::abs(degrees(f.view().horizontal) - 90) < 1e-9); // seen from above
    QVERIFY(std::abs(degrees(f.view().vertical) - -20) < 1e-9);  // no needless spin
    f.setView({radians(40), radians(-30), 0});
    runKey(f, 2);
    QVERIFY(std::abs(degrees(f.view().horizontal) + 90) < 1e-9); // from below: smaller turn
}

void SpaceModelTest::dragKeepsTheViewUpright()
{
    ViewAngles v{0, radians(80), 0};
    v = draggedView(v, 0, 100); // 50 degrees further down: stops at the top view
    QCOMPARE(v.horizontal, kPi / 2);
    v = draggedView(v, 0, -400);
    QCOMPARE(v.horizontal, -kPi / 2);
    v = draggedView({radians(170), 0, 0}, 40, 0); // +20 degrees wraps round
    QVERIFY(std::abs(degrees(v.vertical) - -170) < 1e-9);
}

void SpaceModelTest::appearanceLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("colour");
    QTest::newRow("exercise form") << "Objet dessinable G,particularités:noir" << "G" << true
                                   << int(Colour::Black);
    QTest::newRow("hide") << "Objet dessinable G,particularités:non dessiné" << "G" << false
                          << -1;
    QTest::newRow("blank first, blank after comma")
        << " Objet dessinable B, particularités:non dessiné" << "B" << false << -1;
    QTest::newRow("no blank before bracket")
        << "Objet dessinable[CA], particularités: vert " << "[AC]" << true << int(Colour::Green);
    QTest::newRow("blanks after commas")
        << "Objet dessinable [AG],particularités: bleu, non dessiné" << "[AG]" << false
        << int(Colour::Blue);
    QTest::newRow("hidden point shown") << "Objet dessinable D,particularités:rose" << "D" << true
                                        << int(Colour::Pink);
    QTest::newRow("axis") << "Objet dessinable oz,particularités:non dessiné" << "oz" << false
                          << -1;
}

void SpaceModelTest::appearanceLines()
{
    QFETCH(QString, line);
    QFETCH(QString, object);
    QFETCH(bool, drawn);
    QFETCH(int, colour);
    SpaceFigure f = ex33();
    const Appearance before = f.object(object.toStdString())->appearance;
    const LineOutcome out = f.execute(line.toStdString());
    QCOMPARE(int(out.kind), int(LineOutcome::Kind::Appearance));
    const Appearance &a = f.object(object.toStdString())->appearance;
    QCOMPARE(a.drawn, drawn);
    QCOMPARE(a.colour ? int(*a.colour) : -1, colour == -1 && before.colour ? int(*before.colour)
                                                                           : colour);
    QCOMPARE(int(a.mark), int(before.mark)); // words not listed keep their aspect
}

void SpaceModelTest::hideThenShowB()
{
    SpaceFigure f = ex33();
    f.execute("Objet dessinable B,particularités:non dessiné");
    QVERIFY(!f.object("B")->appearance.drawn);
    const Scene hidden = buildScene(f, Projection(f.view(), 100, 0, 0));
    for (const ScenePoint &p : hidden.points)
        QVERIFY(f.objects()[p.object].name != "B");
    f.execute("Objet dessinable B,particularités:noir");
    QVERIFY(f.object("B")->appearance.drawn);
    QCOMPARE(int(*f.object("B")->appearance.colour), int(Colour::Black));
    QCOMPARE(int(f.object("B")->appearance.mark), int(Mark::Thick));
    const Scene shown = buildScene(f, Projection(f.view(), 100, 0, 0));
    QCOMPARE(int(shown.points.size()), int(hidden.points.size()) + 1);
}

void SpaceModelTest::badRuntimeLinesChangeNothing_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("unknown object") << "Objet dessinable Z,particularités:noir";
    QTest::newRow("unknown word") << "Objet dessinable B,particularités:violet";
    QTest::newRow("one bad word among good") << "Objet dessinable B,particularités:non dessiné,gris";
    QTest::newRow("no comma") << "Objet dessinable B particularités:noir";
    QTest::newRow("no colon") << "Objet dessinable B,particularités noir";
    QTest::newRow("unclosed bracket") << "Objet dessinable[AC,particularités:noir";
    QTest::newRow("view command") << "Objet dessinable Cm0,particularités:noir";
    QTest::newRow("key of two digits") << "Exécuter 1 fois la ou les commandes associées à la touche 12";
    QTest::newRow("zero times") << "Exécuter 0 fois la ou les commandes associées à la touche 1";
    QTest::newRow("no key") << "Exécuter 1 fois la ou les commandes associées à la touche ";
    QTest::newRow("line break") << "Objet dessinable B,particularités:non dessiné\r\nFin de la figure";
    QTest::newRow("figure line") << "Parties cachées en pointillé";
    QTest::newRow("empty") << "";
    QTest::newRow("nonsense") << "Tourner la figure";
    QTest::newRow("point taken") << "A point de coordonnées (0,0,0) dans le repère Rxyz";
    QTest::newRow("figure text's appearance form") << "Dessin de B: noir";
    QTest::newRow("eleven times") << "Exécuter 11 fois la ou les commandes associées à la touche 1";
}

void SpaceModelTest::badRuntimeLinesChangeNothing()
{
    QFETCH(QString, line);
    SpaceFigure f = ex33();
    runKey(f, 1);
    const QString before = snapshot(f);
    const LineOutcome out = f.execute(line.toStdString());
    QCOMPARE(int(out.kind), int(LineOutcome::Kind::Rejected));
    QVERIFY(!out.reason.empty());
    QCOMPARE(snapshot(f), before);
}

void SpaceModelTest::keyCommandLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("times");
    QTest::newRow("key 1") << "Exécuter 1 fois la ou les commandes associées à la touche 1" << 1 << 1;
    QTest::newRow("key 2") << "Exécuter 1 fois la ou les commandes associées à la touche 2" << 2 << 1;
    QTest::newRow("key 0") << "Exécuter 1 fois la ou les commandes associées à la touche 0" << 0 << 1;
    QTest::newRow("twice") << "Exécuter 2 fois la ou les commandes associées à la touche 7" << 7 << 2;
}

void SpaceModelTest::keyCommandLine()
{
    QFETCH(QString, line);
    QFETCH(int, key);
    QFETCH(int, times);
    SpaceFigure f = ex33();
    const LineOutcome out = f.execute(line.toStdString());
    QCOMPARE(int(out.kind), int(LineOutcome::Kind::KeyCommand));
    QCOMPARE(out.key, key);
    QCOMPARE(out.times, times);
}

// One press goes through at most kMaxPressSteps views, whatever the figure asks for; a press that
// asks for no more is every view of its turns in order; a longer one ends on the same view.
void SpaceModelTest::pressStepsAreBounded_data()
{
    QTest::addColumn<int>("commands");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("shown");
    QTest::newRow("the exercise's turn") << 1 << 10 << 1 << 10;
    QTest::newRow("three turns of 7 steps") << 3 << 7 << 1 << 21;
    QTest::newRow("ten times ten steps") << 1 << 10 << 10 << 100;
    QTest::newRow("five turns of 100 steps, ten times") << 5 << 100 << 10 << kMaxPressSteps;
    QTest::newRow("a hundred turns of 100 steps, ten times") << 100 << 100 << 10 << kMaxPressSteps;
}

void SpaceModelTest::pressStepsAreBounded()
{
    QFETCH(int, commands);
    QFETCH(int, steps);
    QFETCH(int, times);
    QFETCH(int, shown);
    std::vector<SpaceDiagnostic> diagnostics;
    const SpaceFigure f = SpaceFigure::fromText(turnsOnKey1(commands, steps), &diagnostics);
    QVERIFY(diagnostics.empty());
    QCOMPARE(int(f.commandsForKey(1).size()), commands);
    // Every view of every turn, one turn after the other.
    SpaceFigure g = f;
    std::vector<ViewAngles> all;
    for (int i = 0; i < times; ++i)
        for (int c : g.commandsForKey(1))
            for (const ViewAngles &v : g.commandSteps(c)) {
                all.push_back(v);
                g.setView(v);
            }
    QCOMPARE(all.size(), std::size_t(commands) * steps * times);

    const std::vector<ViewAngles> press = f.pressSteps(1, times);
    QCOMPARE(int(press.size()), shown);
    const std::vector<long long> which = shownSteps((long long)all.size());
    QCOMPARE(which.size(), press.size());
    QCOMPARE(which.back(), (long long)all.size() - 1);
    for (std::size_t k = 0; k < press.size(); ++k) {
        const ViewAngles &a = press[k], &b = all[std::size_t(which[k])];
        QVERIFY2(a.vertical == b.vertical && a.horizontal == b.horizontal && a.frontal == b.frontal,
                 qPrintable(QString::number(k)));
    }
    if (all.size() <= std::size_t(kMaxPressSteps))
        for (std::size_t k = 0; k < which.size(); ++k)
            QCOMPARE(which[k], (long long)k);
}

void SpaceModelTest::segmentLineAtRunTime()
{
    SpaceFigure f = ex33();
    const size_t count = f.objects().size();
    QCOMPARE(int(f.execute("Segment [BG]").kind), int(LineOutcome::Kind::Definition));
    QCOMPARE(f.objects().size(), count + 1);
    // The same segment again, in either order, adds nothing.
    QCOMPARE(int(f.execute("Segment [GB]").kind), int(LineOutcome::Kind::Definition));
    QCOMPARE(int(f.execute("Segment [AC]").kind), int(LineOutcome::Kind::Definition));
    QCOMPARE(f.objects().size(), count + 1);
    QCOMPARE(int(f.execute("Segment [BZ]").kind), int(LineOutcome::Kind::Rejected));
}

void SpaceModelTest::hiddenEdgesInInitialView()
{
    const SpaceFigure f = ex33();
    const Scene scene = buildScene(f, Projection(f.view(), 144, 480, 540));
    const SpaceObject &cu = *f.object("cu");
    auto nameOf = [&](const Vec3 &p) {
        for (const SpaceObject &o : f.objects())
            if (o.kind == ObjectKind::Point && o.position == p)
                return QString::fromStdString(o.name);
        return QString();
    };
    QStringList hiddenEdges, visibleEdges;
    for (const SceneLine &line : scene.lines) {
        if (line.role != SceneLine::Role::Edge)
            continue;
        QCOMPARE(int(line.pieces.size()), 1); // an edge of a convex solid is seen whole or not
        const HullEdge *edge = nullptr;
        for (const HullEdge &e : cu.hull.edges) {
            const Vec3 a = Projection(f.view(), 144, 480, 540).toScreen(cu.corners[e.a]);
            if (std::abs(a.x - line.a.x) < 1e-9 && std::abs(a.y - line.a.y) < 1e-9) {
                const Vec3 b = Projection(f.view(), 144, 480, 540).toScreen(cu.corners[e.b]);
                if (std::abs(b.x - line.b.x) < 1e-9 && std::abs(b.y - line.b.y) < 1e-9)
                    edge = &e;
            }
        }
        QVERIFY(edge);
        QStringList ends = {nameOf(cu.corners[edge->a]), nameOf(cu.corners[edge->b])};
        ends.sort();
        (line.pieces[0].hidden ? hiddenEdges : visibleEdges) << ends.join(QString());
    }
    hiddenEdges.sort();
    QCOMPARE(hiddenEdges, QStringList({"AD", "CD", "DH"}));
    QCOMPARE(visibleEdges.size(), 9);
    QCOMPARE(int(scene.faces.size()), 3); // the top, ABFE and BCGF

    // [AC] lies on the bottom face and [AG] inside the solid: both hidden from end to end.
    for (const SceneLine &line : scene.lines) {
        if (line.role != SceneLine::Role::Segment)
            continue;
        QCOMPARE(int(line.pieces.size()), 1);
        QVERIFY(line.pieces[0].hidden);
    }
}

void SpaceModelTest::hiddenPartsFaceOnACG()
{
    SpaceFigure f = ex33();
    runKey(f, 1);
    const Vec3 viewer = viewerDirection(f.view());
    // Seen face on from B's side: [AC] lies on the outline (visible), [CG] is an edge of a face in
    // view, [AG] runs inside the solid.
    QVERIFY(hiddenParts(f, pointOf(f, "A"), pointOf(f, "C"), viewer).empty());
    QVERIFY(hiddenParts(f, pointOf(f, "C"), pointOf(f, "G"), viewer).empty());
    const auto ag = hiddenParts(f, pointOf(f, "A"), pointOf(f, "G"), viewer);
    QCOMPARE(int(ag.size()), 1);
    QCOMPARE(ag[0].first, 0.0);
    QCOMPARE(ag[0].second, 1.0);
    // A segment that leaves the solid: hidden only inside it, seen from the front.
    SpaceFigure g = ex33();
    g.setView({0, 0, 0}); // looking along -x: the face x = 1 in front
    const auto parts = hiddenParts(g, {0, 0.5, 0}, {3, 0.5, 0}, viewerDirection(g.view()));
    // It comes straight at the viewer: hidden while inside the solid, up to the face x = 1.
    QCOMPARE(int(parts.size()), 1);
    QCOMPARE(parts[0].first, 0.0);
    QVERIFY(std::abs(parts[0].second - 1.0 / 3) < 1e-6);
    const auto across = hiddenParts(g, {0, -3, 0}, {0, 3, 0}, viewerDirection(g.view()));
    QCOMPARE(int(across.size()), 1);
    QVERIFY(std::abs(across[0].first - 2.0 / 6) < 1e-6);
    QVERIFY(std::abs(across[0].second - 5.0 / 6) < 1e-6);
}

void SpaceModelTest::pointVisibility()
{
    SpaceFigure f = ex33();
    runKey(f, 2); // from above, face on to ABC: the bottom lies under the top face
    const Vec3 viewer = viewerDirection(f.view());
    QVERIFY(!isHidden(f, pointOf(f, "G"), viewer));
    QVERIFY(isHidden(f, {0, 0.5, -1}, viewer)); // a point of the bottom face
    QVERIFY(!isHidden(f, {0, 0.5, 1}, viewer)); // a point of the top face
    QVERIFY(!isHidden(f, {0, 0.5, 1.5}, viewer)); // above the solid
    QVERIFY(isHidden(f, {0, 0.5, 0}, viewer));  // inside
    // A solid that is not opaque hides nothing.
    SpaceFigure g = SpaceFigure::fromText(
        "Figure GE0\r\nA point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
        "B point de coordonnées (1,0,0) dans le repère Rxyz\r\n"
        "C point de coordonnées (0,1,0) dans le repère Rxyz\r\n"
        "D point de coordonnées (0,0,1) dans le repère Rxyz\r\n"
        "t polyèdre convexe de sommets ABCD\r\nFin de la figure",
        nullptr);
    QVERIFY(!isHidden(g, {0.1, 0.1, 0.1}, viewerDirection(g.view())));
}

void SpaceModelTest::forbiddenOptions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("views") << "1" << true;
    QTest::newRow("a view") << "1-1-2" << true;
    QTest::newRow("create") << "2" << false;
    QTest::newRow("under create") << "2-1-1" << false;
    QTest::newRow("3-5") << "3-5" << false;
    QTest::newRow("under 3") << "3-1" << false;
    QTest::newRow("options") << "6-1" << false;
    QTest::newRow("help") << "7" << false;
    QTest::newRow("not a prefix") << "10" << true;
}

void SpaceModelTest::forbiddenOptions()
{
    QFETCH(QString, path);
    QFETCH(bool, allowed);
    QCOMPARE(ex33().isOptionAllowed(path.toStdString()), allowed);
}

// The work of splitting long runs is counted by tests/figure/tst_name_runs and their time is
// measured by bench/space_bounds_bench: here, what the figure answers.
void SpaceModelTest::longNameRunsSplitQuickly()
{
    // With points "A" and "AA", a run of 60 letters A has more splits than can be tried one by
    // one; a letter at its end that names nothing must still be refused at once.
    std::string text = "Figure GE0\r\nA point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
                       "AA point de coordonnées (1,0,0) dans le repère Rxyz\r\n"
                       "s polyèdre convexe de sommets " +
                       std::string(60, 'A') + "Z\r\nFin de la figure";
    std::vector<SpaceDiagnostic> diagnostics;
    SpaceFigure::fromText(text, &diagnostics);
    QCOMPARE(int(diagnostics.size()), 1);
    QCOMPARE(diagnostics[0].line, 4);
}

// The cuboid exercise's text with `line` added after its plane p2; `lineNumber` is that line's number.
static std::string ex33WithLine(const std::string &line, int *lineNumber)
{
    const std::string good = ex33Text();
    const std::string anchor = "p2 plan (ABC)\r\n";
    const size_t at = good.find(anchor);
    if (at == std::string::npos)
        return {};
    *lineNumber = 1;
    for (size_t i = 0; i < at + anchor.size(); ++i)
        *lineNumber += good[i] == '\n';
    return good.substr(0, at + anchor.size()) + line + "\r\n" + good.substr(at + anchor.size());
}

// The line is refused with one diagnostic on it, and the rest of the figure is read as without it.
static void checkRefusedAlone(const std::string &line)
{
    int lineNumber = 0;
    const std::string text = ex33WithLine(line, &lineNumber);
    QVERIFY(!text.empty());
    std::vector<SpaceDiagnostic> diagnostics;
    const SpaceFigure f = SpaceFigure::fromText(text, &diagnostics);
    QCOMPARE(int(diagnostics.size()), 1);
    QCOMPARE(diagnostics[0].line, lineNumber);
    QVERIFY(diagnostics[0].text == line);
    QVERIFY(!diagnostics[0].reason.empty());
    const SpaceFigure reference = ex33();
    QCOMPARE(f.objects().size(), reference.objects().size());
    QCOMPARE(snapshot(f), snapshot(reference));
}

void SpaceModelTest::longVertexRuns_data()
{
    QTest::addColumn<QString>("run");
    QTest::newRow("4000 times one vertex") << QString(4000, 'A');
    QTest::newRow("the eight vertices 500 times") << QString("FBAEGCDH").repeated(500);
    QTest::newRow("an unknown letter at the end") << QString(3999, 'A') + "Z";
    QTest::newRow("an unknown letter at the start") << "Z" + QString(3999, 'A');
    QTest::newRow("one letter past the limit") << QString("FBAEGCDH").repeated(12) + "FBAEG";
}

void SpaceModelTest::longVertexRuns()
{
    QFETCH(QString, run);
    checkRefusedAlone("s polyèdre convexe de sommets " + run.toStdString());
}

void SpaceModelTest::longVertexRunWithManySplits()
{
    // With points A, AA and AAA, a run of 4000 letters A can be split in more ways than can be
    // tried; it is still answered at once, and refused (too many vertices either way).
    const std::string text = "Figure GE0\r\nA point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
                             "AA point de coordonnées (1,0,0) dans le repère Rxyz\r\n"
                             "AAA point de coordonnées (0,1,0) dans le repère Rxyz\r\n"
                             "s polyèdre convexe de sommets " +
                             std::string(4000, 'A') + "\r\nFin de la figure";
    std::vector<SpaceDiagnostic> diagnostics;
    const SpaceFigure f = SpaceFigure::fromText(text, &diagnostics);
    QCOMPARE(int(diagnostics.size()), 1);
    QCOMPARE(diagnostics[0].line, 5);
    QVERIFY(f.find("s") < 0);
    QVERIFY(f.find("A") >= 0 && f.find("AA") >= 0 && f.find("AAA") >= 0);
}

void SpaceModelTest::longNames_data()
{
    QTest::addColumn<QString>("line");
    const QString n65 = "X" + QString(64, 'y');
    QTest::newRow("point") << n65 + " point de coordonnées (0,0,0) dans le repère Rxyz";
    QTest::newRow("plane") << n65 + " plan (ABC)";
    QTest::newRow("solid") << n65 + " polyèdre convexe de sommets FBAEGCDH";
    QTest::newRow("stored view") << n65 + " (touche 5) vue mémorisée";
    QTest::newRow("4000 letters") << "P" + QString(3999, 'p') + " point de coordonnées (0,0,0) dans le repère Rxyz";
    QTest::newRow("segment end") << "Segment [A" + n65 + "]";
}

void SpaceModelTest::longNames()
{
    QFETCH(QString, line);
    checkRefusedAlone(line.toStdString());
}

void SpaceModelTest::longestNameIsTaken()
{
    const std::string name = "X" + std::string(63, 'y');
    int lineNumber = 0;
    std::vector<SpaceDiagnostic> diagnostics;
    const SpaceFigure f = SpaceFigure::fromText(
        ex33WithLine(name + " point de coordonnées (0,0,3) dans le repère Rxyz", &lineNumber), &diagnostics);
    QVERIFY(diagnostics.empty());
    QVERIFY(f.find(name) >= 0);
    QCOMPARE(pointOf(f, name.c_str()).z, 3.0);
    QCOMPARE(f.objects().size(), ex33().objects().size() + 1);
}

void SpaceModelTest::mangledTextsNeverCrash()
{
    // Texts with characters removed, doubled or replaced, and single mangled lines at run time:
    // every one is read or refused, never a crash or a hang.
    const std::string good = ex33Text();
    QRandomGenerator random(33);
    const char alphabet[] = "A[]()-,.:01 \r\nzétouche";
    for (int i = 0; i < 1500; ++i) {
        std::string text = good;
        const int edits = 1 + random.bounded(8);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = random.bounded(quint32(text.size()));
            switch (random.bounded(3)) {
            case 0:
                text.erase(at, 1 + random.bounded(4));
                break;
            case 1:
                text.insert(at, text.substr(at, 1 + random.bounded(6)));
                break;
            default:
                text[at] = alphabet[random.bounded(quint32(sizeof alphabet - 1))];
            }
        }
        std::vector<SpaceDiagnostic> diagnostics;
        SpaceFigure f = SpaceFigure::fromText(text, &diagnostics);
        for (const auto &d : diagnostics)
            QVERIFY(d.line >= 1 && !d.reason.empty());
        // Lines of the mangled text sent at run time.
        size_t start = random.bounded(quint32(text.size()));
        const size_t end = text.find('\n', start);
        f.execute(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        for (int key = 0; key <= 2; ++key)
            for (int c : f.commandsForKey(key))
                QVERIFY(f.commandSteps(c).size() <= 100);
        const Scene scene = buildScene(f, Projection(f.view(), 100, 200, 200));
        for (const SceneLine &l : scene.lines)
            QVERIFY(!l.pieces.empty() && l.pieces.front().t0 == 0 && l.pieces.back().t1 == 1);
    }
}

bool hasReason(const std::vector<SpaceDiagnostic> &diagnostics, const std::string &reason)
{
    return std::any_of(diagnostics.begin(), diagnostics.end(),
                       [&](const SpaceDiagnostic &d) { return d.reason.find(reason) != std::string::npos; });
}

// Past the cap, each object line is refused with its diagnostic, in the text and at run time; the
// objects before it are all there, and lines that add nothing are still taken.
void SpaceModelTest::objectsCappedWithADiagnostic()
{
    std::vector<SpaceDiagnostic> diagnostics;
    SpaceFigure f = SpaceFigure::fromText(space_cases::manyPoints(int(kMaxObjects) + 5), &diagnostics);
    QCOMPARE(f.objects().size(), kMaxObjects + 3); // and the three axes
    QCOMPARE(diagnostics.size(), std::size_t(5));
    const std::string reason = "a figure has at most " + std::to_string(kMaxObjects) + " objects";
    for (const SpaceDiagnostic &d : diagnostics)
        QCOMPARE(d.reason, reason);
    QCOMPARE(diagnostics.front().text.substr(0, 7), std::string("P10000 "));
    const int last = f.find("P" + std::to_string(kMaxObjects - 1));
    QCOMPARE(last, int(kMaxObjects + 2));
    QVERIFY(f.find("P" + std::to_string(kMaxObjects)) < 0);
    const LineOutcome refused = f.execute("Z point de coordonnées (0,0,0) dans le repère Rxyz");
    QCOMPARE(int(refused.kind), int(LineOutcome::Kind::Rejected));
    QCOMPARE(refused.reason, reason);
    QCOMPARE(f.objects().size(), kMaxObjects + 3);
    QCOMPARE(int(f.execute("Objet dessinable P17,particularités:rouge").kind), int(LineOutcome::Kind::Appearance));
}

// Every name is found where it is, a segment in both orders of its ends, on a figure of thousands.
void SpaceModelTest::namesFoundAtScale()
{
    std::vector<SpaceDiagnostic> diagnostics;
    SpaceFigure f = SpaceFigure::fromText(space_cases::manyPoints(3000, true), &diagnostics);
    QVERIFY(diagnostics.empty());
    for (std::size_t i = 0; i < f.objects().size(); ++i)
        QCOMPARE(f.find(f.objects()[i].name), int(i));
    for (int i : {0, 1234, 2998}) {
        const std::string a = "P" + std::to_string(i), b = "P" + std::to_string(i + 1);
        const int segment = f.find("[" + a + b + "]");
        QVERIFY(segment >= 0);
        QCOMPARE(f.find("[" + b + a + "]"), segment);
        QCOMPARE(f.objects()[segment].points, (std::vector<int>{f.find(a), f.find(b)}));
    }
    QCOMPARE(f.find("[P5P7]"), -1);
    QCOMPARE(f.find("P3000"), -1);
    const std::size_t count = f.objects().size();
    QCOMPARE(int(f.execute("Segment [P9P8]").kind), int(LineOutcome::Kind::Definition));
    QCOMPARE(f.objects().size(), count);
    QCOMPARE(int(f.execute("Segment [P9P7]").kind), int(LineOutcome::Kind::Definition));
    QCOMPARE(f.find("[P7P9]"), int(count));
}

// Solids are taken while the pairs of a solid and what it may hide stay within their bound; the next
// is refused with its diagnostic.
void SpaceModelTest::solidsCappedByWhatTheyMayHide()
{
    std::vector<SpaceDiagnostic> diagnostics;
    const SpaceFigure f = SpaceFigure::fromText(space_cases::manyCubes(400, true), &diagnostics);
    std::size_t solids = 0, lines = 3, points = 0;
    for (const SpaceObject &o : f.objects()) {
        solids += o.kind == ObjectKind::Polyhedron;
        lines += o.kind == ObjectKind::Segment ? 1 : o.kind == ObjectKind::Polyhedron ? o.hull.edges.size() : 0;
        points += o.kind == ObjectKind::Point;
    }
    QVERIFY((lines + points) * solids <= kMaxHiddenTests);
    QVERIFY((lines + 12 + points + 8) * (solids + 1) > kMaxHiddenTests);
    QVERIFY(solids > 100);
    QVERIFY(hasReason(diagnostics, "pairs of a solid and a point, segment or edge that it may hide"));
    // The view commands after the cubes are still taken.
    QVERIFY(f.find("Cm1") >= 0);
}

// The scene passes over the solids whose box on the screen misses a line or a point: what it hides
// is what every solid tested in turn hides.
void SpaceModelTest::sceneTestsOnlyTheSolidsThatMayHide()
{
    std::string text = space_cases::manyCubes(60, false, 300);
    std::vector<SpaceDiagnostic> diagnostics;
    SpaceFigure f = SpaceFigure::fromText(text, &diagnostics);
    QVERIFY(diagnostics.empty());
    int hiddenPieces = 0, hiddenPoints = 0;
    for (const ViewAngles &view : {ViewAngles{-0.35, 0.35, 0}, ViewAngles{0.3, 1.2, 0.1}, ViewAngles{2, -0.4, 0},
                                   ViewAngles{0, 0, 0}}) {
        f.setView(view);
        const Projection projection(view, 40, 480, 540);
        const Scene scene = buildScene(f, projection);
        for (const SceneLine &line : scene.lines) {
            if (line.role != SceneLine::Role::Segment)
                continue;
            const SpaceObject &o = f.objects()[line.object];
            const auto expected = hiddenParts(f, f.objects()[o.points[0]].position, f.objects()[o.points[1]].position,
                                              projection.viewer());
            std::vector<std::pair<double, double>> found;
            for (const ScenePiece &p : line.pieces)
                if (p.hidden)
                    found.emplace_back(p.t0, p.t1);
            QCOMPARE(found, expected);
            hiddenPieces += int(found.size());
        }
        for (const ScenePoint &p : scene.points) {
            QCOMPARE(p.hidden, isHidden(f, f.objects()[p.object].position, projection.viewer()));
            hiddenPoints += p.hidden;
        }
    }
    QVERIFY(hiddenPieces > 20);
    QVERIFY(hiddenPoints > 20);
}

void SpaceModelTest::radiusFollowsThePoints()
{
    SpaceFigure f = ex33();
    QCOMPARE(f.radius(), std::sqrt(6.0));
    QCOMPARE(int(f.execute("Z point de coordonnées (3,-4,12) dans le repère Rxyz").kind),
             int(LineOutcome::Kind::Definition));
    QCOMPARE(f.radius(), 13.0);
    QCOMPARE(int(f.execute("Y point de coordonnées (1,1,1) dans le repère Rxyz").kind),
             int(LineOutcome::Kind::Definition));
    QCOMPARE(f.radius(), 13.0);
}

// A box is a solid wherever it stands, as long as it is thicker than a billionth of its size and than
// what a double's step at its coordinates lets one tell apart.
void SpaceModelTest::farBoxes_data()
{
    QTest::addColumn<Vec3>("corner");
    QTest::addColumn<Vec3>("sides");
    QTest::addColumn<bool>("solid");
    QTest::newRow("1 x 1 x 0.5 at 1e5") << Vec3{1e5, 1e5, 1e5} << Vec3{1, 1, 0.5} << true;
    QTest::newRow("30 x 30 x 15 at 999,900") << Vec3{999900, 999900, 999900} << Vec3{30, 30, 15} << true;
    QTest::newRow("0.01 at 1000") << Vec3{1000, 1000, 1000} << Vec3{0.01, 0.01, 0.01} << true;
    QTest::newRow("1e-4 at the origin") << Vec3{0, 0, 0} << Vec3{1e-4, 1e-4, 1e-4} << true;
    QTest::newRow("2 x 1 x 1 at -9e5") << Vec3{-9e5, 7e5, 3e5} << Vec3{2, 1, 1} << true;
    QTest::newRow("1e-6 thin at 999,000") << Vec3{999000, 999000, 999000} << Vec3{1, 1, 1e-6} << true;
    QTest::newRow("flat at 1e5") << Vec3{1e5, 1e5, 1e5} << Vec3{1, 1, 0} << false;
    QTest::newRow("1e-12 thin at the origin") << Vec3{0, 0, 0} << Vec3{1, 1, 1e-12} << false;
    QTest::newRow("2e-9 thin at 999,000, under 64 steps") << Vec3{999000, 999000, 999000} << Vec3{1, 1, 2e-9} << false;
}

void SpaceModelTest::farBoxes()
{
    QFETCH(Vec3, corner);
    QFETCH(Vec3, sides);
    QFETCH(bool, solid);
    const std::string text = "Figure GE0\r\n" +
                             space_cases::box(0, corner.x, corner.y, corner.z, sides.x, sides.y, sides.z, false) +
                             "Fin de la figure\r\n";
    std::vector<SpaceDiagnostic> diagnostics;
    const SpaceFigure f = SpaceFigure::fromText(text, &diagnostics);
    const SpaceObject *box = f.object("s0");
    QCOMPARE(box != nullptr, solid);
    if (!solid) {
        QCOMPARE(diagnostics.size(), std::size_t(1));
        QVERIFY(hasReason(diagnostics, "do not span a solid"));
        return;
    }
    QVERIFY(diagnostics.empty());
    QCOMPARE(box->hull.faces.size(), std::size_t(6));
    QCOMPARE(box->hull.edges.size(), std::size_t(12));
    // Each face holds four corners, on its plane to within the coordinates' rounding.
    const double far = std::max({std::abs(corner.x), std::abs(corner.y), std::abs(corner.z)}) + norm(sides);
    for (const HullFace &face : box->hull.faces) {
        QCOMPARE(face.vertices.size(), std::size_t(4));
        for (const Vec3 &c : box->corners)
            QVERIFY(dot(face.normal, c) - face.offset <= 16 * far * 2.2e-16 + 1e-9 * norm(sides));
        for (int v : face.vertices)
            QVERIFY(std::abs(dot(face.normal, box->corners[v]) - face.offset) <= 16 * far * 2.2e-16 + 1e-9 * norm(sides));
    }
}

// However many lines of a text cannot be taken, when it is read (lines of no form) or built (objects
// past the cap, segments on unknown points), the figure keeps the most recent diagnostics as the
// plane figure does: as many as it keeps for as many lines of its own, in the order of the lines,
// the last one found last (lines of no form are found first, when the text is read) among them.
void SpaceModelTest::diagnosticsKeptAsInThePlane_data()
{
    QTest::addColumn<int>("bad");
    QTest::addColumn<int>("form"); // 0: lines of no form, 1: segments on unknown points, 2: both, 3: past the cap
    QTest::newRow("999 of no form") << 999 << 0;
    QTest::newRow("1000 of no form") << 1000 << 0;
    QTest::newRow("5001 of no form") << 5001 << 0;
    QTest::newRow("5001 segments") << 5001 << 1;
    QTest::newRow("20000, both") << 20000 << 2;
    QTest::newRow("3000 past the cap") << 3000 << 3;
}

void SpaceModelTest::diagnosticsKeptAsInThePlane()
{
    QFETCH(int, bad);
    QFETCH(int, form);
    const int points = form == 3 ? int(kMaxObjects) + bad : 50;
    std::string text = space_cases::manyPoints(points);
    text.erase(text.size() - std::string("Fin de la figure\r\n").size());
    std::string lastBad = "P" + std::to_string(points - 1);
    int lastLine = 2 + points;
    for (int i = 0; form != 3 && i < bad; ++i) {
        const std::string n = std::to_string(i);
        const bool noForm = form == 0 || (form == 2 && i % 2);
        text += (noForm ? "x" + n + " tourne autour de P" + n : "Segment [Q" + n + "P1]") + "\r\n";
        if (!noForm || form == 0) {
            lastBad = noForm ? "x" + n + " tourne autour de P" + n : "Segment [Q" + n + "P1]";
            lastLine = 3 + points + i;
        }
    }
    std::vector<SpaceDiagnostic> diagnostics;
    const SpaceFigure f = SpaceFigure::fromText(text + "Fin de la figure\r\n", &diagnostics);
    QVERIFY(f.find("P49") >= 0);
    // The plane figure, given as many lines that it cannot read.
    std::string planeText = "Figure GP0\r\n";
    for (int i = 0; i < bad; ++i)
        planeText += "x" + std::to_string(i) + " tourne autour de P\r\n";
    const pytha::figure::Figure plane(planeText + "Fin de la figure\r\n");
    QCOMPARE(diagnostics.size(), plane.diagnostics().size());
    QCOMPARE(diagnostics.size(), std::min(std::size_t(bad), diagnostics.size()));
    QVERIFY(diagnostics.size() <= pytha::figure::kMaxDiagnostics);
    QVERIFY(diagnostics.size() >= std::min(std::size_t(bad), pytha::figure::kMaxDiagnostics / 2));
    QVERIFY(std::is_sorted(diagnostics.begin(), diagnostics.end(),
                           [](const SpaceDiagnostic &a, const SpaceDiagnostic &b) { return a.line < b.line; }));
    QCOMPARE(diagnostics.back().text.substr(0, lastBad.size()), lastBad);
    QCOMPARE(diagnostics.back().line, lastLine);
}

QTEST_APPLESS_MAIN(SpaceModelTest)
#include "space_model_test.moc"
