// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the engine's bounded work: what it answers to texts and lines that ask for much (nested
// construction blocks up to the cap on the objects of uses, many lines that cannot be taken, many
// redefinitions that move an object). Their time is checked by bench/figure_bounds_bench, not here.
#include "bounded_cases.h"
#include "figure_test_helpers.h"

using namespace figure_test;

namespace {

bool hasDiagnostic(const Figure &f, const std::string &text, const std::string &reason)
{
    for (const Diagnostic &d : f.diagnostics())
        if (d.text == text && d.reason.find(reason) != std::string::npos)
            return true;
    return false;
}

long usePlaced(const Figure &f, Origin origin = Origin::FigureText)
{
    long count = 0;
    for (const Object &o : f.objects())
        count += o.origin == origin && (o.internal || !o.construction.empty());
    return count;
}

} // namespace

class TestFigureBounds : public QObject {
    Q_OBJECT
private slots:
    // Uses up to the cap are placed; the use that would go beyond is refused before it builds
    // anything, with a diagnostic; the uses after it that fit are still placed.
    void usesCappedInAll()
    {
        using bounded_cases::nestedCount;
        // x4 places 20,001 objects, x5 200,001, x3 2,001: t1 and t5 would go beyond 100,000.
        const Figure f(bounded_cases::nestedBlocks(6, 10, {4, 5, 4, 4, 4, 4, 3}));
        QCOMPARE(nestedCount(4, 10), 20001L);
        for (int i : {0, 2, 3, 4, 6})
            QVERIFY2(f.find("t" + std::to_string(i)) >= 0, qPrintable(QString::number(i)));
        QVERIFY(f.find("t1") < 0);
        QVERIFY(f.find("t5") < 0);
        QVERIFY(f.find("t5/u1") < 0);
        QCOMPARE(usePlaced(f), 4 * nestedCount(4, 10) + nestedCount(3, 10));
        QVERIFY(usePlaced(f) <= long(kMaxUseObjects));
        QVERIFY(hasDiagnostic(f, "t1 x5 de 3", "more than 100000 objects"));
        QVERIFY(hasDiagnostic(f, "t5 x4 de 3", "more than 100000 objects"));
        QCOMPARE(f.diagnostics().size(), std::size_t(2));
        // The results are computed: circles of centre (1, 2) and radius 3.
        const Circle &c = std::get<Circle>(objectNamed(f, "t6")->value);
        QCOMPARE(c.radius, 3.0);
        QCOMPARE(c.centre.x, 1.0);
        QVERIFY(inDependencyOrder(f));
    }

    // A use inside a block passes the block's own input on; the value follows the outer argument,
    // a number or the name of a real.
    void innerUsePassesTheBlocksInput()
    {
        Figure f(bounded_cases::nestedBlocks(3, 2, {2}));
        QVERIFY(f.diagnostics().empty());
        QCOMPARE(std::get<Circle>(objectNamed(f, "t0")->value).radius, 3.0);
        QVERIFY(f.defineObject("k réel libre"));
        QVERIFY(f.setFreeReal(2.5, "k"));
        QVERIFY(f.defineObject("s x2 de k"));
        QCOMPARE(std::get<Circle>(objectNamed(f, "s")->value).radius, 2.5);
        QVERIFY(f.setFreeReal(4, "k"));
        QCOMPARE(std::get<Circle>(objectNamed(f, "s")->value).radius, 4.0);
        QCOMPARE(std::get<Circle>(objectNamed(f, "s/u1/u1")->value).radius, 4.0);
        QCOMPARE(std::get<Circle>(objectNamed(f, "s/u2/u1")->value).radius, 4.0);
        // t0, a use of x2 by a number: its input, and twice x1 (each twice x0: P and c); s the same
        // without its input. Each inner object has a name of its own.
        QCOMPARE(usePlaced(f), 1 + 2 * 4L);
        long ofS = 0;
        for (const Object &o : f.objects())
            ofS += o.name == "s" || o.name.rfind("s/", 0) == 0;
        QCOMPARE(ofS, 2 * 4L);
        // Defined again at each activation: the same objects, nothing more created.
        QVERIFY(f.defineObject("s x2 de 1.5"));
        const std::size_t count = f.objects().size();
        QVERIFY(f.defineObject("s x2 de 1.5"));
        QCOMPARE(f.objects().size(), count);
        QCOMPARE(std::get<Circle>(objectNamed(f, "s")->value).radius, 1.5);
        // A use that fails half-way changes nothing.
        QVERIFY(!f.defineObject("s2 x2 de n"));
        QCOMPARE(f.objects().size(), count);
    }

    // Lines that cannot be taken change nothing, however many, and the diagnostics kept stay bounded.
    void manyLinesThatCannotBeTaken()
    {
        Figure f(bounded_cases::manyPoints(2000));
        QVERIFY(f.diagnostics().empty());
        const std::size_t count = f.objects().size();
        const auto lines = bounded_cases::unreadableLines(3000);
        for (const std::string &line : lines)
            f.executeCommand(line);
        QCOMPARE(f.objects().size(), count);
        QVERIFY(f.diagnostics().size() <= kMaxDiagnostics);
        QCOMPARE(f.diagnostics().back().text, lines.back());
        QVERIFY(hasDiagnostic(f, "x2997 inconnue de 2997", "unknown line form or construction"));
    }

    // A text with thousands of lines that cannot be read, or built, keeps its other objects and the
    // most recent diagnostics, bounded, from its last line on; run-time lines add to them alike.
    void manyLinesThatCannotBeTakenAtLoad()
    {
        std::string text = bounded_cases::manyPoints(100);
        text.erase(text.size() - std::string("Fin de la figure\r\n").size());
        for (int i = 0; i < 5000; ++i)
            text += "q" + std::to_string(i) + (i % 2 ? " tourne autour de P1\r\n" : " milieu du segment [ZZP1]\r\n");
        Figure f(text + "Fin de la figure\r\n");
        QVERIFY(f.find("P99") >= 0);
        QVERIFY(f.diagnostics().size() <= kMaxDiagnostics);
        QVERIFY(f.diagnostics().size() >= kMaxDiagnostics / 2);
        QCOMPARE(f.diagnostics().back().text, std::string("q4999 tourne autour de P1"));
        for (int i = 0; i < 3000; ++i)
            f.executeCommand("Segment [ZZP" + std::to_string(i) + "]");
        QVERIFY(f.diagnostics().size() <= kMaxDiagnostics);
        QCOMPARE(f.diagnostics().back().text, std::string("Segment [ZZP2999]"));
    }

    // Each redefinition moves m after its new parents; the order stays a dependency order and what
    // is built on m follows.
    void manyRedefinitionsThatMove()
    {
        Figure f(bounded_cases::manyPoints(1001));
        QVERIFY(f.defineObject("n milieu du segment [mP0]"));
        const auto lines = bounded_cases::movingRedefinitions(1000);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QVERIFY(f.defineObject(lines[i]));
            QVERIFY(f.find("m") > f.find("P" + std::to_string(i + 1)));
        }
        QVERIFY(inDependencyOrder(f));
        QVERIFY(near(pointOf(f, "m"), {999.5, (999 % 7 + 1000 % 7) / 2.0}, 1e-12));
        QVERIFY(near(pointOf(f, "n"), {999.5 / 2, (999 % 7 + 1000 % 7) / 4.0}, 1e-12));
        QVERIFY(f.find("n") > f.find("m"));
        for (std::size_t i = 0; i < f.objects().size(); ++i)
            QCOMPARE(f.find(f.objects()[i].name), int(i));
    }
    // Different uses of one block, each looked up alone: up to the cap on the objects of uses they
    // are placed (ten objects each), beyond it each is refused with a diagnostic and changes nothing.
    void distinctUsesUpToTheCap()
    {
        Figure f(bounded_cases::triangleBlock());
        QVERIFY(f.diagnostics().empty());
        const auto lines = bounded_cases::triangleUses(10003);
        for (const std::string &line : lines)
            f.executeCommand(line);
        QCOMPARE(usePlaced(f, Origin::RuntimeLine), long(kMaxUseObjects));
        for (const char *name : {"t0", "t4999", "t9999"}) {
            const auto &t = std::get<Polygon>(objectNamed(f, name)->value);
            QCOMPARE(t.vertices.size(), std::size_t(3));
            QVERIFY(near(dist(t.vertices[0], t.vertices[1]), 5, 1e-12));
            QVERIFY(near(dist(t.vertices[1], t.vertices[2]), 3, 1e-12));
            QVERIFY(near(dist(t.vertices[0], t.vertices[2]), 4, 1e-12));
        }
        for (const char *name : {"t10000", "t10002", "t10000/A"})
            QVERIFY2(f.find(name) < 0, name);
        QCOMPARE(f.diagnostics().size(), std::size_t(3));
        QVERIFY(hasDiagnostic(f, "t10002 tri longueurs 3 et 4 et 5", "more than 100000 objects"));
        // The same use again redefines its own objects: taken at the cap, nothing more created.
        const std::size_t count = f.objects().size();
        f.executeCommand("t17 tri longueurs 3 et 4 et 6");
        QCOMPARE(f.objects().size(), count);
        QCOMPARE(f.diagnostics().size(), std::size_t(3));
        QVERIFY(near(dist(pointOf(f, "t17/A"), pointOf(f, "t17/B")), 6, 1e-12));
        QVERIFY(inDependencyOrder(f));
    }

    // The same line sent again for an object defined early changes nothing: the objects after it keep
    // their places and values, its appearance and free parameters stay, and the figure stays live.
    void sameLineAgainChangesNothing_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("segment") << "Segment [AB]";
        QTest::newRow("segment, other order") << "Segment [BA]";
        QTest::newRow("free point") << "B point libre";
    }
    void sameLineAgainChangesNothing()
    {
        QFETCH(QString, line);
        Figure f(bounded_cases::earlySegment(500));
        f.executeCommand("Objet dessinable [AB], particularités: rouge");
        const auto appearance = objectNamed(f, "[AB]")->appearance;
        std::vector<std::string> before;
        for (const Object &o : f.objects())
            before.push_back(o.name);
        for (int i = 0; i < 3; ++i)
            f.executeCommand(line.toStdString());
        QVERIFY(f.diagnostics().empty());
        std::vector<std::string> after;
        for (const Object &o : f.objects())
            after.push_back(o.name);
        QCOMPARE(after, before);
        QVERIFY(objectNamed(f, "[AB]")->appearance.colour == appearance.colour);
        QVERIFY(near(pointOf(f, "B"), {3, 4}, 0));
        QVERIFY(near(pointOf(f, "P499"), {1.5, 2}, 1e-12));
        // Still live: a move of B reaches what is built on it.
        QVERIFY(f.moveFreePoint(f.find("B"), {5, 6}).moved);
        QVERIFY(near(pointOf(f, "P499"), {2.5, 3}, 1e-12));
        const Segment &ab = std::get<Segment>(objectNamed(f, "[AB]")->value);
        QVERIFY(near(dist(ab.a, ab.b), std::hypot(5, 6), 1e-12));
    }

    // A use sent again with the same numbers keeps its objects and their values; with other numbers
    // its objects follow; in both cases nothing is created.
    void useSentAgain()
    {
        Figure f(bounded_cases::nestedBlocks(5, 6, {4}));
        QVERIFY(f.diagnostics().empty());
        const long placed = usePlaced(f);
        QCOMPARE(placed, bounded_cases::nestedCount(4, 6));
        const std::size_t count = f.objects().size();
        f.executeCommand("t0 x4 de 3");
        QCOMPARE(f.objects().size(), count);
        QCOMPARE(std::get<Circle>(objectNamed(f, "t0")->value).radius, 3.0);
        f.executeCommand("t0 x4 de 7");
        QCOMPARE(f.objects().size(), count);
        QCOMPARE(usePlaced(f, Origin::RuntimeLine), placed);
        QCOMPARE(std::get<Circle>(objectNamed(f, "t0")->value).radius, 7.0);
        QCOMPARE(std::get<Circle>(objectNamed(f, "t0/u3/u6/u1/u2")->value).radius, 7.0);
        QVERIFY(f.diagnostics().empty());
        QVERIFY(inDependencyOrder(f));
    }

    // Many objects each moved past many others: every name still finds its object, the order is a
    // dependency order and the values are those of the new definitions.
    void manyObjectsMovedPastOthers()
    {
        std::string text = "Figure GP0\r\n";
        for (int i = 0; i < 300; ++i)
            text += "Q" + std::to_string(i) + " point libre\r\nR" + std::to_string(i) + " milieu du segment [oQ" +
                    std::to_string(i) + "]\r\n";
        text += bounded_cases::manyPoints(300).substr(10);
        Figure f(text);
        QVERIFY(f.diagnostics().empty());
        for (int i = 0; i < 300; ++i)
            QVERIFY(f.defineObject("Q" + std::to_string(i) + " milieu du segment [P" + std::to_string(i) + "P299]"));
        QVERIFY(inDependencyOrder(f));
        for (std::size_t i = 0; i < f.objects().size(); ++i)
            QCOMPARE(f.find(f.objects()[i].name), int(i));
        for (int i : {0, 150, 299}) {
            const Point q = {(i + 299) / 2.0, (i % 7 + 299 % 7) / 2.0};
            QVERIFY(near(pointOf(f, ("Q" + std::to_string(i)).c_str()), q, 1e-12));
            QVERIFY(near(pointOf(f, ("R" + std::to_string(i)).c_str()), {q.x / 2, q.y / 2}, 1e-12));
            QVERIFY(f.find("R" + std::to_string(i)) > f.find("Q" + std::to_string(i)));
        }
    }
};

QTEST_APPLESS_MAIN(TestFigureBounds)
#include "tst_figure_bounds.moc"
