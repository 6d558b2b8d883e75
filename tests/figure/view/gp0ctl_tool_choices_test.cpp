// SPDX-License-Identifier: GPL-3.0-or-later
// What the construction dialogs propose and refuse, driven as a pupil would through the component's
// menu: the field that has the focus when a dialog opens, the line the lists propose, how lines and
// segments are written, intersections that do not exist, and a new point on top of another.
#include "gp0ctl.h"
#include "tool_dialogs.h"
#include "tool_menu.h"
#include "tool_gestures.h"
#include "view_test_support.h"

#include <QMessageBox>
#include <QtTest>

#include "figure/constructions.h"

#include <cmath>
#include <functional>
#include <variant>

using namespace pytha::figure;

namespace {

QStringList entries(QDialog *d, const char *box)
{
    QStringList out;
    if (auto *combo = d->findChild<QComboBox *>(QLatin1String(box)))
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
    return out;
}

QString current(QDialog *d, const char *box)
{
    auto *combo = d->findChild<QComboBox *>(QLatin1String(box));
    return combo ? combo->currentText() : QStringLiteral("<none>");
}

std::optional<Point> pointNamed(const GP0Ctl &f, const char *name)
{
    const int i = f.figure().find(name);
    if (i < 0)
        return std::nullopt;
    const Point *p = std::get_if<Point>(&f.figure().objects()[static_cast<std::size_t>(i)].value);
    return p ? std::optional(*p) : std::nullopt;
}

// Answers the question box that the next OK opens: "Oui" or "Non". `asked` gets its text.
void answerQuestion(bool yes, QString *asked, int triesLeft = 300)
{
    QTimer::singleShot(10, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                answerQuestion(yes, asked, triesLeft - 1);
            return;
        }
        *asked = box->text() + QLatin1Char('|') + box->informativeText();
        auto *button = box->findChild<QPushButton *>(yes ? "yes" : "no");
        QVERIFY(button);
        QCOMPARE(button->text(), QString(yes ? "Oui" : "Non"));
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

} // namespace

class Gp0ctlToolChoicesTest : public QObject {
    Q_OBJECT
private slots:
    void dialogOpensOnTheFieldToFill_data();
    void dialogOpensOnTheFieldToFill();
    void radiusTypedAtOnce();
    void listsProposeTheLineBuiltLast();
    void linesAndSegmentsAreWrittenApart();
    void linesThatDoNotMeetAreRefused_data();
    void linesThatDoNotMeetAreRefused();
    void segmentIntersectionStaysOnTheSegment();
    void pointOnTopOfAnotherAsksFirst_data();
    void pointOnTopOfAnotherAsksFirst();
    void menusAreAtMostThreeLevelsDeep_data();
    void menusAreAtMostThreeLevelsDeep();
    void toolsSitInTheirMenus_data();
    void toolsSitInTheirMenus();
};

namespace {
// The deepest menu under `menu`, counting it (a menu of the bar is 1).
int depth(QMenu *menu)
{
    int deepest = 1;
    for (QAction *a : menu->actions())
        if (a->menu())
            deepest = std::max(deepest, 1 + depth(a->menu()));
    return deepest;
}

// The titles on the way to the tool of `path` in the menu bar, the tool's own label last.
QStringList wayTo(const GP0Ctl &f, const QString &path)
{
    std::function<bool(const QList<QAction *> &, QStringList &)> find = [&](const QList<QAction *> &actions,
                                                                            QStringList &way) {
        for (QAction *a : actions) {
            if (a->menu()) {
                way << a->menu()->title().remove(QLatin1Char('&'));
                if (find(a->menu()->actions(), way))
                    return true;
                way.removeLast();
            } else if (a->data().toString() == path) {
                way << a->text();
                return true;
            }
        }
        return false;
    };
    QStringList way;
    find(f.toolMenuBar()->actions(), way);
    return way;
}
} // namespace

void Gp0ctlToolChoicesTest::dialogOpensOnTheFieldToFill_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("focused");
    QTest::newRow("circle: the radius") << "ex11" << "2-2-4-1" << "radius";
    QTest::newRow("point on a line: the line") << "ex11" << "2-1-1-6" << "choice1";
    QTest::newRow("free point: its name") << "ex21" << "2-1-1-1" << "name";
    QTest::newRow("point by coordinates: the abscissa") << "rpyt1" << "2-1-2" << "x";
    QTest::newRow("segment: its first point") << "ex11" << "2-2-7-1" << "choice1";
}

void Gp0ctlToolChoicesTest::dialogOpensOnTheFieldToFill()
{
    QFETCH(QString, figure);
    QFETCH(QString, path);
    QFETCH(QString, focused);
    auto f = makeFigure(figure);
    f->show();
    QString seen = "<no dialog>";
    QVERIFY(useTool(*f, path, [&](QDialog *d) {
        // the dialog's focus widget: the one that takes the keys once the dialog is active
        QWidget *w = d->focusWidget();
        seen = w && d->isAncestorOf(w) ? w->objectName() : QStringLiteral("<outside>");
        pressCancel(d);
    }));
    QCOMPARE(seen, focused);
}

// "3" typed as soon as the circle dialog opens, then Enter: the circle of radius 3.
void Gp0ctlToolChoicesTest::radiusTypedAtOnce()
{
    auto f = makeFigure("ex11");
    f->show();
    QVERIFY(useTool(*f, "2-2-4-1", [](QDialog *d) {
        QWidget *w = d->focusWidget();
        QVERIFY(w && d->isAncestorOf(w));
        QTest::keyClicks(w, "3");
        QTest::keyClick(w, Qt::Key_Return);
    }));
    const int c1 = f->figure().find("c1");
    QVERIFY(c1 >= 0);
    const Circle *c = std::get_if<Circle>(&f->figure().objects()[static_cast<std::size_t>(c1)].value);
    QVERIFY(c);
    QCOMPARE(c->radius, 3.0);
}

// ex11: after the perpendicular d1 at A, "Point libre sur une droite" proposes d1, and OK gives a C
// that makes the right angle at A.
void Gp0ctlToolChoicesTest::listsProposeTheLineBuiltLast()
{
    auto f = makeFigure("ex11");
    f->show();
    perpendicularAt(*f, "(AB)", "A");
    QString proposed;
    QVERIFY(useTool(*f, "2-1-1-6", [&](QDialog *d) {
        proposed = current(d, "choice1");
        type(d, "name", "C");
        pressOk(d);
    }));
    QCOMPARE(proposed, QString("d1"));
    QCOMPARE(f->RunTest("Teste orthogonalité des droites (AB) et (AC)"), 0);

    // a second line: that one is proposed now, in every tool that asks for a line
    perpendicularAt(*f, "(AB)", "B");
    circleAt(*f, "A", "3");
    for (const char *path : {"2-1-1-6", "2-2-1-3", "2-1-5-1"}) {
        QVERIFY(useTool(*f, path, [&](QDialog *d) {
            proposed = current(d, "choice1");
            pressCancel(d);
        }));
        QCOMPARE(proposed, QString("d2"));
    }
    // the intersection of two lines proposes the two built last
    QStringList both;
    QVERIFY(useTool(*f, "2-1-4-1", [&](QDialog *d) {
        both = {current(d, "choice1"), current(d, "choice2")};
        pressCancel(d);
    }));
    QCOMPARE(both, (QStringList{"d2", "d1"}));
}

// A list that asks for a line writes the segment [AB]'s line "(AB)"; where a segment is a segment
// it is "[AB]"; the lists of the circle intersection offer both.
void Gp0ctlToolChoicesTest::linesAndSegmentsAreWrittenApart()
{
    auto f = makeFigure("ex11");
    f->show();
    circleAt(*f, "A", "3");
    QStringList lineList, meetingList;
    QVERIFY(useTool(*f, "2-2-1-3", [&](QDialog *d) {
        lineList = entries(d, "choice1");
        pressCancel(d);
    }));
    QVERIFY(useTool(*f, "2-1-5-1", [&](QDialog *d) {
        meetingList = entries(d, "choice1");
        pressCancel(d);
    }));
    QCOMPARE(lineList, (QStringList{"(AB)", ConstructionDialog::twoPointsEntry()}));
    QVERIFY2(meetingList.contains("(AB)") && meetingList.contains("[AB]") && meetingList.contains("c1"),
             qPrintable(meetingList.join(", ")));
    perpendicularAt(*f, "(AB)", "A");
    QCOMPARE(f->RunTest("Teste orthogonalité des droites (AB) et d1"), 0);
}

// The intersection of two lines that do not meet, or of one line twice however given, builds
// nothing: the dialog says why, and C can then be built for real.
void Gp0ctlToolChoicesTest::linesThatDoNotMeetAreRefused_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    const QString same = "Tu as choisi deux fois la même droite.";
    const QString parallel = "Ces deux droites sont parallèles : elles ne se coupent pas.";
    QTest::newRow("(AB) and the line through A and B") << "(AB)" << "AB" << same;
    QTest::newRow("(AB) and the line through B and A") << "(AB)" << "BA" << same;
    QTest::newRow("d1 twice") << "d1" << "d1" << same;
    QTest::newRow("perpendiculars at A and at B") << "d1" << "d2" << parallel;
}

void Gp0ctlToolChoicesTest::linesThatDoNotMeetAreRefused()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    auto f = makeFigure("ex11");
    f->show();
    perpendicularAt(*f, "(AB)", "A");
    perpendicularAt(*f, "(AB)", "B");
    const std::size_t before = f->figure().objects().size();
    QString error;
    auto pick = [](QDialog *d, const char *box, const QString &line) {
        if (line.size() == 2 && line[0].isUpper()) { // the line through two points
            choose(d, box, ConstructionDialog::twoPointsEntry());
            choose(d, (QByteArray(box) + "Point1").constData(), line.left(1));
            choose(d, (QByteArray(box) + "Point2").constData(), line.mid(1));
        } else {
            choose(d, box, line);
        }
    };
    QVERIFY(useTool(*f, "2-1-4-1", [&](QDialog *d) {
        pick(d, "choice1", first);
        pick(d, "choice2", second);
        type(d, "name", "C");
        pressOk(d);
        error = dialogError(d);
    }));
    QCOMPARE(error, message);
    QCOMPARE(f->figure().objects().size(), before);
    QVERIFY(f->figure().find("C") < 0);
    // the real C: on d1, built with the name C the refused tool did not take
    QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) {
        choose(d, "choice1", "d1");
        type(d, "name", "C");
        pressOk(d);
    }));
    QCOMPARE(f->RunTest("Teste orthogonalité des droites (AB) et (AC)"), 0);
}

// ex11: A (1 ; 0), B (-3 ; 0), the circle of centre A and radius 3 meets (AB) at (-2 ; 0), on [AB],
// and at (4 ; 0), outside it. Through "[AB]" only the first can be built, and it moves with the
// segment: when the segment no longer reaches the circle, the point is gone.
void Gp0ctlToolChoicesTest::segmentIntersectionStaysOnTheSegment()
{
    auto f = makeFigure("ex11");
    f->show();
    circleAt(*f, "A", "3");
    QStringList labels;
    QString error;
    for (int which = 0; which < 2; ++which) {
        QVERIFY(useTool(*f, "2-1-5-1", [&](QDialog *d) {
            choose(d, "choice1", "[AB]");
            choose(d, "choice2", "c1");
            labels = entries(d, "which");
            d->findChild<QComboBox *>("which")->setCurrentIndex(which);
            type(d, "name", "C");
            pressOk(d);
            error = dialogError(d);
        }));
        const auto c = pointNamed(*f, "C");
        if (c) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY(std::fabs(c->x + 2) < 1e-12 && std::fabs(c->y) < 1e-12);
        } else {
            QCOMPARE(error, QString("Ce point n'est pas sur le segment [AB] : le cercle c1 coupe la droite (AB) en "
                                    "dehors du segment. Choisis l'autre point, ou la droite (AB)."));
        }
    }
    QVERIFY(labels.contains("le point du segment"));
    QVERIFY(labels.contains("l'autre point (il n'est pas sur le segment)"));
    QVERIFY(pointNamed(*f, "C"));
    // the carrier (AB) still gives the point outside the segment when the pupil wants it
    QVERIFY(useTool(*f, "2-1-5-1", [&](QDialog *d) {
        choose(d, "choice1", "(AB)");
        choose(d, "choice2", "c1");
        for (int i = 0; i < 2; ++i) {
            d->findChild<QComboBox *>("which")->setCurrentIndex(i);
            if (current(d, "which") == "le point de droite")
                break;
        }
        type(d, "name", "E");
        pressOk(d);
    }));
    const auto e = pointNamed(*f, "E");
    QVERIFY(e && std::fabs(e->x - 4) < 1e-12);
}

// ex11: (AB) meets the perpendicular at A at A itself. The tool says so and asks; "Non" builds
// nothing and leaves the dialog open; "Oui" builds the point.
void Gp0ctlToolChoicesTest::pointOnTopOfAnotherAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Non") << false;
    QTest::newRow("Oui") << true;
}

void Gp0ctlToolChoicesTest::pointOnTopOfAnotherAsksFirst()
{
    QFETCH(bool, yes);
    auto f = makeFigure("ex11");
    f->show();
    perpendicularAt(*f, "(AB)", "A");
    const std::size_t before = f->figure().objects().size();
    QString asked, error;
    QVERIFY(useTool(*f, "2-1-4-1", [&](QDialog *d) {
        choose(d, "choice1", "(AB)");
        choose(d, "choice2", "d1");
        type(d, "name", "C");
        answerQuestion(yes, &asked);
        pressOk(d);
        error = dialogError(d);
    }));
    QCOMPARE(asked, QString("Ce point est déjà le point A.|Le construire quand même ?"));
    if (yes) {
        QVERIFY(error.isEmpty());
        QVERIFY(pointNamed(*f, "C"));
    } else {
        QCOMPARE(error, QString("Rien n'a été construit : ce point est déjà le point A. Choisis d'autres objets ou "
                                "annule."));
        QCOMPARE(f->figure().objects().size(), before);
    }
    // a point clear of the others is built without a question
    asked.clear();
    QVERIFY(useTool(*f, "2-1-1-6", [&](QDialog *d) {
        choose(d, "choice1", "d1");
        type(d, "name", "E");
        pressOk(d);
    }));
    QVERIFY(pointNamed(*f, "E"));
    QVERIFY(asked.isEmpty());
}

// Every figure's menus, in the bar and under a right click: at most three levels (Créer › Point ›
// the tool), whatever its "Options interdites" leave.
void Gp0ctlToolChoicesTest::menusAreAtMostThreeLevelsDeep_data()
{
    QTest::addColumn<QString>("figure");
    for (const CourseFigure &f : courseFigures())
        QTest::newRow(f.name) << QString::fromLatin1(f.name);
}

void Gp0ctlToolChoicesTest::menusAreAtMostThreeLevelsDeep()
{
    QFETCH(QString, figure);
    auto f = makeFigure(figure);
    for (QAction *a : f->toolMenuBar()->actions()) {
        QVERIFY(a->menu());
        QVERIFY2(depth(a->menu()) <= 2, qPrintable(a->menu()->title())); // the bar's menu, then one more
    }
    QMenu context;
    buildContextMenu(&context, f->figure().withheldOptions(), [](ToolId) {});
    QVERIFY(depth(&context) <= 2);
}

// The numbered paths that "Options interdites" withhold stay the tools' own; the pupil finds each
// under its kind.
void Gp0ctlToolChoicesTest::toolsSitInTheirMenus_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("way");
    QTest::newRow("ex11 point on a line") << "ex11" << "2-1-1-6" << QStringList{"Créer", "Point", "Point libre sur une droite"};
    QTest::newRow("ex11 meeting of two lines") << "ex11" << "2-1-4-1"
                                               << QStringList{"Créer", "Point", "Point d'intersection de deux droites"};
    QTest::newRow("ex11 circle") << "ex11" << "2-2-4-1" << QStringList{"Créer", "Cercle", "Cercle de centre et de rayon donnés"};
    QTest::newRow("ex11 the only line tool, in Créer") << "ex11" << "2-2-1-3"
        << QStringList{"Créer", "Droite perpendiculaire à une droite, passant par un point"};
    QTest::newRow("ex21 the only circle tool, in Créer") << "ex21" << "2-2-4-1"
                                                         << QStringList{"Créer", "Cercle de centre et de rayon donnés"};
    QTest::newRow("rpyt1 parallel") << "rpyt1" << "2-2-1-2"
                                    << QStringList{"Créer", "Droite", "Droite parallèle à une droite, passant par un point"};
    QTest::newRow("rpyt1 projection") << "rpyt1" << "2-1-7"
                                      << QStringList{"Créer", "Point", "Projeté orthogonal d'un point sur une droite"};
    QTest::newRow("rpyt1 undo") << "rpyt1" << "1-1" << QStringList{"Affichage", "Annuler la dernière construction"};
}

void Gp0ctlToolChoicesTest::toolsSitInTheirMenus()
{
    QFETCH(QString, figure);
    QFETCH(QString, path);
    QFETCH(QStringList, way);
    auto f = makeFigure(figure);
    QCOMPARE(wayTo(*f, path), way);
}

QTEST_MAIN(Gp0ctlToolChoicesTest)
#include "gp0ctl_tool_choices_test.moc"
