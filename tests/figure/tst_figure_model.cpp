// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the object model: redefinition in place and dependency order, the pupil's construction
// forms and names, "Annuler", and the move API.
#include "figure_files.h"
#include "figure_test_helpers.h"

#include "figure/evaluation.h"

#include <random>
#include <set>

using namespace figure_test;

namespace {

// Each test builds a fresh Figure from a short text or a figure file, changes it through
// redefinitions, pupil's constructions, renames, undos or moves, then reads names, values and
// order back. An index is a position in the dependency order, so it can change when a redefinition
// moves an object, and the tests look objects up again by name. The text below is the usual start:
// A (0 ; 0), B (4 ; 0) and P (0 ; 3), hence l = 4, AP = 3 and BP = 5.
const char kTwoPoints[] = "Figure GP0\r\nNuméro de version: 2\r\n\r\n"
                          "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\r\n\r\n"
                          "A point libre\r\n   Objet libre A, paramètres: 0, 0\r\n"
                          "B point libre\r\n   Objet libre B, paramètres: 4, 0\r\n"
                          "l longueur du segment [AB] (unité de longueur Uoxy)\r\n"
                          "P point libre\r\n   Objet libre P, paramètres: 0, 3\r\n"
                          "\r\nCommentaire\r\n\r\nFin de la figure";

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table from which the slot of the same name runs once per row, and QFETCH reads the
// columns by name.
class TestFigureModel : public QObject {
    Q_OBJECT
private slots:
    // Two cases of redefining l: with parents already before it, where it must keep its index, and
    // with a parent that comes later in the text, where it must move.
    void redefinitionInPlace()
    {
        // The braces matter: with parentheses, the line would declare a function f taking a
        // string_view named kTwoPoints instead of building a figure.
        Figure f{std::string_view(kTwoPoints)};
        const std::size_t count = f.objects().size();
        const int l = f.find("l");
        QVERIFY(f.defineObject("l longueur du segment [BA] (unité de longueur Uoxy)"));
        QCOMPARE(f.objects().size(), count);
        QCOMPARE(f.find("l"), l);
        QCOMPARE(*f.objectValue("l"), 4.0);
        // A new parent defined after l: l moves after it, with what is built on it.
        QVERIFY(f.defineObject("m longueur du segment [AP] (unité de longueur Uoxy)"));
        // P stands after l in the text, so l can no longer stay where it was. The count grows by
        // one for m alone, since l is moved and not added a second time, and its value becomes BP
        // = sqrt(16 + 9) = 5.
        QVERIFY(f.defineObject("l longueur du segment [BP] (unité de longueur Uoxy)"));
        QCOMPARE(f.objects().size(), count + 1);
        QVERIFY(f.find("l") > f.find("P"));
        QCOMPARE(*f.objectValue("l"), 5.0);
        QVERIFY(inDependencyOrder(f));
    }

    // The same line sent again changes nothing: ex11's "Segment [AB]" keeps its colour, a free point
    // its place.
    void sameDefinitionAgain()
    {
        Figure f(readFigureFile("ex11"));
        // The colour is set through the name [BA] and read back through [AB], so both orders must
        // reach the same object. A segment created anew by either of the next two commands would
        // lose the green.
        f.executeCommand("Objet dessinable [BA], particularités: vert");
        f.executeCommand("Segment [AB]");
        f.executeCommand("Segment [BA]");
        QCOMPARE(f.objects()[std::size_t(f.find("[AB]"))].appearance.colour, Colour::Green);
        Figure g{std::string_view(kTwoPoints)};
        // The line carries no coordinates, so taking it as a new definition would lose the 4 given
        // by the text. The line after it differs and does replace the point, and l must follow:
        // from (0 ; 0) to (1 ; 1) is sqrt(2).
        QVERIFY(g.defineObject("B point libre"));
        QCOMPARE(pointOf(g, "B").x, 4.0);
        QVERIFY(g.defineObject("B point de coordonnées (1,1) dans le repère Roxy")); // a new definition
        QCOMPARE(pointOf(g, "B").x, 1.0);
        QCOMPARE(*g.objectValue("l"), std::sqrt(2.0));
    }

    // A chain l, c, Q where only the first link is redefined: the new parent R is the last object,
    // so l must go after it and take c and Q along in their order.
    void redefinitionMovesDependents()
    {
        Figure f{std::string_view(kTwoPoints)};
        QVERIFY(f.defineObject("c cercle de centre A et de rayon l (unité Uoxy)"));
        QVERIFY(f.defineObject("Q point libre sur le cercle c"));
        QVERIFY(f.defineObject("R point libre"));
        QVERIFY(f.defineObject("l longueur du segment [AR] (unité de longueur Uoxy)"));
        QVERIFY(inDependencyOrder(f));
        QVERIFY(f.find("c") > f.find("R") && f.find("Q") > f.find("c"));
        // R starts on A, so l and the radius are 0. The circle must still hold a Circle value, as
        // std::get throws on any other alternative.
        QCOMPARE(std::get<Circle>(f.objects()[std::size_t(f.find("c"))].value).radius, 0.0);
        // Moving R to (0 ; 2) makes l = 2, and the change has to run through the whole moved
        // chain: the radius becomes 2 and Q lands at (2 ; 0).
        QVERIFY(f.moveFreePoint(f.find("R"), {0, 2}).moved);
        QVERIFY(near(pointOf(f, "Q"), Point{2, 0}));
    }

    // Two redefinitions in a row that both move a shared dependent (found by fuzzing): the polygon
    // must stay after both of its moved vertices.
    void successiveMovesKeepTheOrder()
    {
        Figure f{std::string_view(kTwoPoints)};
        QVERIFY(f.defineObject("H point libre"));
        QVERIFY(f.defineObject("G point libre"));
        QVERIFY(f.defineObject("r2 polygone ABGH"));
        QVERIFY(f.defineObject("d2 droite passant par A et P"));
        // d2 is defined after r2, so H must move behind d2 and push r2 further on. The next line
        // does the same with G, and r2 must then end up behind both. On the line x = 0, H becomes
        // (0 ; 0) and G becomes P itself, (0 ; 3).
        QVERIFY(f.defineObject("H projeté orthogonal de B sur d2"));
        QVERIFY(f.defineObject("G projeté orthogonal de P sur d2"));
        QVERIFY(inDependencyOrder(f));
        QVERIFY(f.find("r2") > f.find("H") && f.find("r2") > f.find("G"));
        QVERIFY(isDefined(f.objects()[std::size_t(f.find("r2"))].value));
    }

    void cyclesAreRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("itself") << "A milieu du segment [AB]";
        // The test first builds c with centre A, so a point A on c would depend on itself through
        // c, although its line does not name A as a parent.
        QTest::newRow("through a child") << "A point libre sur le cercle c";
        QTest::newRow("length of itself") << "l longueur du segment [Al]";
    }
    void cyclesAreRefused()
    {
        QFETCH(QString, line);
        Figure f{std::string_view(kTwoPoints)};
        QVERIFY(f.defineObject("c cercle de centre A et de rayon 2 (unité Uoxy)"));
        const std::size_t count = f.objects().size();
        // A refusal must leave no trace: the same number of objects, the same valid order, and A
        // still at the abscissa given by the text.
        QVERIFY(!f.defineObject(line.toStdString()));
        QCOMPARE(f.objects().size(), count);
        QVERIFY(inDependencyOrder(f));
        QCOMPARE(pointOf(f, "A").x, 0.0);
    }

    // The forms of the pupil's construction tools.
    void pupilForms_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("check");
        // What x and y mean depends on the kind of the result: the coordinates of a point, the
        // direction of a line, or the abscissa of the centre and then the radius of a circle.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Directions are expected at length 1 and keep the order of the points: from A to B is (4
        // ; 0), hence (1 ; 0), while the row with (BA) below expects (-1 ; 0).
        QTest::newRow("line through two points") << "d1 droite passant par A et B" << "d1" << 1.0 << 0.0;
        // A perpendicular takes the direction of its reference turned a quarter counterclockwise,
        // so (1 ; 0) gives (0 ; 1) and not (0 ; -1).
        QTest::newRow("perpendicular to a named line") << "d1 droite perpendiculaire à ox passant par P" << "d1" << 0.0 << 1.0;
        QTest::newRow("perpendicular to a segment") << "d1 droite perpendiculaire à [AB] passant par P" << "d1" << 0.0 << 1.0;
        QTest::newRow("parallel to two points") << "d1 droite parallèle à (BA) passant par P" << "d1" << -1.0 << 0.0;
        QTest::newRow("midpoint") << "M milieu du segment [AB]" << "M" << 2.0 << 0.0;
        // No position is given, so the expected place is where such a point starts: the middle of
        // [AB].
        QTest::newRow("point on a segment") << "M point libre sur le segment [AB]" << "M" << 2.0 << 0.0;
        QTest::newRow("two lines") << "M point d'intersection des droites (AB) et (PB)" << "M" << 4.0 << 0.0;
        QTest::newRow("projection") << "M projeté orthogonal de P sur (AB)" << "M" << 0.0 << 0.0;
        QTest::newRow("given coordinates") << "M point de coordonnées (-1.5,2) dans le repère Roxy" << "M" << -1.5 << 2.0;
        QTest::newRow("circle through a point") << "c1 cercle de centre A passant par P" << "c1" << 0.0 << 3.0;
        // The diameter AB is 4, so the centre is at abscissa 2 and the radius is 2. In the next
        // row the radius is the object l itself, which is 4.
        QTest::newRow("circle of diameter") << "c1 cercle de diamètre [AB]" << "c1" << 2.0 << 2.0;
        QTest::newRow("circle of a length") << "c1 cercle de centre P et de rayon l (unité Uoxy)" << "c1" << 0.0 << 4.0;
    }
    void pupilForms()
    {
        QFETCH(QString, line);
        QFETCH(QString, check);
        QFETCH(double, x);
        QFETCH(double, y);
        Figure f{std::string_view(kTwoPoints)};
        std::string error;
        const int index = f.definePupilObject(line.toStdString(), &error);
        // A negative index means the line was refused; the reason put in error then becomes the
        // failure message.
        QVERIFY2(index >= 0, error.c_str());
        const Object &o = f.objects()[std::size_t(index)];
        // The origin marks the object as the pupil's, which is what lets it be renamed, placed, or
        // taken back by "Annuler" in the tests below.
        QCOMPARE(o.origin, Origin::PupilTool);
        QCOMPARE(o.name, check.toStdString());
        if (const Point *p = std::get_if<Point>(&o.value))
            QVERIFY(near(*p, Point{x, y}));
        else if (const Line *l = std::get_if<Line>(&o.value))
            QVERIFY(near(l->direction, Point{x, y}));
        else if (const Circle *c = std::get_if<Circle>(&o.value))
            QVERIFY(near(c->centre.x, x) && near(c->radius, y));
        else
            QFAIL("undefined");
    }

    // A (0 ; 0), B (4 ; 0); the circle of centre A meets the line (AB) at x = -r and x = r, the
    // first met going from A towards B being the first. Through the segment, only a point of [AB]
    // exists.
    void segmentCircleIntersection_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("defined");
        QTest::addColumn<double>("x");
        // With radius 3 the line is met at x = -3, then at x = 3. Going from A, the second is on
        // the segment and the first is not; going from B, as in the [BA] row, x = 3 is met first
        // and the numbers swap.
        QTest::newRow("2 of [AB], radius 3: on it") << "M point d'intersection 2 du segment [AB] et du cercle c" << 3.0 << true << 3.0;
        QTest::newRow("1 of [AB], radius 3: before A") << "M point d'intersection 1 du segment [AB] et du cercle c" << 3.0 << false << 0.0;
        QTest::newRow("1 of [BA], radius 3: on it") << "M point d'intersection 1 du segment [BA] et du cercle c" << 3.0 << true << 3.0;
        // The ends belong to the segment: radius 4 meets it exactly at B and the point exists,
        // while radius 5 gives x = 5, past B, and it does not.
        QTest::newRow("2 of [AB], radius 4: at B") << "M point d'intersection 2 du segment [AB] et du cercle c" << 4.0 << true << 4.0;
        QTest::newRow("2 of [AB], radius 5: past B") << "M point d'intersection 2 du segment [AB] et du cercle c" << 5.0 << false << 0.0;
        QTest::newRow("the line (AB) keeps both") << "M point d'intersection 2 de la droite (AB) et du cercle c" << 5.0 << true << 5.0;
    }
    void segmentCircleIntersection()
    {
        QFETCH(QString, line);
        QFETCH(double, radius);
        QFETCH(bool, defined);
        QFETCH(double, x);
        Figure f{std::string_view(kTwoPoints)};
        // std::to_string writes six decimals, so the radius reaches the parser as 3.000000, for
        // example.
        QVERIFY(f.defineObject("c cercle de centre A et de rayon " + std::to_string(radius) + " (unité Uoxy)"));
        std::string error;
        const int index = f.definePupilObject(line.toStdString(), &error);
        // The object is created even when the intersection does not exist. Only its value then
        // holds no Point, which is what the comparison with the defined column checks.
        QVERIFY2(index >= 0, error.c_str());
        const Point *p = std::get_if<Point>(&f.objects()[std::size_t(index)].value);
        QCOMPARE(p != nullptr, defined);
        if (p)
            QVERIFY(near(*p, Point{x, 0}));
    }

    // The figure text and the lesson's names are out of the pupil's reach: each refused line gives
    // -1, and neither removal nor "Annuler" touches an object that came from the text.
    void pupilCannotTouchTheText()
    {
        Figure f(readFigureFile("ex11"));
        QCOMPARE(f.definePupilObject("A point libre"), -1);           // taken
        QCOMPARE(f.definePupilObject("b10 point libre"), -1);         // a lesson's name
        QCOMPARE(f.definePupilObject("M milieu du segment [u1u2]"), -1); // forbidden objects
        QCOMPARE(f.definePupilObject("Segment [BA]"), -1);            // exists already
        QCOMPARE(f.definePupilObject("t1 tri longueurs 3 et 4 et 5"), -1);
        QVERIFY(!f.removePupilObject(f.find("A")));
        QVERIFY(!f.undoLastPupilObject());
        QVERIFY(f.find("A") >= 0);
    }

    void undoRemovesWhatIsBuiltOnIt()
    {
        Figure f(readFigureFile("ex11"));
        const std::size_t count = f.objects().size();
        // Mixes the pupil's objects with some added by the exercise on top of them. "Annuler" must
        // count only the pupil's as steps, yet remove the others when what they are built on goes.
        const int c = f.definePupilObject("C point libre");
        QVERIFY(f.setStartParameters(c, 1, 3));
        QVERIFY(f.definePupilObject("c1 cercle de centre C passant par A") >= 0);
        f.executeCommand("Segment [BC]"); // added by the exercise after its test
        QVERIFY(f.defineObject("b10 longueur du segment [CA] (unité de longueur Uoxy)"));
        // [BC] and b10 are newer than the circle but are not the pupil's, so the first "Annuler"
        // skips them and takes c1. The second takes C, and they go with it because C is one of
        // their ends.
        QVERIFY(f.undoLastPupilObject()); // the circle
        QVERIFY(f.find("c1") < 0 && f.find("[BC]") >= 0);
        QVERIFY(f.undoLastPupilObject()); // C, with [BC] and b10
        QCOMPARE(f.objects().size(), count);
        QVERIFY(f.find("[BC]") < 0 && f.find("b10") < 0);
        QVERIFY(!f.undoLastPupilObject());
        QVERIFY(inDependencyOrder(f));
    }

    // A rename must change names only: positions, serials, values and the order of "Annuler" stay,
    // while the segments named after the point, the tests and later definitions all use the new
    // name.
    void renameKeepsWhatIsBuiltOnIt()
    {
        Figure f(readFigureFile("ex11"));
        const int c = f.definePupilObject("C point libre");
        QVERIFY(f.setStartParameters(c, 1, 3));
        QVERIFY(f.definePupilObject("Segment [CA]") >= 0);
        QVERIFY(f.definePupilObject("c1 cercle de centre C passant par B") >= 0);
        QVERIFY(f.definePupilObject("l1 longueur du segment [AC] (unité de longueur Uoxy)") >= 0);
        // A move before the rename makes C the last moved object, so that movedObjectName can be
        // seen to give the new name afterwards.
        QVERIFY(f.moveFreePoint(c, {2, 3}).moved);
        // Names and serials are noted before the rename to prove that exactly two names change.
        // The serial gives the age of an object, so a changed one would upset the order of
        // "Annuler".
        std::vector<std::string> names;
        std::vector<long> serials;
        for (const Object &o : f.objects()) {
            names.push_back(o.name);
            serials.push_back(o.serial);
        }
        const int segment = f.find("[CA]");

        std::string error;
        QVERIFY2(f.renamePupilObject(c, "S", &error), error.c_str());
        QCOMPARE(f.find("S"), c);
        QVERIFY(f.find("C") < 0);
        QCOMPARE(f.objects()[static_cast<std::size_t>(c)].origin, Origin::PupilTool);
        QVERIFY(near(pointOf(f, "S"), {2, 3}));
        QCOMPARE(f.movedObjectName(), std::string("S"));
        // The segment follows, in its own order, and is found in both orders; nothing else changes.
        QCOMPARE(f.find("[SA]"), segment);
        QCOMPARE(f.find("[AS]"), segment);
        QVERIFY(f.find("[CA]") < 0 && f.find("[AC]") < 0);
        QCOMPARE(f.objects()[static_cast<std::size_t>(segment)].name, std::string("[SA]"));
        names[static_cast<std::size_t>(c)] = "S";
        names[static_cast<std::size_t>(segment)] = "[SA]";
        QCOMPARE(f.objects().size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            QCOMPARE(f.objects()[i].name, names[i]);
            QCOMPARE(f.objects()[i].serial, serials[i]);
        }
        // A is at (1 ; 0) and S at (2 ; 3), hence hypot(1, 3). The fallback -1 cannot be a length,
        // so a missing value fails the comparison instead of reading an empty optional.
        QCOMPARE(f.objectValue("l1").value_or(-1), std::hypot(1.0, 3.0));
        QCOMPARE(f.runTest("Teste existence d'un objet S de genre point"), 0);
        // The old name must be unknown to the tests too: an existence test gives 0 for an object
        // that is there and 51 for one that is not.
        QCOMPARE(f.runTest("Teste existence d'un objet C de genre point"), 51);
        QCOMPARE(f.runTest("Teste existence d'un objet [AS]"), 0);
        // Both lines exist under the new name, so the result is not the 51 of a missing object:
        // (AB) is horizontal and (SA) has direction (1 ; 3), so they are not perpendicular.
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et (SA)"), 52);
        // New definitions must resolve the new name only: [BC] is refused since C is gone, and the
        // same line with S is taken.
        QVERIFY(!f.defineObject("b10 longueur du segment [BC] (unité de longueur Uoxy)"));
        QVERIFY(f.defineObject("b10 longueur du segment [BS] (unité de longueur Uoxy)"));
        QVERIFY(near(f.objectValue("b10").value_or(-1), std::hypot(5.0, 3.0)));
        // The renamed point still moves its dependents.
        QVERIFY(f.moveFreePoint(c, {1, 0}).moved);
        // S now lies on A, so the length is 0. This uses near because the tolerance of QCOMPARE on
        // doubles is relative and shrinks to nothing at zero.
        QVERIFY(near(f.objectValue("l1").value_or(-1), 0));
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et (SB)"), 52);
        QVERIFY(inDependencyOrder(f));

        // Annuler still takes the newest construction first: l1, then c1, [SA], and S last.
        QVERIFY(f.undoLastPupilObject());
        QVERIFY(f.find("l1") < 0 && f.find("c1") >= 0 && f.find("S") >= 0);
        QVERIFY(f.undoLastPupilObject());
        QVERIFY(f.find("c1") < 0 && f.find("[SA]") >= 0);
        QVERIFY(f.undoLastPupilObject());
        QVERIFY(f.find("[SA]") < 0 && f.find("S") >= 0);
        QVERIFY(f.undoLastPupilObject());
        // b10 came from defineObject and was no step of its own. It disappears here because S is
        // one of its ends.
        QVERIFY(f.find("S") < 0 && f.find("b10") < 0);
        QVERIFY(!f.undoLastPupilObject());
    }

    void renameRefused_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::newRow("a point of the figure text") << "A" << "S";
        // A segment takes its name from its ends, so it is renamed only by renaming one of its
        // points.
        QTest::newRow("a segment of the pupil's") << "[CA]" << "[SA]";
        QTest::newRow("taken") << "C" << "B";
        QTest::newRow("taken by the pupil") << "C" << "c1";
        QTest::newRow("a lesson's name") << "C" << "b10";
        QTest::newRow("forbidden") << "C" << "u1";
        QTest::newRow("the component's") << "C" << "Roxy";
        QTest::newRow("not a name") << "C" << "2S";
        QTest::newRow("empty") << "C" << "";
        QTest::newRow("a segment's name") << "C" << "[AB]";
    }

    // Each row must be refused with a message and leave every name as it was. The objects named in
    // the table are built first, so a refusal cannot come from a missing object.
    void renameRefused()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        Figure f(readFigureFile("ex11"));
        const int c = f.definePupilObject("C point libre");
        QVERIFY(f.definePupilObject("Segment [CA]") >= 0);
        QVERIFY(f.definePupilObject("c1 cercle de centre C passant par B") >= 0);
        std::vector<std::string> names;
        for (const Object &o : f.objects())
            names.push_back(o.name);
        const int index = f.find(object.toStdString());
        QVERIFY(index >= 0);
        std::string error;
        QVERIFY(!f.renamePupilObject(index, name.toStdString(), &error));
        QVERIFY(!error.empty());
        QCOMPARE(f.objects().size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i)
            QCOMPARE(f.objects()[i].name, names[i]);
        QCOMPARE(f.find("C"), c);
        QVERIFY(f.find("[AC]") >= 0);
        // The index is checked at both ends: -1, which find gives for an unknown name, and the
        // size, one past the last object.
        QVERIFY(!f.renamePupilObject(-1, "S") && !f.renamePupilObject(static_cast<int>(names.size()), "S"));
    }

    void renameFollowsSegmentsNamedByTheirPoints()
    {
        // Longer names, a segment between two renamed points, and one whose name is not its points'.
        Figure f(readFigureFile("ex11"));
        QVERIFY(f.definePupilObject("C point libre") >= 0);
        QVERIFY(f.definePupilObject("D1 point libre") >= 0);
        QVERIFY(f.definePupilObject("Segment [CD1]") >= 0);
        QVERIFY(f.definePupilObject("Segment [BC]") >= 0);
        // The apostrophe makes the name two characters long, like D1, so [C'D1] can be told apart
        // only by its points and not letter by letter. Both segments ending at C must follow,
        // whichever end it is.
        QVERIFY(f.renamePupilObject(f.find("C"), "C'"));
        QVERIFY(f.find("[C'D1]") >= 0 && f.find("[D1C']") >= 0 && f.find("[BC']") >= 0);
        QVERIFY(f.renamePupilObject(f.find("D1"), "E"));
        QVERIFY(f.find("[C'E]") >= 0 && f.find("[EC']") >= 0);
        QVERIFY(f.find("[CD1]") < 0 && f.find("[C'D1]") < 0 && f.find("[BC]") < 0);
        QCOMPARE(f.runTest("Teste existence d'un objet [EC']"), 0);
        QCOMPARE(f.runTest("Teste existence d'un objet [CD1]"), 51);
        // Renaming back gives the first names again.
        QVERIFY(f.renamePupilObject(f.find("C'"), "C"));
        QVERIFY(f.find("[CE]") >= 0 && f.find("[BC]") >= 0);
    }

    void proposedNames()
    {
        Figure f(readFigureFile("ex11"));
        // The first name not in use is proposed: A and B are in ex11, so points go on with C. Once
        // C and d1 exist, the proposals below become D and d2.
        QCOMPARE(f.nextFreeName(Kind::Point), std::string("C"));
        QCOMPARE(f.nextFreeName(Kind::Line), std::string("d1"));
        QCOMPARE(f.nextFreeName(Kind::Circle), std::string("c1"));
        QVERIFY(f.definePupilObject("C point libre") >= 0);
        QVERIFY(f.definePupilObject("d1 droite passant par A et C") >= 0);
        QCOMPARE(f.nextFreeName(Kind::Point), std::string("D"));
        QCOMPARE(f.nextFreeName(Kind::Line), std::string("d2"));
        // None of these may be used by the pupil: they are in use, kept for lessons, or not a name
        // at all, such as one starting with a digit, a segment's name or the empty string.
        for (const char *name : {"a10", "b10", "c10", "ba", "bc", "ca0", "t1", "u", "A", "1A", "[AB]", ""})
            QVERIFY2(!f.isNameFreeForPupil(name), name);
        for (const char *name : {"S", "C'", "T10", "c2"})
            QVERIFY2(f.isNameFreeForPupil(name), name);
        // Lesson names are skipped even when counting up.
        Figure g;
        QCOMPARE(g.nextFreeName(Kind::Polygon), std::string("p1"));
        QCOMPARE(g.nextFreeName(Kind::Point), std::string("A"));
    }

    // Moves respect the kind of the free object.
    void moves()
    {
        Figure f(readFigureFile("rpyt1"));
        // Whole coordinates.
        QVERIFY(f.moveFreePoint(f.find("A"), {2.4, -3.6}).moved);
        QVERIFY(near(pointOf(f, "A"), Point{2, -4}, 0));
        QVERIFY(!f.moveFreePoint(f.find("A"), {2.2, -3.9}).moved); // same cell: nothing moves
        // A point on a circle takes the projection of the target.
        QVERIFY(f.moveFreePoint(f.find("B"), {2, 10}).moved);
        QVERIFY(near(pointOf(f, "B"), Point{2, -1}, 1e-12));
        QVERIFY(!f.moveFreePoint(f.find("B"), pointOf(f, "A")).moved); // no direction from the centre
        // A fixed point, an unknown index and absurd targets do not move.
        QVERIFY(!f.moveFreePoint(f.find("L1"), {0, 0}).moved);
        QVERIFY(!f.moveFreePoint(-1, {0, 0}).moved);
        QVERIFY(!f.moveFreePoint(100000, {0, 0}).moved);
        // Targets that are not finite or far too large must be refused before they are stored, as
        // they would spoil every value computed from the point.
        QVERIFY(!f.moveFreePoint(f.find("E"), {std::nan(""), 0}).moved);
        QVERIFY(!f.moveFreePoint(f.find("E"), {1e300, 0}).moved);
        // Refused moves leave the name alone: the last one that succeeded was B's, before all the
        // attempts above.
        QCOMPARE(f.movedObjectName(), std::string("B"));

        // A point on a line.
        Figure g(readFigureFile("pyth2"));
        // The line carrying C is vertical and passes through A, so the projection keeps the
        // target's ordinate 1 and replaces its abscissa 5 with that of A.
        QVERIFY(g.moveFreePoint(g.find("C"), {5, 1}).moved);
        QVERIFY(near(pointOf(g, "C").x, pointOf(g, "A").x, 1e-12));
        QVERIFY(near(pointOf(g, "C").y, 1, 1e-12));
        QCOMPARE(g.movedObjectName(), std::string("C"));
        // A forbidden object cannot be moved (ex11's unit marker is fixed anyway; use a lock).
        g.executeCommand("Objets libres bloqués: C");
        QVERIFY(!g.moveFreePoint(g.find("C"), {5, 2}).moved);

        // Free reals and their keyboard step.
        Figure h(readFigureFile("pyth3"));
        const int k1 = h.find("k1");
        QVERIFY(h.stepFreeReal(k1, 2).moved);
        // Two steps add 0.05, so one step of k1 is 0.025. The other number is the value k1 has
        // before the step.
        QVERIFY(near(h.objects()[std::size_t(k1)].parameters[0], 0.00956970206 + 0.05, 1e-15));
        QCOMPARE(h.movedObjectName(), std::string("k1"));
        // Stepping is for free reals only, so a point is refused.
        QVERIFY(!h.stepFreeReal(h.find("A"), 1).moved);
    }

    // A new point of the pupil's on a line or a circle starts at the projection of the click.
    void newPointStartsWhereClicked()
    {
        Figure f(readFigureFile("ex11"));
        QVERIFY(f.definePupilObject("c1 cercle de centre A et de rayon 2 (unité Uoxy)") >= 0);
        const int c = f.definePupilObject("C point libre sur le cercle c1");
        // A is at (1 ; 0) and the radius is 2. The click is straight above the centre, so C starts
        // at the top of the circle, (1 ; 2).
        QVERIFY(f.placePupilPoint(c, {1, 5}));
        QVERIFY(near(pointOf(f, "C"), Point{1, 2}, 1e-12));
        const int d = f.definePupilObject("D point libre sur la droite (AB)");
        QVERIFY(f.placePupilPoint(d, {-1, 3}));
        QVERIFY(near(pointOf(f, "D"), Point{-1, 0}, 1e-12));
        // Placing a new point is part of its construction and not a move, so no moved object is
        // recorded.
        QCOMPARE(f.movedObjectName(), std::string());
        QVERIFY(!f.placePupilPoint(f.find("A"), {0, 0})); // not the pupil's
    }

    void forbiddenObjectsDoNotMove()
    {
        const std::string text = "Figure GP0\r\nNuméro de version: 2\r\n\r\nA point libre\r\nB point libre\r\n\r\n"
                                 "Objets d'accès interdit: A\r\n\r\nCommentaire\r\n\r\nFin de la figure";
        Figure f(text);
        // An empty list shows that the line forbidding A was understood, so the refusals below
        // come from it and not from a parsing problem.
        QVERIFY(f.diagnostics().empty());
        QVERIFY(!f.moveFreePoint(f.find("A"), {1, 1}).moved);
        QVERIFY(f.moveFreePoint(f.find("B"), {1, 1}).moved);
        // B is free to use, but one forbidden parent is enough to refuse the construction.
        QCOMPARE(f.definePupilObject("M milieu du segment [AB]"), -1);
    }

    // X and what is built on it (Z) move after P6, past objects that stay (Y, V); then V, with what
    // is built on it (T), moves after X and Z.
    void objectsThatStayBetweenThoseThatMove()
    {
        Figure f{std::string_view(kTwoPoints)};
        for (const char *line : {"X point libre", "Y point libre", "V point libre", "Z milieu du segment [XP]",
                                 "T milieu du segment [VP]", "P5 point libre", "P6 point de coordonnées (4,2) dans le repère Roxy"})
            QVERIFY(f.defineObject(line));
        // The order goes from X Y V Z T P5 P6 to Y V T P5 P6 X Z, then to Y P5 P6 X Z V T with the
        // next line. T has to leave its place the second time, as it is built on V.
        QVERIFY(f.defineObject("X milieu du segment [P5P6]"));
        QVERIFY(f.defineObject("V milieu du segment [XZ]"));
        QVERIFY(inDependencyOrder(f));
        QVERIFY(f.find("Z") > f.find("X") && f.find("V") > f.find("Z") && f.find("T") > f.find("V"));
        // P5 is at the origin and P6 at (4 ; 2), so X is (2 ; 1). With P (0 ; 3), Z is (1 ; 2); V,
        // the middle of X and Z, is (1.5 ; 1.5), and T, the middle of V and P, is (0.75 ; 2.25).
        QVERIFY(near(pointOf(f, "Z"), Point{1, 2}, 1e-12));
        QVERIFY(near(pointOf(f, "V"), Point{1.5, 1.5}, 1e-12));
        QVERIFY(near(pointOf(f, "T"), Point{0.75, 2.25}, 1e-12));
    }

    // A seeded run of redefinitions (some moving objects far, some moving several, some refused as
    // cycles), polygons and pupil's objects taken back: after each step the order is a dependency
    // order, every name finds its object, every value is what a whole evaluation gives, and "Annuler"
    // removes exactly the object and what is built on it, directly or not.
    // Long runs of redefinitions that each move an object past many others, alone or mixed with the
    // changes that give names their places again: every name (a segment in both orders too) is found
    // at its object's place after each step, and the order stays one of dependency.
    void longRunsOfFarMovesKeepEveryNameFound_data()
    {
        QTest::addColumn<bool>("builtOn");  // some moved objects carry one built on them, defined later
        QTest::addColumn<int>("every");     // how often (in moves) the extra change comes; 0: never
        QTest::addColumn<QString>("change"); // "new", "rename" or "undo"
        QTest::newRow("moves alone") << false << 0 << "";
        QTest::newRow("objects built on some") << true << 0 << "";
        QTest::newRow("a new object now and then") << false << 5 << "new";
        QTest::newRow("a pupil's object renamed now and then") << true << 7 << "rename";
        QTest::newRow("the pupil's last object undone now and then") << false << 6 << "undo";
    }
    void longRunsOfFarMovesKeepEveryNameFound()
    {
        QFETCH(bool, builtOn);
        QFETCH(int, every);
        QFETCH(QString, change);
        // The text puts the 100 Q first, then the D built on every third Q if wanted, then the 40
        // P. A Q redefined on the last two P therefore has to pass everything in between.
        constexpr int moved = 100, passed = 40;
        std::string text = "Figure GP0\r\n";
        for (int i = 0; i < moved; ++i)
            text += "Q" + std::to_string(i) + " point libre\r\n   Objet libre Q" + std::to_string(i) +
                    ", paramètres: " + std::to_string(i % 9) + ", 1\r\n";
        if (builtOn)
            for (int i = 0; i < moved; i += 3)
                text += "D" + std::to_string(i) + " milieu du segment [Q" + std::to_string(i) + "o]\r\n";
        for (int i = 0; i < passed; ++i)
            text += "P" + std::to_string(i) + " point libre\r\n   Objet libre P" + std::to_string(i) +
                    ", paramètres: " + std::to_string(i) + ", " + std::to_string(i % 5) + "\r\n";
        text += "Segment [P0P39]\r\n";
        Figure f(text + "Fin de la figure\r\n");
        QVERIFY(f.diagnostics().empty());
        // Walks the objects by position and asks for each name, so a lookup left at an old place
        // is caught even when it still finds some object.
        const auto everyNameFound = [&] {
            for (std::size_t i = 0; i < f.objects().size(); ++i)
                if (f.find(f.objects()[i].name) != int(i))
                    return false;
            return f.find("[P39P0]") == f.find("[P0P39]") && f.find("[P0P39]") >= 0 && inDependencyOrder(f);
        };
        int pupil = 0;
        for (int i = 0; i < moved; ++i) {
            // Each goes right after P39, past the points and the Q not yet moved.
            QVERIFY(f.defineObject("Q" + std::to_string(i) + " milieu du segment [P38P39]"));
            QCOMPARE(f.find("Q" + std::to_string(i)), f.find("P39") + 1);
            // The first test keeps the modulo from dividing by zero when no extra change is
            // wanted. With every = 5 the change comes after the moves i = 4, 9, 14 and so on.
            if (every && i % every == every - 1) {
                const std::string name = "U" + std::to_string(pupil++);
                if (change == "new") {
                    QVERIFY(f.defineObject(name + " milieu du segment [Q" + std::to_string(i) + "P1]"));
                } else {
                    // Built on P2 and P3 only, so that the rename or the undo concerns this object
                    // alone and leaves the Q as they are.
                    const int u = f.definePupilObject(name + " milieu du segment [P2P3]");
                    QVERIFY(u >= 0);
                    if (change == "rename")
                        QVERIFY(f.renamePupilObject(u, "V" + name.substr(1)));
                    else
                        QVERIFY(f.undoLastPupilObject());
                }
            }
            QVERIFY2(everyNameFound(), qPrintable(QString::number(i)));
        }
        // P38 is (38 ; 3) and P39 is (39 ; 4), so their middle is (38.5 ; 3.5). D99 is halfway
        // from the origin to Q99, hence half of each coordinate.
        QVERIFY(near(pointOf(f, ("Q" + std::to_string(moved - 1)).c_str()), {38.5, 3.5}));
        if (builtOn)
            QVERIFY(near(pointOf(f, "D99"), {19.25, 1.75}));
    }

    void randomChangesKeepTheFigureWhole()
    {
        std::string text = "Figure GP0\r\n";
        for (int i = 0; i < 12; ++i)
            text += "P" + std::to_string(i) + " point libre\r\n   Objet libre P" + std::to_string(i) +
                    ", paramètres: " + std::to_string(i) + ", " + std::to_string(i * i % 7) + "\r\n";
        Figure f(text + "Fin de la figure\r\n");
        QVERIFY(f.diagnostics().empty());
        // The seed is fixed so that a failure can be run again and reached at the step number
        // printed by the check below.
        std::mt19937 random(25);
        const auto pick = [&](int n) { return int(random() % unsigned(n)); };
        // Half of the draws give a P, which is never redefined, and half an N, which is. For
        // example 17 gives N5. Cycles can only come from the N.
        const auto point = [&] {
            const int i = pick(24);
            return (i < 12 ? "P" : "N") + std::to_string(i % 12);
        };
        for (int i = 0; i < 12; ++i)
            QVERIFY(f.defineObject("N" + std::to_string(i) + " point libre"));
        int taken = 0, undone = 0, pupil = 0;
        for (int step = 0; step < 1000; ++step) {
            // Out of ten draws, five make an N a midpoint, one makes it free again, one defines a
            // polygon, two add a pupil's object and one undoes.
            const int what = pick(10);
            const std::string n = "N" + std::to_string(pick(12));
            if (what < 5) {
                // The result is only counted and not required, because a refusal is a right answer
                // here, as when N3 would be the middle of a segment ending at N3.
                taken += f.defineObject(n + " milieu du segment [" + point() + point() + "]");
            } else if (what == 5) {
                taken += f.defineObject(n + " point libre");
            } else if (what == 6) {
                taken += f.defineObject("r" + std::to_string(pick(4)) + " polygone " + point() + point() + point());
            } else if (what < 9) {
                taken += f.definePupilObject("U" + std::to_string(pupil++) + " milieu du segment [" + point() +
                                             point() + "]") >= 0;
            } else {
                // The pupil's last object and everything built on it, found from the parents alone.
                int last = -1;
                for (std::size_t i = 0; i < f.objects().size(); ++i)
                    if (f.objects()[i].origin == Origin::PupilTool &&
                        (last < 0 || f.objects()[i].serial > f.objects()[std::size_t(last)].serial))
                        last = int(i);
                // There is nothing to undo, so the figure is unchanged since the last checks and
                // the step is skipped.
                if (last < 0)
                    continue;
                std::vector<char> doomed(f.objects().size(), 0);
                doomed[std::size_t(last)] = 1;
                std::set<std::string> kept;
                // One pass forward is enough: parents come before their children, so each parent's
                // mark is final by the time it is read.
                for (std::size_t i = 0; i < f.objects().size(); ++i) {
                    for (int p : f.objects()[i].definition.parents)
                        doomed[i] = doomed[i] || doomed[std::size_t(p)];
                    if (!doomed[i])
                        kept.insert(f.objects()[i].name);
                }
                QVERIFY(f.undoLastPupilObject());
                std::set<std::string> now;
                for (const Object &o : f.objects())
                    now.insert(o.name);
                QCOMPARE(now, kept);
                ++undone;
            }
            QVERIFY2(inDependencyOrder(f), qPrintable(QString::number(step)));
            // The copy is evaluated again from its first object, to compare with the values the
            // figure kept up to date change by change.
            ObjectList whole = f.objects();
            evaluateFrom(whole);
            for (std::size_t i = 0; i < f.objects().size(); ++i) {
                const Object &o = f.objects()[i];
                QCOMPARE(f.find(o.name), int(i));
                // The kinds are compared first: QCOMPARE leaves the test on a mismatch, so the
                // std::get calls below cannot meet another alternative and throw.
                QCOMPARE(o.value.index(), whole[i].value.index());
                if (const Point *p = std::get_if<Point>(&o.value)) {
                    QCOMPARE(p->x, std::get<Point>(whole[i].value).x);
                    QCOMPARE(p->y, std::get<Point>(whole[i].value).y);
                }
                if (const Polygon *p = std::get_if<Polygon>(&o.value))
                    for (std::size_t v = 0; v < p->vertices.size(); ++v)
                        QCOMPARE(p->vertices[v].x, std::get<Polygon>(whole[i].value).vertices[v].x);
            }
        }
        // Most steps are taken, some refused (cycles, names of the pupil's that the text took).
        QVERIFY2(taken > 500 && undone > 50, qPrintable(QString("%1 taken, %2 undone").arg(taken).arg(undone)));
    }
};

// This main creates no application object, as nothing here needs an event loop. The .moc file is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_APPLESS_MAIN(TestFigureModel)
#include "tst_figure_model.moc"
