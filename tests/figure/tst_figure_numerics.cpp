// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the engine's numbers far from the origin: the tests of the lessons stay exact for exact
// constructions and still see a point dropped slightly off, the intersection of two circles is as
// good in either order, and a point is never refused the place where it stands.
#include "figure/constructions.h"
#include "figure_test_helpers.h"

#include <numbers>
#include <random>
#include <sstream>

using namespace figure_test;

namespace {

std::string number(double v)
{
    std::ostringstream out;
    out.precision(17);
    out << std::fixed << v;
    std::string s = out.str();
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// ex11's points at (k + 1, k) and, near, (k - 3, k) or, far, (-3, 0).
std::string ex11At(double k, bool near)
{
    const double bx = near ? k - 3 : -3, by = near ? k : 0;
    return "Figure GP0\r\nA point de coordonnées (" + number(k + 1) + "," + number(k) +
           ") dans le repère Roxy\r\nB point de coordonnées (" + number(bx) + "," + number(by) +
           ") dans le repère Roxy\r\nSegment [AB]\r\nFin de la figure\r\n";
}

double ulp(double v) { return std::nextafter(std::fabs(v), INFINITY) - std::fabs(v); }

} // namespace

class TestFigureNumerics : public QObject {
    Q_OBJECT
private slots:
    void testsScaleWithTheCoordinates_data()
    {
        QTest::addColumn<double>("k");
        QTest::addColumn<bool>("nearB");
        QTest::addColumn<double>("off"); // how far the dropped point is off
        for (double k : {0.0, 1e4, 1e7, 1e8, 1e9})
            for (bool nearB : {false, true})
                QTest::newRow(qPrintable(QString("%1 %2").arg(k).arg(nearB ? "B near" : "B far")))
                    << k << nearB << (k >= 1e9 ? 1e-5 : 1e-6);
    }
    // The exact construction of ex11 (perpendicular at A, circle of centre A and radius 3, their
    // common point) holds both tests; a point dropped `off` from it, across (AC) or along it, does not.
    void testsScaleWithTheCoordinates()
    {
        QFETCH(double, k);
        QFETCH(bool, nearB);
        QFETCH(double, off);
        Figure f(ex11At(k, nearB));
        QVERIFY(f.diagnostics().empty());
        QVERIFY(f.definePupilObject("d1 droite perpendiculaire à (AB) passant par A") >= 0);
        QVERIFY(f.definePupilObject("c1 cercle de centre A et de rayon 3 (unité Uoxy)") >= 0);
        QVERIFY(f.definePupilObject("C point d'intersection 1 de la droite d1 et du cercle c1") >= 0);
        QVERIFY(f.defineObject("b10 longueur du segment [CA] (unité de longueur Uoxy)"));
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et (AC)"), kTestHolds);
        QCOMPARE(f.runTest("Teste orthogonalité des droites [AB] et d1"), kTestHolds);
        QCOMPARE(f.runTest("Teste égalité de b10 et 3"), kTestHolds);

        const Point a = pointOf(f, "A"), c = pointOf(f, "C");
        const Point along{(c.x - a.x) / 3, (c.y - a.y) / 3}, across{-along.y, along.x};
        const int d = f.definePupilObject("D point libre");
        QVERIFY(d >= 0);
        QVERIFY(f.defineObject("b11 longueur du segment [DA] (unité de longueur Uoxy)"));
        // Off across (AC): not perpendicular, the same length.
        QVERIFY(f.setStartParameters(d, c.x + off * across.x, c.y + off * across.y));
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et (AD)"), kTestFalse);
        QCOMPARE(f.runTest("Teste égalité de b11 et 3"), kTestHolds);
        // Off along (AC): perpendicular, not the length.
        QVERIFY(f.setStartParameters(d, c.x + off * along.x, c.y + off * along.y));
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et (AD)"), kTestHolds);
        QCOMPARE(f.runTest("Teste égalité de b11 et 3"), kTestFalse);
        QCOMPARE(f.runTest("Teste égalité de b11 et b10"), kTestFalse);
    }

    // An arc whose ends point straight left from the centre starts at pi, whether the ordinate came
    // out as +0, -0 or a rounding below zero (systems round the points before it differently); an arc
    // from a point to itself sweeps nothing, one just below the left direction sweeps a little.
    void arcLeftOfItsCentreStartsAtPi_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("endY");
        QTest::addColumn<double>("sweep");
        QTest::newRow("+0 to itself") << 0.0 << 0.0 << 0.0;
        QTest::newRow("-0 to itself") << -0.0 << -0.0 << 0.0;
        QTest::newRow("-0 to +0") << -0.0 << 0.0 << 0.0;
        QTest::newRow("rounded below to itself") << -1e-17 << -1e-17 << 0.0;
        QTest::newRow("to just below") << 0.0 << -0.01 << std::atan2(-0.01, -1.9) + std::numbers::pi;
    }
    void arcLeftOfItsCentreStartsAtPi()
    {
        QFETCH(double, y);
        QFETCH(double, endY);
        QFETCH(double, sweep);
        const auto arc = arcOnCircle({-1.9, y}, {-1.9, endY}, {0, 0});
        QVERIFY(arc.has_value());
        QCOMPARE(arc->start, std::numbers::pi);
        QVERIFY2(std::fabs(arc->sweep - sweep) <= 1e-15, qPrintable(QString::number(arc->sweep, 'g', 17)));
    }

    void circleIntersectionEitherOrder_data()
    {
        QTest::addColumn<double>("r");
        for (double r : {2.0, 10.0, 1e4, 1e6, 1e8, 1e9})
            QTest::newRow(qPrintable(QString::number(r))) << r;
    }
    // The circle of diameter [AB], B = (2R, 0), and the circle of centre A = (0, 0) and radius 3 meet
    // at (4.5 / R, +-sqrt(9 - 20.25 / R^2)), in either order within 4 units in the last place of 2R.
    void circleIntersectionEitherOrder()
    {
        QFETCH(double, r);
        Figure f("Figure GP0\r\nA point de coordonnées (0,0) dans le repère Roxy\r\nB point de coordonnées (" +
                 number(2 * r) +
                 ",0) dans le repère Roxy\r\nc1 cercle de diamètre [AB]\r\nc2 cercle de centre A et de rayon 3 "
                 "(unité Uoxy)\r\nP point d'intersection 1 des cercles c1 et c2\r\nQ point d'intersection 2 des "
                 "cercles c2 et c1\r\nFin de la figure\r\n");
        QVERIFY(f.diagnostics().empty());
        const Point exact{4.5 / r, -std::sqrt(9 - 20.25 / (r * r))}; // on the left of (R, 0) -> (0, 0)
        const double tolerance = 4 * ulp(2 * r);
        for (const char *name : {"P", "Q"}) {
            const Point p = pointOf(f, name);
            QVERIFY2(std::fabs(p.x - exact.x) <= tolerance && std::fabs(p.y - exact.y) <= tolerance,
                     qPrintable(QString("%1 (%2, %3)").arg(name).arg(p.x, 0, 'g', 17).arg(p.y, 0, 'g', 17)));
        }
    }

    // Random pairs of circles that meet, at every scale: either order gives the same points (1 of
    // (a, b) is 2 of (b, a)) within 4 units in the last place of the largest coordinate involved,
    // both within that of a computation in long double.
    void circleIntersectionRandomPairs()
    {
        std::mt19937_64 random(16);
        std::uniform_real_distribution<double> unit(-1, 1);
        int checked = 0;
        for (int i = 0; i < 4000; ++i) {
            const double scale = std::pow(10.0, (i % 10));
            const Circle a{{scale * unit(random), scale * unit(random)}, scale * (1.01 + unit(random))};
            const Circle b{{a.centre.x + scale * unit(random), a.centre.y + scale * unit(random)},
                           scale * (1.01 + unit(random)) * (i % 3 == 0 ? 1e-3 : 1)};
            const auto p = circleIntersection(a, b, 1), q = circleIntersection(b, a, 2);
            QCOMPARE(p.has_value(), q.has_value());
            if (!p)
                continue;
            // Reference: the same geometry in long double.
            using L = long double;
            const L dx = L(b.centre.x) - a.centre.x, dy = L(b.centre.y) - a.centre.y;
            const L d = std::sqrt(dx * dx + dy * dy);
            const L along = (d * d + L(a.radius) * a.radius - L(b.radius) * b.radius) / (2 * d);
            const L h2 = L(a.radius) * a.radius - along * along;
            if (h2 <= 0)
                continue; // touching: the common point is ill-conditioned anyway
            const L h = std::sqrt(h2);
            const L x = a.centre.x + along * dx / d - h * dy / d, y = a.centre.y + along * dy / d + h * dx / d;
            const double largest = std::fmax(std::fmax(std::fabs(a.centre.x), std::fabs(a.centre.y)) + a.radius,
                                             std::fmax(std::fabs(b.centre.x), std::fabs(b.centre.y)) + b.radius);
            // A common point at a grazing angle is ill-conditioned: its error grows as 1 / sin(angle).
            const L sine = h / std::fmin(L(a.radius), L(b.radius));
            if (sine < 0.1L)
                continue;
            const double tolerance = 4 * ulp(largest);
            for (const Point &r : {*p, *q})
                QVERIFY2(std::fabs(L(r.x) - x) <= tolerance && std::fabs(L(r.y) - y) <= tolerance,
                         qPrintable(QString("pair %1: off by %2, %3 ulp")
                                        .arg(i)
                                        .arg(double(std::fabs(L(r.x) - x) / ulp(largest)))
                                        .arg(double(std::fabs(L(r.y) - y) / ulp(largest)))));
            ++checked;
        }
        QVERIFY(checked > 1000);
    }

    // A million seeded pairs of every scale from 1 to 1e9 (circles of all sizes, lines through two
    // points near the circle): each common point within the bound that limits.h states for its
    // crossing angle, against the same geometry in long double; two circles give the same point in
    // either order, (AB) and (BA) within twice the bound.
    void intersectionsWithinTheirStatedBound()
    {
        using L = long double;
        std::mt19937_64 random(2025);
        std::uniform_real_distribution<double> unit(-1, 1);
        long circles = 0, lines = 0, grazing = 0;
        double worstCircles = 0, worstLines = 0; // error / bound
        QString failures; // the first few, reported at the end (a check per pair would cost more than the pair)
        long failed = 0;
        auto fail = [&](const QString &what) {
            if (++failed <= 5)
                failures += what + "; ";
        };
        for (int i = 0; i < 1000000; ++i) {
            const double scale = std::pow(10.0, (i % 10));
            const Circle a{{scale * unit(random), scale * unit(random)}, scale * (1.01 + unit(random))};
            const Circle b{{a.centre.x + scale * unit(random), a.centre.y + scale * unit(random)},
                           scale * (1.01 + unit(random)) * (i % 3 == 0 ? 1e-3 : 1)};
            const Point A{a.centre.x + scale * unit(random), a.centre.y + scale * unit(random)};
            const Point B{a.centre.x + scale * unit(random), a.centre.y + scale * unit(random)};
            auto largestOf = [](std::initializer_list<double> values) {
                double m = 0;
                for (double v : values)
                    m = std::fmax(m, std::fabs(v));
                return m;
            };
            const auto p = circleIntersection(a, b, 1), q = circleIntersection(b, a, 2);
            if (p.has_value() != q.has_value() || (p && (p->x != q->x || p->y != q->y)))
                fail(QString("circles %1: not the same in the other order").arg(i));
            if (p && q) {
                const L dx = L(b.centre.x) - a.centre.x, dy = L(b.centre.y) - a.centre.y;
                const L d = std::sqrt(dx * dx + dy * dy);
                const L along = (d * d + L(a.radius) * a.radius - L(b.radius) * b.radius) / (2 * d);
                const L h2 = L(a.radius) * a.radius - along * along;
                const double sine = h2 > 0 ? double(d * std::sqrt(h2) / (L(a.radius) * b.radius)) : 0;
                if (sine >= 1e-3) {
                    const L h = std::sqrt(h2);
                    const L x = a.centre.x + along * dx / d - h * dy / d, y = a.centre.y + along * dy / d + h * dx / d;
                    const double largest = std::fmax(largestOf({a.centre.x, a.centre.y}) + a.radius,
                                                     largestOf({b.centre.x, b.centre.y}) + b.radius);
                    const double off = double(std::fmax(std::fabs(L(p->x) - x), std::fabs(L(p->y) - y))) / ulp(largest);
                    if (!(off <= circlesCrossingUlps(sine)))
                        fail(QString("circles %1: %2 ulp at sine %3").arg(i).arg(off).arg(sine));
                    worstCircles = std::fmax(worstCircles, off / circlesCrossingUlps(sine));
                    ++circles;
                    grazing += sine < 0.2;
                }
            }
            const auto ab = lineThroughPoints(A, B), ba = lineThroughPoints(B, A);
            if (!ab || !ba)
                continue;
            const auto r1 = lineCircleIntersection(*ab, a, 1), r2 = lineCircleIntersection(*ba, a, 2);
            if (r1.has_value() != r2.has_value())
                fail(QString("line %1: met in one order only").arg(i));
            if (!r1 || !r2)
                continue;
            L ux = L(B.x) - A.x, uy = L(B.y) - A.y;
            const L length = std::sqrt(ux * ux + uy * uy);
            ux /= length;
            uy /= length;
            const L t = (L(a.centre.x) - A.x) * ux + (L(a.centre.y) - A.y) * uy;
            const L fx = A.x + t * ux, fy = A.y + t * uy;
            const L s2 = (fx - a.centre.x) * (fx - a.centre.x) + (fy - a.centre.y) * (fy - a.centre.y);
            const L half2 = L(a.radius) * a.radius - s2;
            const double sine = half2 > 0 ? double(std::sqrt(half2) / a.radius) : 0;
            if (sine < 1e-3)
                continue;
            const L half = std::sqrt(half2);
            const L x = fx - half * ux, y = fy - half * uy;
            const double largest = std::fmax(largestOf({a.centre.x, a.centre.y}) + a.radius, largestOf({A.x, A.y, B.x, B.y}));
            const double bound = lineCircleCrossingUlps(sine);
            for (const Point &r : {*r1, *r2}) {
                const double off = double(std::fmax(std::fabs(L(r.x) - x), std::fabs(L(r.y) - y))) / ulp(largest);
                if (!(off <= bound))
                    fail(QString("line %1: %2 ulp at sine %3").arg(i).arg(off).arg(sine));
                worstLines = std::fmax(worstLines, off / bound);
            }
            if (!(std::fmax(std::fabs(r1->x - r2->x), std::fabs(r1->y - r2->y)) <= 2 * bound * ulp(largest)))
                fail(QString("line %1: (AB) and (BA) apart").arg(i));
            ++lines;
        }
        QVERIFY2(failed == 0, qPrintable(QString::number(failed) + " failed: " + failures));
        // The sample crosses at every angle, and the bounds are not slack everywhere.
        QVERIFY(circles > 300000 && lines > 700000 && grazing > 15000);
        QVERIFY(worstCircles > 0.5 && worstLines > 0.5);
    }

    void draggedWhereItStands_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("canMove");
        QTest::newRow("free point at 2e9") << "P point libre\r\nObjet libre P, paramètres: 2000000000, 5" << true;
        QTest::newRow("free point at -1e12") << "P point libre\r\nObjet libre P, paramètres: 7, -1000000000000" << true;
        QTest::newRow("on a line at 3e9") << "F point de coordonnées (3000000000,0) dans le repère Roxy\r\n"
                                             "G point de coordonnées (3000000000,1) dans le repère Roxy\r\n"
                                             "d droite passant par F et G\r\nP point libre sur la droite d\r\n"
                                             "Objet libre P, paramètre: 2"
                                          << true;
        QTest::newRow("on a circle far away") << "F point de coordonnées (5000000000,0) dans le repère Roxy\r\n"
                                                 "c cercle de centre F et de rayon 2 (unité Uoxy)\r\n"
                                                 "P point libre sur le cercle c\r\nObjet libre P, paramètre: 1"
                                              << true;
        QTest::newRow("on a circle of radius 0") << "F point de coordonnées (1,2) dans le repère Roxy\r\n"
                                                    "c cercle de centre F et de rayon 0 (unité Uoxy)\r\n"
                                                    "P point libre sur le cercle c\r\nObjet libre P, paramètre: 1"
                                                 << false;
        QTest::newRow("on a segment of one point") << "F point de coordonnées (1,2) dans le repère Roxy\r\n"
                                                      "G point de coordonnées (1,2) dans le repère Roxy\r\n"
                                                      "P point libre sur le segment [FG]"
                                                   << false;
    }
    // A point can always be dragged, or stuck, where it stands, and back there after a move.
    void draggedWhereItStands()
    {
        QFETCH(QString, lines);
        QFETCH(bool, canMove);
        Figure f(("Figure GP0\r\n" + lines + "\r\nFin de la figure\r\n").toStdString());
        QVERIFY(f.diagnostics().empty());
        const int p = f.find("P");
        const Point here = pointOf(f, "P");
        QVERIFY(f.defineObject("Q point de coordonnées (" + number(here.x) + "," + number(here.y) +
                               ") dans le repère Roxy"));
        f.executeCommand("Le point P doit coller au point Q");
        QVERIFY2(f.diagnostics().empty(), f.diagnostics().empty() ? "" : f.diagnostics().back().reason.c_str());
        QVERIFY(near(pointOf(f, "P"), here, 4 * ulp(std::fmax(std::fabs(here.x), std::fabs(here.y)))));
        f.moveFreePoint(p, here);
        QVERIFY(near(pointOf(f, "P"), here, 4 * ulp(std::fmax(std::fabs(here.x), std::fabs(here.y)))));
        if (!canMove)
            return;
        QVERIFY(f.moveFreePoint(p, {here.x + 0.5, here.y + 0.25}).moved); // even farther out
        QVERIFY(!near(pointOf(f, "P"), here, 0.1));
        QVERIFY(f.moveFreePoint(p, here).moved);
        QVERIFY(near(pointOf(f, "P"), here, 4 * ulp(std::fmax(std::fabs(here.x), std::fabs(here.y)))));
    }
};

QTEST_APPLESS_MAIN(TestFigureNumerics)
#include "tst_figure_numerics.moc"
