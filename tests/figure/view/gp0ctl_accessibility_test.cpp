// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the plane figure, read through Qt's accessibility as a screen
// reader's bridge reads it: one child per object the pupil can see and reach, named and placed,
// following the pupil's constructions, "Annuler", renaming and run-time lines; the point chosen
// with Tab gets the focus, each arrow step and the end of a drag change its description, and a
// construction is heard once by giving the new object the focus.
#include "gp0ctl.h"
#include "tool_gestures.h"
#include "view_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QtTest>

#include <variant>

using namespace pytha::figure;

namespace {

QAccessibleInterface *faceOf(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }

// The figure's object children (its menu bar left out): name, and description when asked.
QStringList childTexts(GP0Ctl &f, QAccessible::Text which = QAccessible::Name)
{
    QStringList out;
    QAccessibleInterface *face = faceOf(&f);
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (child && child->role() == QAccessible::Graphic)
            out << child->text(which);
    }
    return out;
}

// Whether an event heard so far matches `pattern`.
bool heard(const char *pattern);

QAccessibleInterface *childNamed(GP0Ctl &f, const QString &name)
{
    QAccessibleInterface *face = faceOf(&f);
    for (int i = 0; i < face->childCount(); ++i)
        if (QAccessibleInterface *child = face->child(i); child && child->text(QAccessible::Name) == name)
            return child;
    return nullptr;
}

// Every accessibility event sent, as "<event> <name of its object>: <its description>".
struct Heard {
    static inline QStringList events;
    static inline QList<QAccessible::Id> destroyed;
    static void handler(QAccessibleEvent *event)
    {
        QAccessibleInterface *face = event->accessibleInterface();
        if (!face)
            return;
        QString kind;
        switch (event->type()) {
        case QAccessible::Focus: kind = QStringLiteral("focus"); break;
        case QAccessible::DescriptionChanged: kind = QStringLiteral("description"); break;
        case QAccessible::ObjectCreated: kind = QStringLiteral("created"); break;
        case QAccessible::ObjectDestroyed: kind = QStringLiteral("destroyed"); break;
        case QAccessible::NameChanged: kind = QStringLiteral("name"); break;
        default: return;
        }
        if (face->role() != QAccessible::Graphic && event->type() != QAccessible::Focus)
            return;
        if (event->type() == QAccessible::ObjectDestroyed)
            destroyed << QAccessible::uniqueId(face);
        events << QStringLiteral("%1 %2: %3").arg(kind, face->text(QAccessible::Name), face->text(QAccessible::Description));
    }
};

bool heard(const char *pattern) { return !Heard::events.filter(QRegularExpression(QLatin1String(pattern))).isEmpty(); }

void meetingC(GP0Ctl &f)
{
    QVERIFY(useTool(f, "2-1-5-1", [](QDialog *d) {
        choose(d, "choice1", "d1");
        choose(d, "choice2", "c1");
        type(d, "name", "C");
        pressOk(d);
    }));
}

const char *kTwoPoints = "Figure GP0\r\nNuméro de version: 2\r\n\r\n"
                         "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\r\n"
                         "Objet dessinable Roxy, particularités: rouge, non dessiné\r\n\r\n"
                         "P point libre\r\n   Objet libre P, paramètres: 1, 1.5\r\n"
                         "Q point libre\r\n   Objet libre Q, paramètres: -2, -1\r\n"
                         "Segment [PQ]\r\n"
                         "d droite passant par P et Q\r\n"
                         "M point libre sur la droite d\r\n   Objet libre M, paramètres: 0\r\n"
                         "H point libre\r\n   Objet libre H, paramètres: 3, 3\r\n"
                         "   Objet dessinable H, particularités: non dessiné\r\n\r\n"
                         "Commentaire\r\n\r\nFin de la figure";

// ex11 shown with the focus: the pupil builds the perpendicular d1 at A and the window has the
// focus back, as when the tool's dialog has closed.
void buildPerpendicularFocused(GP0Ctl &f)
{
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.setFocus();
    perpendicularAt(f, "(AB)", "A");
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
}

// The figure shown, the focus on P as Tab from the control before gives it.
void showFocusedOnP(GP0Ctl &f)
{
    f.resize(400, 400);
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.clearFocus();
    f.setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(Heard::events.contains("focus point P: P : 1 ; 1,5"));
}

} // namespace

class Gp0ctlAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init()
    {
        Heard::events.clear();
        Heard::destroyed.clear();
    }
    void childrenFollowTheConstructions();
    void namesAndPlaces_data();
    void namesAndPlaces();
    void extentsOnTheScreen();
    void keyboardMoveIsHeard();
    void everyChangedDescriptionIsTold_data();
    void everyChangedDescriptionIsTold();
    void heldKeyIsToldOnceReleased();
    void heldKeyIsToldWhenTheRepeatPauses();
    void newsIsToldOnceThenRestored();
    void undoSaysWhatItRemoved();
    void dragIsHeardAtItsEnd();
    void newsDuringADragWaitsForItsEnd();
    void newsOfAKeyStepOutlivesTheKeysRelease();
    void constructionIsAnnounced();
    void runTimeLinesShowAndHide();
    void focusStaysWhileMenusSwitch();
};

void Gp0ctlAccessibilityTest::initTestCase()
{
    FigureAccessibility::setEventSeam(&Heard::handler);
}

// ex11: A, B and [AB]; the unit marks are out of reach. The pupil builds C; "Annuler" takes C away.
void Gp0ctlAccessibilityTest::childrenFollowTheConstructions()
{
    auto f = makeFigure("ex11");
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QCOMPARE(childTexts(*f), (QStringList{"point A", "point B", "segment [AB]"}));
    QCOMPARE(childTexts(*f, QAccessible::Description), (QStringList{"A : 1 ; 0", "B : -3 ; 0", "longueur 4"}));
    QCOMPARE(faceOf(f.get())->role(), QAccessible::Canvas);

    perpendicularAt(*f, "(AB)", "A");
    circleAt(*f, "A", "3");
    meetingC(*f);
    QCOMPARE(childTexts(*f), (QStringList{"point A", "point B", "segment [AB]", "droite d1", "cercle c1", "point C"}));
    const QStringList said = childTexts(*f, QAccessible::Description);
    // the line of the segment [AB] is now written (AB)
    QCOMPARE(said[3], QString("perpendiculaire à (AB), passe par A"));
    QCOMPARE(said[4], QString("centre A, rayon 3"));
    QVERIFY2(said[5].endsWith("C : 1 ; 3, intersection de (d1) et du cercle c1")
                 || said[5].endsWith("C : 1 ; -3, intersection de (d1) et du cercle c1"),
             qPrintable(said[5]));
    QVERIFY2(heard("^created point C"), qPrintable(Heard::events.join("\n")));

    QAccessibleInterface *c = childNamed(*f, "point C");
    QVERIFY(c);
    const QAccessible::Id cId = QAccessible::uniqueId(c);
    toolAction(*f, "1-1")->trigger(); // "Annuler"
    QCOMPARE(childTexts(*f), (QStringList{"point A", "point B", "segment [AB]", "droite d1", "cercle c1"}));
    QVERIFY(Heard::destroyed.contains(cId));
    QVERIFY(!QAccessible::accessibleInterface(cId)); // no interface left behind
    // the same object answers through one interface, found back by its index
    QAccessibleInterface *d1 = childNamed(*f, "droite d1");
    QCOMPARE(faceOf(f.get())->indexOfChild(d1), 3);
    QCOMPARE(d1->parent(), faceOf(f.get()));
}

void Gp0ctlAccessibilityTest::namesAndPlaces_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("place");
    QTest::newRow("pyth2 polygon") << "pyth2" << "polygone ABC" << "sommets A, B, C";
    QTest::newRow("ex31 polygon") << "ex31" << "polygone ABC" << "sommets A, B, C";
    // a segment the figure colours says its colour
    QTest::newRow("rpyt1 segment") << "rpyt1" << "segment [AB], rouge" << "longueur 3";
    // objects the figure does not draw are said by what they are, numbers with a decimal comma
    QTest::newRow("pyth2 point on a hidden line")
        << "pyth2" << "point C" << "C : -0,84 ; 0,49, sur la droite perpendiculaire à (AB) passant par A";
    QTest::newRow("rpyt1 point on a hidden circle") << "rpyt1" << "point B" << "B : -5 ; 11,99, sur le cercle de centre A et de rayon 3";
}

void Gp0ctlAccessibilityTest::namesAndPlaces()
{
    QFETCH(QString, figure);
    QFETCH(QString, name);
    QFETCH(QString, place);
    auto f = makeFigure(figure);
    QAccessibleInterface *child = childNamed(*f, name);
    QVERIFY2(child, qPrintable(childTexts(*f).join(" | ")));
    QCOMPARE(child->text(QAccessible::Description), place);
}

void Gp0ctlAccessibilityTest::extentsOnTheScreen()
{
    auto f = makeFigure("ex11", QSize(1024, 768));
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    const QRect shown(f->mapToGlobal(QPoint(0, 0)), f->size());
    QAccessibleInterface *a = childNamed(*f, "point A");
    QAccessibleInterface *b = childNamed(*f, "point B");
    QAccessibleInterface *ab = childNamed(*f, "segment [AB]");
    QVERIFY(shown.contains(a->rect()));
    QVERIFY(a->rect().center().x() > b->rect().center().x()); // A at 1, B at -3
    QVERIFY(ab->rect().contains(a->rect().center()) && ab->rect().contains(b->rect().center()));
    QCOMPARE(faceOf(f.get())->childAt(a->rect().center().x(), a->rect().center().y()), a);
    QVERIFY(!a->state().offscreen);
}

// Tab chooses P (the focus goes to its child), an arrow moves it (its description changes with the
// new place), Tab goes on to Q, then M, which says the line it lies on.
void Gp0ctlAccessibilityTest::keyboardMoveIsHeard()
{
    GP0Ctl f{QByteArray(kTwoPoints)};
    f.resize(400, 400);
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(childTexts(f), (QStringList{"point P", "point Q", "segment [PQ]", "droite d", "point M"}));
    f.clearFocus(); // the focus comes from the control before the figure
    f.setFocus(Qt::TabFocusReason);
    // numbers are told with a decimal comma
    QTRY_VERIFY2(Heard::events.contains("focus point P: P : 1 ; 1,5"), qPrintable(Heard::events.join("\n")));
    QAccessibleInterface *p = childNamed(f, "point P");
    QVERIFY(p->state().focused && p->state().movable);
    QCOMPARE(faceOf(&f)->focusChild(), p);

    Heard::events.clear();
    QTest::keyClick(&f, Qt::Key_Right, Qt::ShiftModifier);
    // the objects built on P tell their new descriptions too; P, which has the focus, last
    const QStringList ofP = Heard::events.filter("description point P");
    QCOMPARE(ofP.size(), 1);
    QVERIFY2(ofP[0].startsWith("description point P: P : 1,"), qPrintable(ofP[0]));
    QVERIFY(!ofP[0].startsWith("description point P: P : 1 ;"));
    QCOMPARE(Heard::events.last(), ofP[0]);

    Heard::events.clear();
    QTest::keyClick(&f, Qt::Key_Tab);
    QTest::keyClick(&f, Qt::Key_Tab);
    QCOMPARE(Heard::events.size(), 2);
    QCOMPARE(Heard::events[0], QString("focus point Q: Q : -2 ; -1"));
    // (numbers with a decimal comma)
    QVERIFY2(Heard::events[1].contains(QRegularExpression("^focus point M: M : [-,0-9]+ ; [-,0-9]+, sur \\(d\\)$")),
             qPrintable(Heard::events[1]));
    QVERIFY(!p->state().focused);
}

void Gp0ctlAccessibilityTest::everyChangedDescriptionIsTold_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<int>("changed");
    // M, at the origin of (PQ), moves with P and not with Q
    QTest::newRow("arrow key on P") << true << "point P" << 3;
    QTest::newRow("drag of Q") << false << "point Q" << 2;
}

// A point moves: [PQ] gets longer, and M, on (PQ), may move with it; each object whose
// description changed tells it once, after the move, the moved point last; the others (the line,
// through P and Q still) tell nothing.
void Gp0ctlAccessibilityTest::everyChangedDescriptionIsTold()
{
    QFETCH(bool, byKey);
    QFETCH(QString, moved);
    QFETCH(int, changed);
    GP0Ctl f{QByteArray(kTwoPoints)};
    showFocusedOnP(f);
    const QStringList before = childTexts(f, QAccessible::Description);
    Heard::events.clear();
    if (byKey) {
        QTest::keyClick(&f, Qt::Key_Up, Qt::ShiftModifier);
    } else {
        const QPointF from = f.view().toPixel({-2, -1});
        QTest::mousePress(&f, Qt::LeftButton, {}, from.toPoint());
        for (int k = 1; k <= 4; ++k)
            QTest::mouseMove(&f, (from + QPointF(0, -10 * k)).toPoint());
        QTest::mouseRelease(&f, Qt::LeftButton, {}, (from + QPointF(0, -40)).toPoint());
    }
    const QStringList after = childTexts(f, QAccessible::Description);
    const QStringList changes = Heard::events.filter(QRegularExpression("^description "));
    QStringList expected;
    const QStringList names = childTexts(f);
    for (int i = 0; i < names.size(); ++i)
        if (before[i] != after[i] && names[i] != moved)
            expected << QStringLiteral("description %1: %2").arg(names[i], after[i]);
    expected << QStringLiteral("description %1: %2").arg(moved, after[names.indexOf(moved)]);
    QCOMPARE(expected.size(), changed);
    QCOMPARE(changes, expected);
}

// A held arrow key: the first step is told at once, the repeated ones not while the key repeats
// (X sends them as presses and releases, the releases without the repeat flag); when the repeat
// stops, the final place is told, once, with the objects built on P.
void Gp0ctlAccessibilityTest::heldKeyIsToldOnceReleased()
{
    GP0Ctl f{QByteArray(kTwoPoints)};
    showFocusedOnP(f);
    Heard::events.clear();
    const auto step = [&](bool repeat) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier, QString(), repeat);
        QApplication::sendEvent(&f, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
        QApplication::sendEvent(&f, &up);
    };
    step(false);
    QCOMPARE(Heard::events.filter("description point P").size(), 1);
    for (int k = 0; k < 30; ++k)
        step(k % 2 == 0);
    QCOMPARE(Heard::events.filter("description point P").size(), 1); // nothing while it repeats
    QTRY_COMPARE(Heard::events.filter("description point P").size(), 2);
    const QStringList ofP = Heard::events.filter("description point P");
    QCOMPARE(ofP.last(), QStringLiteral("description point P: ") + childNamed(f, "point P")->text(QAccessible::Description));
    QCOMPARE(Heard::events.filter("description point M").size(), 2);
    QCOMPARE(Heard::events.last(), ofP.last());
    QTest::qWait(300);
    QCOMPARE(Heard::events.filter("description point P").size(), 2);
}

// The repeat stops without a release this widget sees (the window lost it): the last place is
// told all the same, once.
void Gp0ctlAccessibilityTest::heldKeyIsToldWhenTheRepeatPauses()
{
    GP0Ctl f{QByteArray(kTwoPoints)};
    showFocusedOnP(f);
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&f, &first);
    Heard::events.clear();
    for (int k = 0; k < 5; ++k) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&f, &e);
    }
    QVERIFY(Heard::events.filter("description point P").isEmpty());
    QTRY_COMPARE(Heard::events.filter("description point P").size(), 1);
    QTest::qWait(300);
    QCOMPARE(Heard::events.filter("description point P").size(), 1);
}

// The news of a construction is told in one description change of the new object, after its
// focus; the next event (here Tab) tells its lasting description again, so that a screen reader
// does not keep the news; "Annuler" forgets a news not yet told.
void Gp0ctlAccessibilityTest::newsIsToldOnceThenRestored()
{
    auto f = makeFigure("ex11");
    buildPerpendicularFocused(*f);
    QTRY_VERIFY(Heard::events.contains("description droite d1: Droite d1 construite. perpendiculaire à (AB), passe par A"));
    const qsizetype at = Heard::events.indexOf("focus droite d1: perpendiculaire à (AB), passe par A");
    QVERIFY2(at >= 0, qPrintable(Heard::events.join("\n")));
    QCOMPARE(Heard::events.mid(at + 1).filter("droite d1"),
             QStringList{"description droite d1: Droite d1 construite. perpendiculaire à (AB), passe par A"});
    Heard::events.clear();
    QTest::keyClick(f.get(), Qt::Key_Tab); // on to A
    QVERIFY2(Heard::events.contains("description droite d1: perpendiculaire à (AB), passe par A"),
             qPrintable(Heard::events.join("\n")));
    QCOMPARE(childNamed(*f, "droite d1")->text(QAccessible::Description), QString("perpendiculaire à (AB), passe par A"));

    // a construction taken back before its news was told: nothing of it is said after
    f->clearFocus();
    circleAt(*f, "A", "3");
    toolAction(*f, "1-1")->trigger(); // "Annuler"
    Heard::events.clear();
    f->activateWindow();
    f->setFocus();
    QTest::qWait(50);
    QVERIFY2(Heard::events.filter("construit").isEmpty(), qPrintable(Heard::events.join("\n")));
}

// "Annuler" says what it took away, once, when the focus has settled: in a description change of
// the focused point, or of the figure itself when what went had the focus.
void Gp0ctlAccessibilityTest::undoSaysWhatItRemoved()
{
    auto f = makeFigure("ex11");
    buildPerpendicularFocused(*f);
    QTRY_VERIFY(Heard::events.contains("focus droite d1: perpendiculaire à (AB), passe par A"));
    QStringList figureSaid;
    FigureAccessibility::setEventSeam([&](QAccessibleEvent *e) {
        Heard::handler(e);
        if (e->type() == QAccessible::DescriptionChanged && e->accessibleInterface()->role() == QAccessible::Canvas)
            figureSaid << e->accessibleInterface()->text(QAccessible::Description);
    });
    toolAction(*f, "1-1")->trigger(); // d1 had the focus: the figure says it
    QTRY_COMPARE(figureSaid.size(), 1);
    QVERIFY2(figureSaid[0].startsWith("Droite d1 supprimée"), qPrintable(figureSaid[0]));
    QVERIFY(!faceOf(f.get())->text(QAccessible::Description).contains("supprimée")); // said once

    FigureAccessibility::setEventSeam(&Heard::handler);

    // a circle around P, then Tab to P: "Annuler" takes the circle, P says so
    GP0Ctl g{QByteArray(kTwoPoints)};
    g.resize(400, 400);
    g.show();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    g.setFocus();
    circleAt(g, "P", "1");
    g.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    QTest::keyClick(&g, Qt::Key_Tab); // on to P
    QTRY_VERIFY(childNamed(g, "point P")->state().focused);
    Heard::events.clear();
    toolAction(g, "1-1")->trigger();
    QTRY_VERIFY2(Heard::events.contains("description point P: Cercle c1 supprimé. P : 1 ; 1,5"),
                 qPrintable(Heard::events.join("\n")));
    QTest::keyClick(&g, Qt::Key_Tab); // the next event tells P's lasting description again
    QVERIFY2(Heard::events.contains("description point P: P : 1 ; 1,5"), qPrintable(Heard::events.join("\n")));
}

// A drag is heard once, at its end, with the form's live report; not at each step.
void Gp0ctlAccessibilityTest::dragIsHeardAtItsEnd()
{
    GP0Ctl f{QByteArray(kTwoPoints)};
    f.resize(400, 400);
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    int reports = 0;
    f.setMoveReport([&] {
        ++reports;
        return QStringLiteral("PQ = 3");
    });
    const QPointF from = f.view().toPixel({-2, -1});
    const QPointF to = f.view().toPixel({-3, -2});
    Heard::events.clear();
    QTest::mousePress(&f, Qt::LeftButton, {}, from.toPoint());
    for (int k = 1; k <= 5; ++k)
        QTest::mouseMove(&f, (from + (to - from) * k / 5).toPoint());
    const QStringList duringTheDrag = Heard::events.filter("description");
    QTest::mouseRelease(&f, Qt::LeftButton, {}, to.toPoint());
    QVERIFY(duringTheDrag.isEmpty());
    // the moved point once (the objects built on it tell theirs too), numbers with a comma
    const QStringList atTheEnd = Heard::events.filter("description point Q");
    QCOMPARE(atTheEnd.size(), 1);
    QVERIFY2(atTheEnd[0].contains(QRegularExpression("^description point Q: Q : -3(,0\\d)? ; -(1,9\\d|2). PQ = 3$")),
             qPrintable(atTheEnd[0]));
    QVERIFY(reports >= 1 && reports <= 3); // asked when heard, not at each step
}

// News that comes while the pupil drags (a form's step closed by the move) is told once the drag
// ends, with the moved point's new place, in one description change of that point.
void Gp0ctlAccessibilityTest::newsDuringADragWaitsForItsEnd()
{
    GP0Ctl f{QByteArray(kTwoPoints)};
    f.resize(400, 400);
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    const QPointF from = f.view().toPixel({-2, -1});
    const QPointF to = f.view().toPixel({-3, -2});
    QTest::mousePress(&f, Qt::LeftButton, {}, from.toPoint());
    QTest::mouseMove(&f, ((from + to) / 2).toPoint());
    Heard::events.clear();
    f.tellScreenReader(QStringLiteral("Triangle fermé"));
    QCoreApplication::processEvents();
    QTest::mouseMove(&f, to.toPoint());
    QVERIFY2(Heard::events.filter("fermé").isEmpty(), qPrintable(Heard::events.join("\n")));
    QTest::mouseRelease(&f, Qt::LeftButton, {}, to.toPoint());
    QCoreApplication::processEvents();
    const QStringList ofQ = Heard::events.filter("description point Q");
    QCOMPARE(ofQ.size(), 1); // the news and its new place together
    QVERIFY2(ofQ[0].startsWith("description point Q: Triangle fermé. Q : -3"), qPrintable(ofQ.join("\n")));
    QCOMPARE(Heard::events.filter("fermé").size(), 1);
}

// News that a key's step brings (the form answers the move) is told with the point's new place in
// one change, and the key's release does not take it back at once: the next key does.
void Gp0ctlAccessibilityTest::newsOfAKeyStepOutlivesTheKeysRelease()
{
    GP0Ctl f{QByteArray(kTwoPoints)};
    showFocusedOnP(f);
    bool told = false;
    connect(&f, &FigureControl::EventMobileBougeGP, &f, [&](int) {
        if (!std::exchange(told, true))
            f.tellScreenReader(QStringLiteral("Triangle fermé"));
    });
    Heard::events.clear();
    QTest::keyClick(&f, Qt::Key_Right, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    const QStringList ofP = Heard::events.filter("description point P");
    QCOMPARE(ofP.size(), 1);
    QVERIFY2(ofP[0].startsWith("description point P: Triangle fermé. P : 1,"), qPrintable(ofP[0]));
    QVERIFY(faceOf(&f)->focusChild()->text(QAccessible::Description).startsWith("Triangle fermé"));
    Heard::events.clear();
    QTest::keyClick(&f, Qt::Key_Tab); // on to Q: P's lasting description comes back
    QVERIFY2(Heard::events.filter(QRegularExpression("^description point P: P : 1,")).size() == 1,
             qPrintable(Heard::events.join("\n")));
    QVERIFY(Heard::events.filter("fermé").isEmpty());
}

// The pupil builds C: C's child gets the focus and is heard "Point C construit" once.
void Gp0ctlAccessibilityTest::constructionIsAnnounced()
{
    auto f = makeFigure("ex11");
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->setFocus();
    // the dialog has closed: the window manager gives the figure's window back the focus
    const auto backInTheWindow = [&] {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    };
    perpendicularAt(*f, "(AB)", "A");
    backInTheWindow();
    // the news comes in one description change of the focused object, after its focus; the line
    // of the segment [AB] is now written (AB)
    QTRY_VERIFY2(Heard::events.contains("description droite d1: Droite d1 construite. perpendiculaire à (AB), passe par A"),
                 qPrintable(Heard::events.join("\n")));
    circleAt(*f, "A", "3");
    meetingC(*f);
    backInTheWindow();
    // the news comes in one description change of the focused object, after its focus
    QTRY_VERIFY(!Heard::events.filter(QRegularExpression("^description point C: Point C construit. C : 1 ; -?3,")).isEmpty());
    QCoreApplication::processEvents(); // what the window's return would tell after
    QCOMPARE(Heard::events.filter(QRegularExpression("^focus point C: ")).size(), 1); // heard once
    QAccessibleInterface *c = childNamed(*f, "point C");
    QTRY_VERIFY(c->state().focused);
    // heard once: the next focus change forgets it
    QTest::keyClick(f.get(), Qt::Key_Tab);
    QVERIFY(!c->text(QAccessible::Description).contains("construit"));
}

void Gp0ctlAccessibilityTest::runTimeLinesShowAndHide()
{
    GP0Ctl f{QByteArray(kTwoPoints)};
    QVERIFY(!childNamed(f, "point H")); // drawn hidden
    f.ExecuteCommand("Objet dessinable H, particularités: rouge");
    QCOMPARE(childTexts(f).last(), QString("point H, rouge")); // its colour is said
    const QAccessible::Id pId = QAccessible::uniqueId(childNamed(f, "point P"));
    f.ExecuteCommand("Objet dessinable P, particularités: non dessiné");
    QVERIFY(!childNamed(f, "point P"));
    QVERIFY(Heard::destroyed.contains(pId));
    f.ExecuteCommand("Objet dessinable P, particularités: vert");
    QVERIFY(childNamed(f, "point P, vert")); // its name says its colour
    QCOMPARE(childTexts(f).indexOf("point P, vert"), 0); // back at its place in definition order, green
}

// Going from one menu of the figure's bar to the next, the focus never comes back to the figure
// in between (a screen reader would read the figure between two menus), even after Down or a
// submenu made the menu take the keys; when the menus close, it is the figure's again.
void Gp0ctlAccessibilityTest::focusStaysWhileMenusSwitch()
{
    auto f = makeFigure("ex11");
    f->resize(500, 500);
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->setFocus();
    QTRY_VERIFY(f->hasFocus());
    struct ClosesMenus {
        ~ClosesMenus()
        {
            while (QWidget *menu = QApplication::activePopupWidget())
                menu->close();
        }
    } closesMenus;
    QObject watching; // disconnects when the test ends, whichever way
    QStringList moves;
    connect(qApp, &QApplication::focusChanged, &watching, [&](QWidget *, QWidget *now) {
        moves << (now ? QString::fromLatin1(now->metaObject()->className()) : QStringLiteral("-"));
    });
    QStringList opened;
    const auto seen = [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            if (!opened.contains(menu->menuAction()->data().toString()))
                opened << menu->menuAction()->data().toString();
    };
    QTest::keyClick(f.get(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    seen();
    // Affichage, Créer (through Droite to Cercle, its submenu and back), Affichage, Aide, Divers
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left,
                        Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Left}) {
        QTest::keyClick(QApplication::activePopupWidget(), key);
        QCoreApplication::processEvents();
        QVERIFY(QApplication::activePopupWidget());
        seen();
    }
    QCOMPARE(opened, (QStringList{"1", "2", "2-2-4", "7", "5"}));
    QVERIFY2(moves.isEmpty(), qPrintable(moves.join(' ')));
    QVERIFY(f->hasFocus());
    // Escape closes the menu (the bar keeps the keys), Escape again gives the figure the focus back
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(f->hasFocus());
}

QTEST_MAIN(Gp0ctlAccessibilityTest)
#include "gp0ctl_accessibility_test.moc"
