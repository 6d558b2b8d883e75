// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the run-time lines that the lessons send: test codes, appearance lines in their lenient
// forms, sticking and locking lines, and lines that cannot be taken.
#include "figure_files.h"
#include "figure_test_helpers.h"

#include <sstream>

using namespace figure_test;

namespace {

// Everything a run-time line may change, written out, to show that a bad line changes nothing.
std::string snapshot(const Figure &f)
{
    std::ostringstream out;
    // 17 significant digits tell any two different doubles apart, so even a change in a
    // coordinate's last bit alters the text. The stream's default of 6 digits would hide it.
    out.precision(17);
    // Objects are written in the figure's own order, one line each, so an object added, removed or
    // reordered changes the snapshot too.
    for (const Object &o : f.objects()) {
        const Appearance &a = o.appearance;
        out << o.name << ' ' << int(o.kind) << ' ' << o.parameters[0] << ' ' << o.parameters[1] << ' ' << o.locked
            << ' ' << int(a.colour) << a.hidden << a.nameHidden << int(a.mark) << a.dashed << int(a.fill) << a.hatching
            << a.hatchingInverse << ' ' << o.definition.parents.size() << ' ' << o.value.index();
        // Coordinates and numbers are written out for points and numbers only. Another kind of
        // value shows just as its variant index, together with the object's parameters and its
        // count of parents.
        if (const Point *p = std::get_if<Point>(&o.value))
            out << ' ' << p->x << ' ' << p->y;
        if (const Number *n = std::get_if<Number>(&o.value))
            out << ' ' << n->value;
        out << '\n';
    }
    return out.str();
}

// The exact construction of ex11's point C with the pupil's tools: perpendicular at A, circle of
// centre A and the given radius, their first common point.
void buildC(Figure &f, const char *radius)
{
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but its caller
    // runs on with a figure that lacks the later objects.
    QVERIFY(f.definePupilObject("d1 droite perpendiculaire à (AB) passant par A") >= 0);
    // The radius is passed as text and goes into the line exactly as written, so no formatting of
    // a double comes between the test and the reader.
    const QString circle = QString("c1 cercle de centre A et de rayon %1 (unité Uoxy)").arg(radius);
    QVERIFY(f.definePupilObject(circle.toStdString()) >= 0);
    // d1 and c1 must exist before this line names them. Both common points lie on the
    // perpendicular at the given distance from A, so the right angle and the length the tests ask
    // for don't depend on which one is numbered 1.
    QVERIFY(f.definePupilObject("C point d'intersection 1 de la droite d1 et du cercle c1") >= 0);
}

} // namespace

// Each test builds its own figure from a form, so no state passes from one to the next. Failure is
// reported differently by each entry point: definePupilObject gives a negative index, defineObject
// gives false, runTest gives a code, and executeCommand returns nothing the tests read, so they
// look at the diagnostics or at the figure itself.
class TestRuntimeLines : public QObject {
    Q_OBJECT
private slots:
    void ex11Construction()
    {
        Figure f(readFigureFile("ex11"));
        const char *rightAngle = "Teste orthogonalité des droites (AB) et (AC)";
        // C does not exist yet, so the answer is "no object" and not "false": a lesson can tell a
        // missing point from a wrong one.
        QCOMPARE(f.runTest(rightAngle), kTestNoObject);
        buildC(f, "3");
        QCOMPARE(f.runTest(rightAngle), kTestHolds);
        QVERIFY(f.defineObject("b10 longueur du segment [CA] (unité de longueur Uoxy)"));
        QCOMPARE(f.runTest("Teste égalité de b10 et 3"), kTestHolds);
        // The new object's name is the bracketed text itself, "[BC]", and find needs the brackets.
        f.executeCommand("Segment [BC]");
        QVERIFY(f.find("[BC]") >= 0);
        // b10 defined again at the next click: one object, still answering.
        QVERIFY(f.defineObject("b10 longueur du segment [CA] (unité de longueur Uoxy)"));
        QCOMPARE(f.runTest("Teste égalité de b10 et 3"), kTestHolds);
        // The first test asked about a missing point, yet nothing was recorded: a missing object
        // is an ordinary answer, unlike a line that cannot be read.
        QVERIFY(f.diagnostics().empty());
    }

    // The angle and the length are judged apart: a radius of 3.5 on the perpendicular keeps the
    // right angle and fails only the comparison with 3.
    void ex11WrongLength()
    {
        Figure f(readFigureFile("ex11"));
        buildC(f, "3.5");
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et (AC)"), kTestHolds);
        QVERIFY(f.defineObject("b10 longueur du segment [CA] (unité de longueur Uoxy)"));
        QVERIFY(f.runTest("Teste égalité de b10 et 3") != kTestHolds);
        // An undefined length would fail the comparison above as well, so the value is read to
        // show that b10 was really computed as 3.5.
        QVERIFY(near(*f.objectValue("b10"), 3.5, 1e-12));
    }

    // A point placed by hand near the right place is not a right angle; a wrong angle is not either.
    void pointsDroppedByHand_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("code");
        QTest::newRow("wrong angle") << 2.0 << 3.0 << kTestFalse;
        // C is 1e-7 off the vertical through A at a height of 3, a tilt of about 3e-8 radian. The
        // tolerance of the orthogonality test must stay tighter than that, or a point dropped by
        // eye could pass for a construction.
        QTest::newRow("almost right") << 1.0000001 << 3.0 << kTestFalse;
        // C exists but coincides with A, so (AC) has no direction. The code is "false", not "no
        // object", because the names asked about are all present.
        QTest::newRow("on A: no line (AC)") << 1.0 << 0.0 << kTestFalse;
        QTest::newRow("exactly above A") << 1.0 << 3.0 << kTestHolds;
    }
    void pointsDroppedByHand()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, code);
        Figure f(readFigureFile("ex11"));
        const int c = f.definePupilObject("C point libre");
        QVERIFY(c >= 0);
        // The start (7, 7) is no row's target, so a point that stayed where it began could not
        // give the last row its right angle.
        QVERIFY(f.setStartParameters(c, 7, 7));
        QVERIFY(f.moveFreePoint(c, {x, y}).moved);
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et (AC)"), code);
    }

    // ex13: S on the circle of diameter [DR] and on the circle of centre D and radius 4.
    void ex13Construction()
    {
        Figure f(readFigureFile("ex13"));
        const char *test = "Teste orthogonalité des droites (SD) et (SR)";
        QCOMPARE(f.runTest(test), kTestNoObject);
        QVERIFY(f.definePupilObject("c1 cercle de diamètre [DR]") >= 0);
        QVERIFY(f.definePupilObject("c2 cercle de centre D et de rayon 4 (unité Uoxy)") >= 0);
        QVERIFY(f.definePupilObject("S point d'intersection 1 des cercles c1 et c2") >= 0);
        // An angle inscribed in a half circle is a right angle, so lying on c1 is enough for this
        // test. Lying on c2 gives the length 4 checked below.
        QCOMPARE(f.runTest(test), kTestHolds);
        QVERIFY(f.defineObject("b10 longueur du segment [SD] (unité de longueur Uoxy)"));
        QCOMPARE(f.runTest("Teste égalité de b10 et 4"), kTestHolds);
    }

    void existenceCodes()
    {
        Figure f(readFigureFile("ex21"));
        QCOMPARE(f.runTest("Teste existence d'un objet S"), kTestNoObject);
        QCOMPARE(f.runTest("Teste existence d'un objet S de genre point"), kTestNoObject);
        QVERIFY(f.definePupilObject("D point libre") >= 0);
        // S is made a circle on purpose: the name is then taken, but by an object of another kind
        // than the point asked for below.
        QVERIFY(f.definePupilObject("S cercle de centre D et de rayon 2 (unité Uoxy)") >= 0);
        QCOMPARE(f.runTest("Teste existence d'un objet S"), kTestHolds);
        // The kind is compared only when the line gives one: the same S passes the plain existence
        // test just above.
        QCOMPARE(f.runTest("Teste existence d'un objet S de genre point"), kTestWrongKind);
        QCOMPARE(f.runTest("Teste existence d'un objet D de genre point"), kTestHolds);
        QCOMPARE(f.runTest("Teste existence d'un objet Roxy"), kTestHolds);
        QCOMPARE(f.runTest("Teste existence d'un objet [u2u1]"), kTestHolds);
        // A circle has no number to compare, which gives "wrong kind", while the absent ca0 on the
        // next line gives "no object".
        QCOMPARE(f.runTest("Teste égalité de S et 2"), kTestWrongKind);
        QCOMPARE(f.runTest("Teste égalité de ca0 et 7.7"), kTestNoObject);
    }

    // Objects that exist but cannot be computed right now.
    void undefinedObjectsInTests()
    {
        Figure f(readFigureFile("ex31"));
        QVERIFY(f.defineObject("ca0 longueur du segment [CA] (unité de longueur Uoxy)"));
        QCOMPARE(f.runTest("Teste égalité de ca0 et 8.9"), kTestHolds);
        // With AB = 8 and c3 of radius 8.9 about A, no point of c3 is farther than 16.9 from B. A
        // radius of 40 therefore leaves c3 wholly inside c2, and C has no place.
        QVERIFY(f.defineObject("c2 cercle de centre B et de rayon 40 (unité Uoxy)"));
        // Existence asks whether the object is there, not whether it has a value, so an undefined
        // C still holds, even with its kind given.
        QCOMPARE(f.runTest("Teste existence d'un objet C"), kTestHolds);
        QCOMPARE(f.runTest("Teste existence d'un objet C de genre point"), kTestHolds);
        // Tests that need the position or length of an undefined object answer "false"; "no
        // object" is kept for names the figure does not have.
        QCOMPARE(f.runTest("Teste orthogonalité des droites (AB) et (AC)"), kTestFalse);
        QCOMPARE(f.runTest("Teste égalité de ca0 et 8.9"), kTestFalse);
        QVERIFY(!f.objectValue("ca0").has_value());
    }

    void unreadableTest()
    {
        Figure f(readFigureFile("ex11"));
        QCOMPARE(f.runTest("Teste quelque chose"), kTestUnreadable);
        // The second half of the comparison is absent. The line is refused as unreadable although
        // b10 does not exist either, so the wording is judged before the names.
        QCOMPARE(f.runTest("Teste égalité de b10"), kTestUnreadable);
        QCOMPARE(f.diagnostics().size(), std::size_t(2));
    }

    // Every lenient form of the appearance line reaches its object and sets exactly its words.
    void appearanceLines_data()
    {
        // "before" holds lines run ahead of the tested one, "target" is the name the object really
        // bears, and the remaining columns give its whole expected appearance. A row without a
        // colour word expects colour 0.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("colour");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<bool>("dashed");
        QTest::addColumn<int>("fill");
        // An opening bracket may follow "dessinable" with no blank between, whereas a bare letter
        // may not: badCommands has "Objet dessinableA" refused.
        QTest::newRow("[BC] red") << "ex11" << QStringList{"C point de coordonnées (1,3) dans le repère Roxy", "Segment [BC]"}
                                  << "Objet dessinable[BC], particularités: rouge " << "[BC]" << int(Colour::Red) << false
                                  << false << false << 0;
        // A segment is found by its ends in either order, but keeps the name it was created with.
        QTest::newRow("[BA] reaches [AB]") << "ex11" << QStringList{} << "Objet dessinable[BA], particularités: vert "
                                           << "[AB]" << int(Colour::Green) << false << false << false << 0;
        QTest::newRow("t10 shown, other hatching") << "pyth3" << QStringList{}
                                                   << " Objet dessinable t10, particularités:hachures diagonales inverses"
                                                   << "t10" << 0 << false << true << false << 0;
        QTest::newRow("no blank after comma") << "pyth3" << QStringList{} << " Objet dessinable B1,particularités:noir"
                                              << "B1" << int(Colour::Black) << false << false << false << 0;
        QTest::newRow("two words, no blanks") << "pyth3" << QStringList{}
                                              << " Objet dessinable p,particularités:ciel,rempli avec la couleur du bord"
                                              << "p" << int(Colour::Sky) << false << false << false << int(Fill::OwnColour);
        QTest::newRow("[BH] reaches [HB]") << "pyth3" << QStringList{} << " Objet dessinable [BH], particularités:non dessiné"
                                           << "[HB]" << 0 << true << false << false << 0;
        QTest::newRow("[AB] reaches [BA]") << "pyth3" << QStringList{} << " Objet dessinable [AB], particularités: non dessiné"
                                           << "[BA]" << 0 << true << false << false << 0;
        QTest::newRow("dashed shown") << "pyth3" << QStringList{} << " Objet dessinable [AA1],particularités:tireté"
                                      << "[AA1]" << 0 << false << false << true << 0;
        QTest::newRow("square hidden") << "pyth3" << QStringList{} << " Objet dessinable c, particularités:non dessiné"
                                       << "c" << 0 << true << false << false << 0;
        // The first line sets the inverse hatching and the second must clear it: a line's words
        // replace the earlier appearance, they don't add to it.
        QTest::newRow("hidden again") << "pyth3"
                                      << QStringList{" Objet dessinable t10, particularités:hachures diagonales inverses"}
                                      << " Objet dessinable t10, particularités:non dessiné" << "t10" << 0 << true << false
                                      << false << 0;
        QTest::newRow("trailing and inner blanks") << "pyth3" << QStringList{}
                                                   << "  Objet dessinable  t' ,  particularités :  jaune ,  tireté  "
                                                   << "t'" << int(Colour::Yellow) << false << false << true << 0;
    }
    void appearanceLines()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, before);
        QFETCH(QString, line);
        QFETCH(QString, target);
        QFETCH(int, colour);
        QFETCH(bool, hidden);
        QFETCH(bool, inverse);
        QFETCH(bool, dashed);
        QFETCH(int, fill);
        Figure f(readFigureFile(form.toStdString()));
        for (const QString &b : before)
            f.executeCommand(b.toStdString());
        f.executeCommand(line.toStdString());
        // This covers the "before" lines too, so a row whose preparation was refused fails here
        // and not on a puzzling attribute.
        QVERIFY(f.diagnostics().empty());
        const Object *o = objectNamed(f, target.toStdString().c_str());
        QVERIFY(o);
        QCOMPARE(o->name, target.toStdString()); // reached the object of the text, not a new one
        const Appearance &a = o->appearance;
        QCOMPARE(int(a.colour), colour);
        QCOMPARE(a.hidden, hidden);
        QCOMPARE(a.hatchingInverse, inverse);
        QVERIFY(!a.hatching); // only the listed words
        QCOMPARE(a.dashed, dashed);
        QCOMPARE(int(a.fill), fill);
        QCOMPARE(a.mark, Mark::Default);
    }

    void stickingAndLocking()
    {
        Figure f(readFigureFile("rpyt1"));
        f.executeCommand("Le point E doit coller au point D");
        QVERIFY(near(pointOf(f, "E"), pointOf(f, "D"), 1e-12));
        QVERIFY(near(dist(pointOf(f, "E"), pointOf(f, "F")), 5, 1e-12)); // F follows its circle
        QCOMPARE(f.movedObjectName(), std::string()); // not the pupil's move

        // The pupil's own move, unlike the sticking above, is recorded under the name of the
        // point.
        QVERIFY(f.moveFreePoint(f.find("M"), {0, 0}).moved);
        QCOMPARE(f.movedObjectName(), std::string("M"));
        f.executeCommand("Le point M doit coller au point L");
        QVERIFY(near(pointOf(f, "M"), pointOf(f, "L"), 1e-12));
        // M has been moved again by the sticking line, yet the record of the pupil's move is
        // neither cleared nor replaced.
        QCOMPARE(f.movedObjectName(), std::string("M"));

        f.executeCommand("Objets libres bloqués: A,B,C,D,E,F");
        f.executeCommand("Objets libres bloqués: O,P,G,H,I,J"); // locks add up
        QVERIFY(f.diagnostics().empty());
        for (const char *name : {"A", "B", "C", "D", "E", "F", "O", "P", "G", "H", "I", "J"}) {
            const int index = f.find(name);
            const Point before = pointOf(f, name);
            QVERIFY(!f.isPupilMovable(index));
            // A locked point refuses the move through the returned flag; the comparison below uses
            // tolerance 0, so not even a rounding change is allowed.
            QVERIFY(!f.moveFreePoint(index, {0.5, -7.25}).moved);
            QVERIFY(near(pointOf(f, name), before, 0));
        }
        // K is in neither list: locking concerns the named points, not the whole figure.
        QVERIFY(f.moveFreePoint(f.find("K"), {1, 1}).moved);
    }

    // A line that cannot be read or carried out changes nothing and is recorded.
    void badCommands_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << "";
        QTest::newRow("nan") << "nan";
        QTest::newRow("unknown object") << "Objet dessinable Z, particularités: rouge";
        QTest::newRow("unknown word") << "Objet dessinable A, particularités: violet";
        QTest::newRow("no blank before name") << "Objet dessinableA, particularités: rouge";
        QTest::newRow("trailing comma") << "Objet dessinable A, particularités: rouge,";
        // A is a valid name, but one unknown name refuses the whole line. The snapshot includes
        // the locked flag, so an A left locked by a half-done line would show.
        QTest::newRow("lock unknown") << "Objets libres bloqués: A,Z";
        QTest::newRow("lock empty name") << "Objets libres bloqués: A,,B";
        QTest::newRow("stick unknown") << "Le point Z doit coller au point A";
        QTest::newRow("stick itself") << "Le point A doit coller au point A";
        QTest::newRow("stick fixed point") << "Le point L1 doit coller au point A";
        QTest::newRow("segment unknown") << "Segment [AZ]";
        // The same line succeeds in ex34, which has the construction "tri"; here the name is
        // unknown.
        QTest::newRow("no construction") << "t1 tri longueurs 3 et 4 et 5";
        // [AB] has A as an end, so A would become its own ancestor and no order of computation
        // could exist.
        QTest::newRow("cycle") << "A milieu du segment [AB]";
        QTest::newRow("component's object") << "Roxy point libre";
        QTest::newRow("space line") << "Exécuter 1 fois la ou les commandes associées à la touche 1";
        QTest::newRow("radius nan") << "ca cercle de centre A et de rayon nan (unité Uoxy)";
        // A 1 followed by 400 zeros exceeds the largest double, about 1.8e308, so the radius
        // cannot be held as a finite number.
        QTest::newRow("radius huge") << QString("ca cercle de centre A et de rayon 1%1 (unité Uoxy)").arg(QString(400, '0'));
        QTest::newRow("bytes") << QString::fromLatin1("\xff\xfe\x01");
        QTest::newRow("attribute at run time") << "   Objet libre A, paramètres: 1, 2";
    }
    void badCommands()
    {
        QFETCH(QString, line);
        Figure f(readFigureFile("rpyt1"));
        // Taken after loading and before the command, so the comparison covers only what the line
        // itself does.
        const std::string before = snapshot(f);
        f.executeCommand(line.toStdString());
        QCOMPARE(f.diagnostics().size(), std::size_t(1));
        QCOMPARE(snapshot(f), before);
        // The same line must also be refused through defineObject, which reports by its result,
        // and again without leaving a trace.
        QVERIFY(!f.defineObject(line.toStdString()));
        QCOMPARE(snapshot(f), before);
    }

    void lengthsForTheLessons()
    {
        Figure f(readFigureFile("rpyt1"));
        for (const char *name : {"ac", "de", "bf", "df", "be", "og", "hi", "pj", "hj", "kq", "rm", "rn", "lm", "p0i", "l0n"})
            QVERIFY2(f.objectValue(name).has_value(), name);
        QVERIFY(!f.objectValue("A").has_value()); // a point has no number
        QVERIFY(!f.objectValue("zz").has_value());
        // Uoxy, the unit the length definitions name, is itself an object with a value, 1, so
        // lengths measured in it are plain coordinate distances.
        QCOMPARE(*f.objectValue("Uoxy"), 1.0);
    }
};

// No application object is created, so what these tests run must not rely on one or on an event
// loop.
QTEST_APPLESS_MAIN(TestRuntimeLines)
#include "tst_runtime_lines.moc"
