// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the values of the program's figures: lengths the lessons read, the conventions that
// make the figures look as the lessons describe, undefined objects, and the construction "tri".
#include "figure_files.h"
#include "figure_test_helpers.h"

#include <numbers>

using namespace figure_test;

namespace {

// Side of the line (P Q) on which R lies: > 0 on the left.
double side(Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); }

Point centroid(const Polygon &polygon)
{
    Point c;
    for (Point v : polygon.vertices)
        c = {c.x + v.x / polygon.vertices.size(), c.y + v.y / polygon.vertices.size()};
    return c;
}

const Polygon &polygonOf(const Figure &f, const char *name)
{
    return std::get<Polygon>(objectNamed(f, name)->value);
}

double round2(double v) { return std::round(v * 100) / 100; }

} // namespace

class TestFigureValues : public QObject {
    Q_OBJECT
private slots:
    void pyth1Figure4AsLoaded()
    {
        Figure f(readFigureFile("pyth1-4"));
        QVERIFY(f.defineObject("c10 longueur du segment [AB] (unité de longueur Uoxy)"));
        const auto ba = f.objectValue("c10");
        QVERIFY(ba.has_value());
        QVERIFY(near(*ba, 2.5456, 1e-4));
        QCOMPARE(round2(*ba), 2.55);
        QCOMPARE(round2(*ba * *ba), 6.48);
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et (AC)"), kTestHolds);
    }

    void pyth2AsLoaded()
    {
        const Figure f(readFigureFile("pyth2"));
        QVERIFY(near(*f.objectValue("f"), 2.9254302103, 1e-12));
        QCOMPARE(round2(*f.objectValue("f")), 2.93);
        QCOMPARE(round2(*f.objectValue("f") * *f.objectValue("f")), 8.56);
        const double e = *f.objectValue("e"), g = *f.objectValue("g"), ba = *f.objectValue("f");
        QVERIFY(near(e * e, ba * ba + g * g, 1e-12));
    }

    // The squares on the sides stand outside the triangle ABC: each square's centre lies on the
    // other side of its triangle side than the opposite vertex.
    void squaresOutsideTheTriangle_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("pyth2") << "pyth2";
        QTest::newRow("pyth3") << "pyth3";
    }
    void squaresOutsideTheTriangle()
    {
        QFETCH(QString, form);
        Figure f(readFigureFile(form.toStdString()));
        for (int pass = 0; pass < 2; ++pass) {
            const Point a = pointOf(f, "A"), b = pointOf(f, "B"), c = pointOf(f, "C");
            QVERIFY(side(a, b, c) * side(a, b, centroid(polygonOf(f, "c2"))) < 0); // ABIJ on [AB]
            QVERIFY(side(a, c, b) * side(a, c, centroid(polygonOf(f, "c"))) < 0);  // CDEA on [AC]
            const Point k = pointOf(f, "K"), fPoint = pointOf(f, "F");
            QVERIFY(side(b, c, a) * side(b, c, k) < 0);                            // BCFK on [BC]
            QVERIFY(side(b, c, a) * side(b, c, fPoint) < 0);
            QVERIFY(near(dist(b, k), dist(b, c)) && near(dist(c, fPoint), dist(b, c)));
            // Still outside after the pupil drags the triangle round (C kept on its side of (AB)).
            if (pass == 1)
                break;
            QVERIFY(f.moveFreePoint(f.find("B"), {-3, 2}).moved);
            QVERIFY(f.moveFreePoint(f.find("C"), {-3, -3}).moved);
            QVERIFY(f.moveFreePoint(f.find("A"), {0.5, 0}).moved);
        }
    }

    // pyth3's three animations: T10 runs from A to B, t' turns from CDB to CAF, T30 runs from A to H.
    void pyth3Animations()
    {
        Figure f(readFigureFile("pyth3"));
        QVERIFY(f.setFreeReal(0, "k1"));
        QVERIFY(near(pointOf(f, "T10"), pointOf(f, "A")));
        QVERIFY(f.setFreeReal(1, "k1"));
        QVERIFY(near(pointOf(f, "T10"), pointOf(f, "B")));
        const Polygon &t10 = polygonOf(f, "t10");
        QVERIFY(near(t10.vertices[0], pointOf(f, "C")) && near(t10.vertices[1], pointOf(f, "D")));

        QVERIFY(f.setFreeReal(0, "a"));
        QVERIFY(near(pointOf(f, "A'"), pointOf(f, "D")));
        QVERIFY(near(pointOf(f, "F'"), pointOf(f, "B")));
        double area0 = 0, area90 = 0;
        {
            const Polygon &t = polygonOf(f, "t'");
            area0 = std::fabs(side(t.vertices[0], t.vertices[1], t.vertices[2]));
        }
        QVERIFY(f.setFreeReal(90, "a"));
        QVERIFY(near(pointOf(f, "A'"), pointOf(f, "A")));
        QVERIFY(near(pointOf(f, "F'"), pointOf(f, "F")));
        {
            const Polygon &t = polygonOf(f, "t'");
            area90 = std::fabs(side(t.vertices[0], t.vertices[1], t.vertices[2]));
        }
        QVERIFY(near(area0, area90, 1e-9));
        // The arcs of the turn go counterclockwise from D to A' over a quarter turn.
        const Arc &ca = std::get<Arc>(objectNamed(f, "ca")->value);
        QVERIFY(near(ca.sweep, std::numbers::pi / 2, 1e-9));

        QVERIFY(f.setFreeReal(0, "k3"));
        QVERIFY(near(pointOf(f, "T30"), pointOf(f, "A")));
        QVERIFY(f.setFreeReal(1, "k3"));
        QVERIFY(near(pointOf(f, "T30"), pointOf(f, "H")));
        // The program's moves are not the pupil's.
        QCOMPARE(f.movedObjectName(), std::string());
        QVERIFY(!f.setFreeReal(1, "A"));
        QVERIFY(!f.setFreeReal(std::nan(""), "k1"));
        QVERIFY(near(pointOf(f, "T10"), pointOf(f, "B")));
    }

    void triOfEx34()
    {
        Figure f(readFigureFile("ex34"));
        const std::size_t before = f.objects().size();
        f.executeCommand("t1 tri longueurs 3 et 4 et 5");
        QVERIFY(f.diagnostics().empty());
        const Polygon &t1 = polygonOf(f, "t1");
        QCOMPARE(t1.vertices.size(), std::size_t(3));
        const Point a = t1.vertices[0], b = t1.vertices[1], c = t1.vertices[2];
        QVERIFY(near(dist(b, c), 3, 1e-12));
        QVERIFY(near(dist(c, a), 4, 1e-12));
        QVERIFY(near(dist(a, b), 5, 1e-12));
        QVERIFY(near(a, Point{0, 0}, 0));
        QVERIFY(near((a.x - c.x) * (b.x - c.x) + (a.y - c.y) * (b.y - c.y), 0, 1e-12));
        const std::size_t after = f.objects().size();
        QVERIFY(after > before);
        f.executeCommand("t1 tri longueurs 3 et 4 et 5");
        f.executeCommand("t1 tri longueurs 3 et 4 et 5");
        QCOMPARE(f.objects().size(), after);
        int polygons = 0;
        for (const Object &o : f.objects())
            polygons += o.kind == Kind::Polygon;
        QCOMPARE(polygons, 1);
        // The inner objects are not objects of the pupil's world.
        QCOMPARE(f.runTest("Teste existence d'un objet A"), kTestNoObject);
        QCOMPARE(f.find("A"), -1);
        QVERIFY(objectNamed(f, "t1")->construction == "tri");
    }

    // The twelve triangles of ex34 lie inside the view of its design size (3732 x 2532 twips).
    void twelveTrianglesInView_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        const double rows[12][3] = {{7.4, 5.2, 5},   {8.7, 6, 6.3}, {6.5, 7.2, 9.7}, {3.1, 3.9, 5},
                                    {8.6, 5.9, 6.4}, {7.4, 8.5, 4.2}, {7.5, 8.5, 4}, {7.3, 5.5, 4.8},
                                    {6, 6.8, 3.2},   {6.6, 7, 9.7},   {3, 4, 5},     {5.8, 6.8, 3.5}};
        for (const auto &r : rows) {
            const QString line = QString("t1 tri longueurs %1 et %2 et %3").arg(r[0]).arg(r[1]).arg(r[2]);
            QTest::newRow(qPrintable(line)) << line << r[0] << r[1] << r[2];
        }
    }
    void twelveTrianglesInView()
    {
        QFETCH(QString, line);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        Figure f(readFigureFile("ex34"));
        f.executeCommand("t1 tri longueurs 1 et 1 et 1"); // an earlier triangle is replaced
        f.executeCommand(line.toStdString());
        QVERIFY(f.diagnostics().empty());
        const Polygon &t = polygonOf(f, "t1");
        QVERIFY(near(dist(t.vertices[1], t.vertices[2]), a, 1e-12));
        QVERIFY(near(dist(t.vertices[2], t.vertices[0]), b, 1e-12));
        QVERIFY(near(dist(t.vertices[0], t.vertices[1]), c, 1e-12));
        // Across Xmin..Xmax and under Ymax; the component is at least as tall as it is wide once
        // laid out, so the view reaches down to Ymax - (Xmax - Xmin) at least.
        for (Point v : t.vertices)
            QVERIFY(v.x >= -3 && v.x <= 13 && v.y <= 9 && v.y >= 9 - 16);
    }

    // rpyt1 as loaded: nine flat segments of lengths 3, 4, 5, 5, 12, 13, 9, 12, 15, kept by any move.
    void rpyt1Segments()
    {
        Figure f(readFigureFile("rpyt1"));
        const std::pair<const char *, double> segments[] = {{"[AB]", 3}, {"[CD]", 4},  {"[EF]", 5},
                                                            {"[OP]", 5}, {"[GH]", 12}, {"[IJ]", 13},
                                                            {"[KL]", 9}, {"[QR]", 12}, {"[MN]", 15}};
        auto check = [&](bool flat) {
            for (const auto &[name, length] : segments) {
                const Segment &s = std::get<Segment>(objectNamed(f, name)->value);
                QVERIFY2(near(dist(s.a, s.b), length, 1e-9), name);
                if (flat)
                    QVERIFY2(std::fabs(s.b.y - s.a.y) < 0.01 * length && s.b.x > s.a.x, name);
            }
        };
        check(true);
        const std::pair<const char *, Point> moves[] = {{"A", {3.4, -2.6}}, {"B", {0, 0}},   {"E", {1.25, 7.5}},
                                                        {"F", {-9, -9}},    {"J", {5, 5}},   {"N", {-1, 3}},
                                                        {"K", {2.5, 2.5}},  {"R", {12, 1}},  {"M", {0.1, 0.2}}};
        for (const auto &[name, target] : moves) {
            QVERIFY(f.moveFreePoint(f.find(name), target).moved);
            check(false);
        }
        // Whole-coordinate points took whole coordinates.
        QCOMPARE(pointOf(f, "A").x, 3.0);
        QCOMPARE(pointOf(f, "A").y, -3.0);
        QCOMPARE(pointOf(f, "K").x, 2.0); // 2.5 rounds to the even neighbour
        QVERIFY(near(pointOf(f, "E"), Point{1.25, 7.5}, 0));
    }

    // "point d'intersection 1 des cercles c2 et c3" lies on the left of the vector from the centre
    // of c2 to the centre of c3; 2 on its right.
    void circleIntersectionRule()
    {
        const Figure f(readFigureFile("ex31"));
        const Point a = pointOf(f, "A"), b = pointOf(f, "B"), c = pointOf(f, "C"), c2 = pointOf(f, "C'");
        QVERIFY(side(b, a, c) > 0);
        QVERIFY(side(b, a, c2) < 0);
        QVERIFY(near(dist(b, c), 3.9) && near(dist(a, c), 8.9) && near(dist(a, b), 8));
    }

    // Conventions of the parameters: a point on a circle at centre + r (cos t, sin t); on a line at
    // its point + t x its unit direction; perpendicular turned by +90 degrees.
    void parameterConventions()
    {
        Figure f(readFigureFile("pyth2"));
        const Point a = pointOf(f, "A"), c = pointOf(f, "C");
        QVERIFY(near(c, Point{a.x, a.y + 1.9120458891}, 1e-12));
        Figure r(readFigureFile("rpyt1"));
        const Point e = pointOf(r, "E"), fp = pointOf(r, "F");
        QVERIFY(near(fp, Point{e.x + 5, e.y}, 1e-12));
        const Point aa = pointOf(r, "A"), bb = pointOf(r, "B");
        QVERIFY(near(bb, Point{aa.x + 3 * std::cos(-0.00418765501), aa.y + 3 * std::sin(-0.00418765501)}, 1e-12));
    }

    // A point that cannot be computed is undefined, and so is everything built on it; it comes back
    // when its parents meet again.
    void undefinedPropagates()
    {
        Figure f(readFigureFile("ex31"));
        QVERIFY(f.defineObject("l longueur du segment [BC] (unité de longueur Uoxy)"));
        QVERIFY(f.objectValue("l").has_value());
        // Circles c2 (B, 3.9) and c3 (A, 8.9) with AB = 8 meet; make c2 large by redefining it.
        QVERIFY(f.defineObject("c2 cercle de centre B et de rayon 30 (unité Uoxy)"));
        QVERIFY(!isDefined(objectNamed(f, "C")->value));
        QVERIFY(!isDefined(objectNamed(f, "t")->value));
        QVERIFY(!f.objectValue("l").has_value());
        QCOMPARE(f.runTest("Teste existence d'un objet C de genre point"), kTestHolds);
        QCOMPARE(f.runTest("Teste égalité de l et 3.9"), kTestFalse);
        QVERIFY(f.defineObject("c2 cercle de centre B et de rayon 3.9 (unité Uoxy)"));
        QVERIFY(near(*f.objectValue("l"), 3.9));
        QVERIFY(isDefined(objectNamed(f, "t")->value));
        QVERIFY(inDependencyOrder(f));
    }

    void lineCircleIntersectionRule()
    {
        Figure f;
        QVERIFY(f.definePupilObject("A point de coordonnées (0,0) dans le repère Roxy") >= 0);
        QVERIFY(f.definePupilObject("B point de coordonnées (1,0) dans le repère Roxy") >= 0);
        QVERIFY(f.definePupilObject("c1 cercle de centre A et de rayon 2 (unité Uoxy)") >= 0);
        QVERIFY(f.definePupilObject("P point d'intersection 1 de la droite (AB) et du cercle c1") >= 0);
        QVERIFY(f.definePupilObject("Q point d'intersection 2 de la droite (AB) et du cercle c1") >= 0);
        QVERIFY(f.definePupilObject("R point d'intersection 1 de la droite (BA) et du cercle c1") >= 0);
        QVERIFY(near(pointOf(f, "P"), Point{-2, 0}, 1e-15));
        QVERIFY(near(pointOf(f, "Q"), Point{2, 0}, 1e-15));
        QVERIFY(near(pointOf(f, "R"), Point{2, 0}, 1e-15));
    }
};

QTEST_APPLESS_MAIN(TestFigureValues)
#include "tst_figure_values.moc"
