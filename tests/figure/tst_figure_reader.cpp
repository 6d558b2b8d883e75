// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the figure-language reader: the program's 17 plane texts, the construction block, and
// lines that cannot be read.
#include "figure/figure.h"
#include "figure/figure_reader.h"
#include "figure_files.h"

#include <QtTest>

using namespace pytha::figure;

namespace {

// Counts statements as read, before a figure is built. Lines inside a construction block are kept
// in the body of the construction instead, which is why ex34 is expected to have none here and ten
// there.
int objectStatements(const FigureText &text)
{
    int n = 0;
    for (const auto &s : text.statements)
        n += std::holds_alternative<ObjectStatement>(s.statement);
    return n;
}

// The counterpart of objectStatements on the built figure. Objects of the component and internal
// ones are left out, so the two counts can be held against the same number.
int textObjects(const Figure &f)
{
    int n = 0;
    for (const Object &o : f.objects())
        n += o.origin == Origin::FigureText && !o.internal;
    return n;
}

QString describe(const std::vector<Diagnostic> &ds)
{
    QString s;
    // Both strings go into one arg() call, which replaces %2 and %3 together; a percent sign
    // followed by a digit in the figure text is then not taken for a place marker.
    for (const Diagnostic &d : ds)
        s += QString("line %1: \"%2\": %3\n").arg(d.line).arg(QString::fromStdString(d.text), QString::fromStdString(d.reason));
    return s;
}

// Base text for badLines, which inserts a line after "Segment [AB]". That line is the 11th, blank
// lines counted, so a line added or removed above it shifts the expected number 12. The positions
// A = (1, 2) and B = (4, 6) are relied on there too.
const char kSmallFigure[] = "Figure GP0\r\nNuméro de version: 2\r\n\r\n"
                            "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\r\n"
                            "Objet dessinable Roxy, particularités: rouge, non dessiné\r\n\r\n"
                            "A point libre\r\n   Objet libre A, paramètres: 1, 2\r\n"
                            "B point libre\r\n   Objet libre B, paramètres: 4, 6\r\n"
                            "Segment [AB]\r\n\r\nCommentaire\r\n\r\nFin de la figure";

} // namespace

class TestFigureReader : public QObject {
    Q_OBJECT
private slots:
    void programTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("objects");
        const std::pair<const char *, int> table[] = {
            {"pyth1-1", 2}, {"pyth1-2", 2}, {"pyth1-3", 2}, {"pyth1-4", 7}, {"pyth2", 25}, {"pyth3", 45},
            {"rpyt1", 55},  {"rpyth2", 11}, {"ex11", 7},    {"ex12", 7},    {"ex13", 7},   {"ex21", 4},
            {"ex22", 4},    {"ex23", 4},    {"ex31", 8},    {"ex32", 8},    {"ex34", 0},
        };
        for (const auto &[name, objects] : table)
            QTest::newRow(name) << QString(name) << objects;
    }
    // Takes each text through both stages: readFigureText alone, then a Figure built again from
    // the same text. The same count must come out of each, 55 for rpyt1 for example, so a
    // statement that is read but builds no object shows up.
    void programTexts()
    {
        QFETCH(QString, name);
        QFETCH(int, objects);
        const std::string text = readFigureFile(name.toStdString());
        QVERIFY2(!text.empty(), "figure file missing");
        const FigureText read = readFigureText(text);
        QVERIFY2(read.diagnostics.empty(), qPrintable(describe(read.diagnostics)));
        QVERIFY(read.ended);
        QCOMPARE(read.version, 2);
        QCOMPARE(objectStatements(read), objects);
        const Figure figure(text);
        QVERIFY2(figure.diagnostics().empty(), qPrintable(describe(figure.diagnostics())));
        QCOMPARE(textObjects(figure), objects);
        // Every object of the text can be computed as loaded.
        for (const Object &o : figure.objects())
            QVERIFY2(isDefined(o.value), o.name.c_str());
    }

    // The component's own objects exist without definition and are drawn only with the frame.
    void componentObjects()
    {
        const Figure f;
        // Only Roxy is expected not to be hidden. The string_view in the last check compares
        // characters; == between the pointer and the literal would compare addresses.
        for (const char *name : {"Roxy", "Uoxy", "o", "ox", "oy", "vec(i)", "vec(j)", "time"}) {
            // A missing name gives -1, which the conversion to size_t would turn into a huge
            // index, so the check has to come before the object is looked up.
            const int index = f.find(name);
            QVERIFY2(index >= 0, name);
            QCOMPARE(f.objects()[std::size_t(index)].origin, Origin::Component);
            QCOMPARE(f.objects()[std::size_t(index)].appearance.hidden, std::string_view(name) != "Roxy");
        }
        QVERIFY(f.frame().axesDrawn);
        QCOMPARE(f.frame().xmin, -5.0);
    }

    void longestText() { QCOMPARE(characterCount(readFigureFile("rpyt1")), 5761); }

    void constructionBlockOfEx34()
    {
        const Figure f(readFigureFile("ex34"));
        QCOMPARE(f.constructions().size(), std::size_t(1));
        const ConstructionDef &tri = f.constructions().at("tri");
        int inner = 0;
        for (const BodyLine &b : tri.body)
            inner += std::holds_alternative<ObjectStatement>(b.statement);
        QCOMPARE(inner, 10);
        QCOMPARE(tri.inputs, (std::vector<std::string>{"a", "b", "c"}));
        QCOMPARE(tri.resultName, std::string("t"));
        QCOMPARE(tri.resultKind, std::string("polygone"));
        // These are the words that follow the construction's name in a use, with the inputs at
        // their places: in "t1 tri longueurs 3 et 4 et 5", the numbers 3, 4 and 5 stand where a, b
        // and c do.
        QCOMPARE(tri.useWords, (std::vector<std::string>{"longueurs", "a", "et", "b", "et", "c"}));
        QCOMPARE(f.frame().xmin, -3.0);
        QCOMPARE(f.frame().xmax, 13.0);
        QCOMPARE(f.frame().ymax, 9.0);
    }

    void restrictionsAndFrame()
    {
        const Figure ex11(readFigureFile("ex11"));
        QCOMPARE(ex11.forbiddenObjectNames(),
                 (std::vector<std::string>{"o", "ox", "oy", "Roxy", "vec(i)", "vec(j)", "time", "u1", "u2", "[u1u2]", "u"}));
        const auto &options = ex11.withheldOptions();
        QCOMPARE(options.front(), std::string("2-1-1-1"));
        QCOMPARE(options.back(), std::string("6"));
        QCOMPARE(options.size(), std::size_t(8 + 9 + 8 + 9 + 16 + 9));
        QVERIFY(ex11.objects()[std::size_t(ex11.find("[u1u2]"))].forbidden);
        QVERIFY(!ex11.objects()[std::size_t(ex11.find("A"))].forbidden);
        QVERIFY(!ex11.frame().grid);

        const Figure rpyt1(readFigureFile("rpyt1"));
        QVERIFY(rpyt1.frame().grid);
        QVERIFY(!rpyt1.frame().axesDrawn);
        // QCOMPARE on doubles allows a relative difference of about 1e-12, so these values need
        // not match to the last bit.
        QCOMPARE(rpyt1.frame().xmax, 13.08687149048);
        QCOMPARE(rpyt1.frame().ymax, 13.12331986518);
        QVERIFY(rpyt1.withheldOptions().empty());

        const Figure pyth3(readFigureFile("pyth3"));
        QVERIFY(pyth3.anglesInDegrees());
        QCOMPARE(pyth3.withheldOptions(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
        const Object &k1 = pyth3.objects()[std::size_t(pyth3.find("k1"))];
        QCOMPARE(k1.keyStep, 0.025);
        QCOMPARE(k1.parameters[0], 0.00956970206);
    }

    // A line that cannot be read is reported with its number and reason; the rest still builds.
    void badLines_data()
    {
        // Some rows need more than their name. "huge" is a 1 followed by 400 zeros, beyond the
        // largest double (about 1.8e308). "self reference" names a B that exists already, and the
        // refused line must leave it at (4, 6). "bad parameters" gives one number where the base
        // text gives a free point two. "unknown use" calls tri, which no block of the base text
        // defines.
        QTest::addColumn<QString>("line");
        QTest::newRow("unknown form") << "Z point très libre";
        QTest::newRow("unknown parent") << "Z milieu du segment [AQ]";
        QTest::newRow("forward reference") << "Z point libre sur le cercle c9";
        QTest::newRow("wrong kind") << "Z point libre sur le cercle A";
        QTest::newRow("bad number") << "Z point de coordonnées (1e5,2) dans le repère Roxy";
        QTest::newRow("nan") << "Z point de coordonnées (nan,2) dans le repère Roxy";
        QTest::newRow("huge") << QString("Z point de coordonnées (1%1,2) dans le repère Roxy").arg(QString(400, '0'));
        QTest::newRow("self reference") << "B milieu du segment [AB]";
        QTest::newRow("unknown word") << "   Objet dessinable A, particularités: violet";
        QTest::newRow("bad parameters") << "   Objet libre A, paramètre: 3";
        QTest::newRow("intersection 3") << "Z point d'intersection 3 des cercles c1 et c2";
        QTest::newRow("negative radius") << "c5 cercle de centre A et de rayon -2 (unité Uoxy)";
        QTest::newRow("bad option") << "Options interdites: 2,,3";
        QTest::newRow("bad frame") << "Position de Roxy: Xmin: 5, Xmax: -5, Ymax: 5";
        QTest::newRow("unknown use") << "t2 tri longueurs 3 et 4 et 5";
    }
    void badLines()
    {
        QFETCH(QString, line);
        std::string text = kSmallFigure;
        const std::string marker = "Segment [AB]\r\n";
        text.insert(text.find(marker) + marker.size(), line.toStdString() + "\r\n");
        const Figure f(text);
        QCOMPARE(f.diagnostics().size(), std::size_t(1));
        QCOMPARE(f.diagnostics()[0].line, 12);
        QCOMPARE(QString::fromStdString(f.diagnostics()[0].text), line);
        QVERIFY(!f.diagnostics()[0].reason.empty());
        // The rest of the figure is intact.
        QVERIFY(f.find("[AB]") >= 0);
        QCOMPARE(std::get<Point>(f.objects()[std::size_t(f.find("B"))].value).x, 4.0);
        QCOMPARE(std::get<Point>(f.objects()[std::size_t(f.find("A"))].value).y, 2.0);
        // A refused definition leaves no object behind, not even one without a value.
        QCOMPARE(f.find("Z"), -1);
    }

    // Surviving is not enough: each text, the empty one included, must leave at least one
    // diagnostic, so that nothing is dropped in silence.
    void garbageNeverCrashes()
    {
        const char *texts[] = {"", "\r\n", "Fin de la figure", "Figure GE0\r\nFin de la figure",
                               "Figure GP0\r\nDébut de [x]\r\nA point libre", "Figure GP0\r\nA point libre\r\nFin de la figure\r\nB point libre",
                               "\xff\xfe\x00garbage", "Figure GP0\r\n   Objet libre , paramètres: ,"};
        for (const char *t : texts) {
            // The braces matter: with parentheses this would declare a function f taking a
            // string_view named t.
            const Figure f{std::string_view(t)};
            QVERIFY(!f.diagnostics().empty());
        }
    }

    // A construction block is a general mechanism: another block with other words and inputs.
    void anotherConstruction()
    {
        // The block takes k and yields c, and its interface line "c carre de cote k" shows how a
        // use is worded. So "w carre de cote 2.5" gives a circle w of radius 2.5 about P = (1, 1).
        const std::string text = "Figure GP0\r\nNuméro de version: 2\r\nDébut de [carre]\r\n"
                                 "k réel donné\r\nP point de coordonnées (1,1) dans le repère Roxy\r\n"
                                 "c cercle de centre P et de rayon k (unité Uoxy)\r\n"
                                 "Description de l'interface\r\nc carre de cote k\r\n"
                                 "Antécédent 1 (nombre réel):\r\nRésultat (cercle):\r\nAide particulière non écrite.\r\n"
                                 "Fin de [carre]\r\n\r\n\r\nPosition de Roxy: Xmin: -3, Xmax: 13, Ymax: 9\r\n"
                                 "\r\nz réel libre\r\n   Objet libre z, paramètre: 1.5\r\n"
                                 "\r\nCommentaire\r\n\r\nFin de la figure";
        Figure f(text);
        QVERIFY2(f.diagnostics().empty(), qPrintable(describe(f.diagnostics())));
        f.executeCommand("w carre de cote 2.5");
        QVERIFY2(f.diagnostics().empty(), qPrintable(describe(f.diagnostics())));
        const Circle &c = std::get<Circle>(f.objects()[std::size_t(f.find("w"))].value);
        QCOMPARE(c.radius, 2.5);
        QCOMPARE(c.centre.x, 1.0);
        f.executeCommand("w carre de taille 2.5"); // words that do not fit the interface line
        // The list was still empty after the first use, so a count of 1 shows that the refused
        // command adds exactly one diagnostic.
        QCOMPARE(f.diagnostics().size(), std::size_t(1));
        // An input given by the name of a real follows that real.
        f.executeCommand("v carre de cote z");
        QCOMPARE(std::get<Circle>(f.objects()[std::size_t(f.find("v"))].value).radius, 1.5);
        // v was given z by name and follows it from 1.5 to 4. w was given the number 2.5 and keeps
        // it, which also shows that the refused second command for w left it untouched.
        QVERIFY(f.setFreeReal(4, "z"));
        QCOMPARE(std::get<Circle>(f.objects()[std::size_t(f.find("v"))].value).radius, 4.0);
        QCOMPARE(std::get<Circle>(f.objects()[std::size_t(f.find("w"))].value).radius, 2.5);
    }
};

QTEST_APPLESS_MAIN(TestFigureReader)
#include "tst_figure_reader.moc"
