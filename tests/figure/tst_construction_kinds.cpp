// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the table of construction kinds: each entry's patterns are read back to it with one word
// per input, and a kind added by one entry (the perpendicular bisector) is read, built, evaluated,
// redefined and tested like the others.
#include "figure/construction_kinds.h"
#include "figure/line_forms.h"
#include "figure_test_helpers.h"

using namespace figure_test;

namespace {

// A word that the reader takes for an input of this kind.
std::string sampleWord(Input input)
{
    switch (input) {
    case Input::Point: return "A";
    case Input::Circle: return "c";
    case Input::Transformation: return "r";
    case Input::Line: return "(AB)";
    case Input::PointPair: return "AB";
    case Input::Vertices: return "ABC";
    case Input::Number: return "k";
    case Input::Constant: return "2.5";
    case Input::Index: return "2";
    }
    return "?";
}

} // namespace

class TestConstructionKinds : public QObject {
    Q_OBJECT
private slots:
    void everyPatternReadsBackToItsKind()
    {
        int patterns = 0;
        for (const ConstructionKind &kind : constructionKinds()) {
            for (std::string_view pattern : kind.patterns) {
                if (pattern.empty())
                    continue;
                ++patterns;
                std::string line(kind.namedByPair ? "" : "X ");
                std::vector<int> seen(kind.inputCount, 0);
                for (std::size_t i = 0; i < pattern.size(); ++i) {
                    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
                        const std::size_t input = static_cast<std::size_t>(pattern[i + 1] - '0');
                        QVERIFY2(input < kind.inputCount, pattern.data());
                        ++seen[input];
                        line += sampleWord(kind.inputs[input]);
                        i += 2;
                    } else {
                        line += pattern[i];
                    }
                }
                for (int count : seen)
                    QCOMPARE(count, 1); // every input written exactly once
                const ObjectLineResult read = readObjectLine(line);
                QVERIFY2(read.ok, line.c_str());
                QVERIFY(!read.spec.use);
                QCOMPARE(int(read.spec.construction), int(kind.construction));
                QCOMPARE(read.spec.inputs.size(), kind.inputCount);
            }
            if (kind.freeParameters > 0 && kind.result == Kind::Point)
                QVERIFY(kind.place != nullptr); // a free point can be dragged
        }
        QVERIFY(patterns >= 28);
    }

    // The kind added by one entry of the table: through the midpoint of [XY], direction XY turned by
    // +90 degrees.
    void perpendicularBisector()
    {
        Figure f("Figure GP0\r\nA point libre\r\nB point libre\r\nObjet libre A, paramètres: 0, 0\r\n"
                 "Objet libre B, paramètres: 4, 2\r\nd médiatrice du segment [AB]\r\nFin de la figure\r\n");
        QVERIFY(f.diagnostics().empty());
        const Object *d = objectNamed(f, "d");
        QVERIFY(d && d->kind == Kind::Line);
        const Line &l = std::get<Line>(d->value);
        QVERIFY(near(l.origin, {2, 1}, 1e-15));
        QVERIFY(near(l.direction, {-2 / std::sqrt(20.0), 4 / std::sqrt(20.0)}, 1e-15));
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et d"), kTestHolds);
        QCOMPARE(f.runTest("Teste orthogonalité des droites [AB] et d"), kTestHolds);
        // A point on it is as far from A as from B, wherever it is dragged.
        QVERIFY(f.defineObject("M point libre sur la droite d"));
        QVERIFY(f.moveFreePoint(f.find("M"), {7, -3}).moved);
        QVERIFY(f.defineObject("a1 longueur du segment [MA] (unité de longueur Uoxy)"));
        QVERIFY(f.defineObject("b1 longueur du segment [MB] (unité de longueur Uoxy)"));
        QCOMPARE(f.runTest("Teste égalité de a1 et b1"), kTestHolds);
        // Defined again with the points the other way: one object; undefined when A and B meet.
        QVERIFY(f.defineObject("d médiatrice du segment [BA]"));
        QCOMPARE(f.runTest("Teste égalité de a1 et b1"), kTestHolds);
        QVERIFY(f.moveFreePoint(f.find("B"), {0, 0}).moved);
        QVERIFY(!isDefined(objectNamed(f, "d")->value));
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et d"), kTestFalse);
        // The pupil's tools can write it too; a wrong pair is refused.
        QVERIFY(f.moveFreePoint(f.find("B"), {1, 1}).moved);
        QVERIFY(f.definePupilObject("d2 médiatrice du segment [AB]") >= 0);
        QCOMPARE(f.definePupilObject("d3 médiatrice du segment [AZ]"), -1);
        QVERIFY(f.diagnostics().back().reason.find("not two points") != std::string::npos);
    }
};

QTEST_APPLESS_MAIN(TestConstructionKinds)
#include "tst_construction_kinds.moc"
