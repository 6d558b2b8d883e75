// SPDX-License-Identifier: GPL-3.0-or-later
// The space figure component as the cuboid exercise uses it: the embedded figure, the turns of the
// view buttons (synchronous, every step painted), the appearance lines, what the pupil sees, the
// mouse and the keys, and the component's own menu.
#include <QAccessible>
#include "figure_accessibility.h"
#include "ge0ctl.h"
#include "space_painter.h"
#include "space_scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace pytha::space;

namespace {

QString ex33Text()
{
    QFile f(QStringLiteral(":/figures/ex33.fig"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

const QString kKey = QStringLiteral("Exécuter 1 fois la ou les commandes associées à la touche %1");

QPointF screenOf(const GE0Ctl &w, const char *point)
{
    const Projection p = projectionFor(w.figure(), QRectF(w.viewArea()));
    const Vec3 s = p.toScreen(w.figure().object(point)->position);
    return {s.x, s.y};
}

// The cuboid with five face views of 100 steps on key 1, alternately to ACG and to ABC.
QString fiveLongTurnsOnKey1(const QString &ex33)
{
    QString turns;
    for (int i = 0; i < 5; ++i)
        turns += QStringLiteral("T%1 (touche 1) vue de face du plan p%2 en 100 étape(s)\r\n").arg(i).arg(1 + i % 2);
    QString text = ex33;
    return text.replace(QStringLiteral("Cm0 (touche 1) vue de face du plan p1 en 10 étape(s)\r\n"), turns);
}

bool isDark(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }

// Dark pixels in a small square around a place of the image.
int darkAround(const QImage &img, QPointF at, int half = 2)
{
    int n = 0;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx) {
            const QPoint p(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy);
            if (img.rect().contains(p) && isDark(img.pixel(p)))
                ++n;
        }
    return n;
}

// Share of the samples along the middle part of a line where a pixel across the line, within one
// pixel of it, is close to `colour`.
double coverage(const QImage &img, QPointF a, QPointF b, QColor colour)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF across(-d.y() / len, d.x() / len);
    int hits = 0, samples = 0;
    for (double t = 0.25; t <= 0.75; t += 0.5 / len) {
        bool hit = false;
        for (double k : {-1.0, 0.0, 1.0}) {
            const QPointF p = a + d * t + across * k;
            const QRgb c = img.pixel(int(std::lround(p.x())), int(std::lround(p.y())));
            const int dist = std::abs(qRed(c) - colour.red()) +
                             std::abs(qGreen(c) - colour.green()) +
                             std::abs(qBlue(c) - colour.blue());
            hit = hit || dist < 90;
        }
        ++samples;
        hits += hit;
    }
    return double(hits) / samples;
}

} // namespace

class GE0CtlTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void embeddedFigureReads();
    void turnPaintsEveryStep_data();
    void turnPaintsEveryStep();
    void turnIsSynchronousAndHoldsInput();
    void pauseHoldsEachStep();
    void longPressIsShortened_data();
    void longPressIsShortened();
    void digitKeysRunTheirCommands();
    void exerciseButtonsSequence();
    void hideAndShowB();
    void badLinesChangeNothing();
    void hiddenEdgesAreDotted();
    void rightDragTurnsTheView();
    void menuHonoursForbiddenOptions();
    void helpGoesThroughFigureMessage();
    void viewAreaIsTheVisiblePart();
    void renderViews();
    void arrowsTurnByPacedSteps_data();
    void arrowsTurnByPacedSteps();
    void screenReaderHearsPointsAndViews();
    void readerPassSharesOneScene_data();
    void readerPassSharesOneScene();
    void turnTellsWhatItChanged_data();
    void turnTellsWhatItChanged();

private:
    QString text_;
};

void GE0CtlTest::initTestCase()
{
    text_ = ex33Text();
    QVERIFY(!text_.isEmpty());
    GE0Ctl::setStepPause(0);
}

void GE0CtlTest::embeddedFigureReads()
{
    GE0Ctl w(text_);
    QVERIFY(w.diagnostics().empty());
    QVERIFY(text_.endsWith(QStringLiteral("Fin de la figure")));
    QCOMPARE(w.figure().commandsForKey(1).size(), size_t(1));
}

void GE0CtlTest::turnPaintsEveryStep_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("painted");
    QTest::newRow("key 1: ten steps") << 1 << 10;
    QTest::newRow("key 2: ten steps") << 2 << 10;
    QTest::newRow("key 0: straight back") << 0 << 1;
}

void GE0CtlTest::turnPaintsEveryStep()
{
    QFETCH(int, key);
    QFETCH(int, painted);
    GE0Ctl w(text_);
    w.resize(960, 1080);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    if (key == 0)
        w.ExecuteCommand(kKey.arg(1));
    const int before = w.paintCount();
    QElapsedTimer timer;
    timer.start();
    w.ExecuteCommand(kKey.arg(key));
    const qint64 ns = timer.nsecsElapsed();
    QCOMPARE(w.paintCount() - before, painted);
    qInfo("key %d: %d painted steps at 960 x 1080, %.2f ms a step", key, painted,
          double(ns) / 1e6 / painted);
}

void GE0CtlTest::turnIsSynchronousAndHoldsInput()
{
    GE0Ctl w(text_);
    w.resize(480, 540);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The pupil presses 2 while the figure turns to ACG: the key waits until the turn is over.
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier,
                                                  QStringLiteral("2")));
    w.ExecuteCommand(kKey.arg(1));
    const Vec3 acg = w.figure().planeNormal(w.figure().find("p1"));
    QVERIFY(norm(cross(viewerDirection(w.view()), acg)) < 1e-9);
    // The line sent right after the turn sees the finished view.
    w.ExecuteCommand(QStringLiteral("Objet dessinable B,particularités:non dessiné"));
    QVERIFY(!w.figure().object("B")->appearance.drawn);
    QCoreApplication::processEvents();
    const Vec3 abc = w.figure().planeNormal(w.figure().find("p2"));
    QVERIFY(norm(cross(viewerDirection(w.view()), abc)) < 1e-9);
}

void GE0CtlTest::pauseHoldsEachStep()
{
    GE0Ctl w(text_);
    w.resize(300, 300);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    GE0Ctl::setStepPause(15);
    QElapsedTimer timer;
    timer.start();
    w.ExecuteCommand(kKey.arg(1));
    const qint64 ms = timer.elapsed();
    GE0Ctl::setStepPause(0);
    QVERIFY2(ms >= 10 * 15 - 5, qPrintable(QString::number(ms)));
}

// Five turns of 100 steps on one key, run ten times (5000 views), paint kMaxPressSteps views and
// end where the whole press ends: face on to ACG, the plane of the last of the five turns.
void GE0CtlTest::longPressIsShortened_data()
{
    QTest::addColumn<bool>("pupilKey");
    QTest::newRow("key-command line, ten times") << false;
    QTest::newRow("the pupil's key") << true;
}

void GE0CtlTest::longPressIsShortened()
{
    QFETCH(bool, pupilKey);
    GE0Ctl w(fiveLongTurnsOnKey1(text_));
    QVERIFY(w.diagnostics().empty());
    QCOMPARE(w.figure().commandsForKey(1).size(), size_t(5));
    w.resize(480, 540);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    const int before = w.paintCount();
    if (pupilKey)
        QTest::keyClick(&w, Qt::Key_1);
    else
        w.ExecuteCommand(QStringLiteral("Exécuter 10 fois la ou les commandes associées à la touche 1"));
    QCOMPARE(w.paintCount() - before, kMaxPressSteps);
    const Vec3 acg = w.figure().planeNormal(w.figure().find("p1"));
    QVERIFY(norm(cross(viewerDirection(w.view()), acg)) < 1e-9);
}

void GE0CtlTest::arrowsTurnByPacedSteps_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("aboutOz");  // degrees added to "verticale"
    QTest::addColumn<double>("tilt");     // degrees added to "horizontale"
    QTest::newRow("left") << int(Qt::Key_Left) << -GE0Ctl::kArrowTurnDegrees << 0.0;
    QTest::newRow("right") << int(Qt::Key_Right) << GE0Ctl::kArrowTurnDegrees << 0.0;
    QTest::newRow("up") << int(Qt::Key_Up) << 0.0 << -GE0Ctl::kArrowTurnDegrees;
    QTest::newRow("down") << int(Qt::Key_Down) << 0.0 << GE0Ctl::kArrowTurnDegrees;
}

// Each arrow turns the view by one paced turn, every step painted; the tilt stops at 90 degrees.
void GE0CtlTest::arrowsTurnByPacedSteps()
{
    QFETCH(int, key);
    QFETCH(double, aboutOz);
    QFETCH(double, tilt);
    GE0Ctl w(text_);
    w.resize(480, 540);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const ViewAngles before = w.view();
    const int painted = w.paintCount();
    QTest::keyClick(&w, Qt::Key(key));
    QCOMPARE(w.paintCount() - painted, GE0Ctl::kArrowTurnSteps);
    QVERIFY(std::abs(degrees(w.view().vertical - before.vertical) - aboutOz) < 1e-6);
    QVERIFY(std::abs(degrees(w.view().horizontal - before.horizontal) - tilt) < 1e-6);
    QVERIFY(w.viewName().startsWith(QStringLiteral("vue tournée : ")));
    if (tilt != 0.0) {
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(&w, Qt::Key(key));
        QVERIFY(std::abs(std::abs(degrees(w.view().horizontal)) - 90) < 1e-6);
    }
}

// The drawn points as children ("caché" behind the opaque cube), the view's name after a turn.
void GE0CtlTest::screenReaderHearsPointsAndViews()
{
    GE0Ctl w(text_);
    w.setAccessibleName(QStringLiteral("Figure"));
    w.resize(480, 540);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&w);
    QCOMPARE(face->role(), QAccessible::Canvas);
    QStringList names, said;
    for (int i = 0; i < face->childCount(); ++i)
        if (QAccessibleInterface *child = face->child(i); child->role() == QAccessible::Graphic) {
            names << child->text(QAccessible::Name);
            said << child->text(QAccessible::Description);
            QVERIFY(QRect(w.mapToGlobal(QPoint(0, 0)), w.size()).contains(child->rect()));
        }
    // F, E, D and H are not drawn
    QCOMPARE(names, (QStringList{"point B", "point A", "point G", "point C"}));
    QCOMPARE(said[1], QString("A : 1 ; -1 ; -1"));
    QVERIFY(said.filter(", caché").isEmpty()); // none of them is behind the cube
    // the corners that are not drawn: drawn, the one at the back is heard "caché"
    for (const char *corner : {"D", "E", "F", "H"})
        w.ExecuteCommand(QStringLiteral("Objet dessinable %1,particularités:noir").arg(QLatin1String(corner)));
    QStringList hidden;
    for (int i = 0; i < face->childCount(); ++i)
        if (face->child(i)->text(QAccessible::Description).endsWith(QStringLiteral(", caché")))
            hidden << face->child(i)->text(QAccessible::Name);
    QCOMPARE(hidden, QStringList{"point D"});
    QCOMPARE(face->text(QAccessible::Name), QString("Figure"));
    QTest::keyClick(&w, Qt::Key_1);
    QCOMPARE(face->text(QAccessible::Name), QString("Figure, vue de face du plan ACG"));
    QTest::keyClick(&w, Qt::Key_0);
    QCOMPARE(w.viewName(), QString("vue mémorisée"));
}

void GE0CtlTest::readerPassSharesOneScene_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("arrow turn") << "right";
    QTest::newRow("digit key turn") << "1";
    QTest::newRow("right drag") << "drag";
    QTest::newRow("appearance line") << "draw D";
    QTest::newRow("view line") << "line 2";
    QTest::newRow("new area") << "resize";
}

// After a change, a screen reader asks every drawn point for its name, description and place (the
// bridge asks whether it is valid too): the view's scene is worked out once for that whole pass,
// and what the points say is what a scene made afresh for the new view shows.
void GE0CtlTest::readerPassSharesOneScene()
{
    QFETCH(QString, change);
    GE0Ctl w(text_);
    w.resize(480, 540);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // E, F and H drawn as well: from some views a face of the cube hides one of them
    for (const char *corner : {"E", "F", "H"})
        w.ExecuteCommand(QStringLiteral("Objet dessinable %1,particularités:noir").arg(QLatin1String(corner)));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&w);
    // "point A — A : 1 ; -1 ; -1 @ (x, y)": what each drawn point says, and its place on the screen
    auto readAll = [&] {
        QStringList said;
        const int count = face->childCount();
        for (int i = 0; i < count; ++i)
            if (QAccessibleInterface *child = face->child(i); child->role() == QAccessible::Graphic && child->isValid()) {
                const QPoint at = w.mapFromGlobal(child->rect().center());
                said << QStringLiteral("%1 — %2 @ (%3, %4)")
                            .arg(child->text(QAccessible::Name), child->text(QAccessible::Description))
                            .arg(at.x())
                            .arg(at.y());
            }
        return said;
    };
    const QStringList before = readAll();
    QCOMPARE(before.size(), 7);
    if (change == "right") {
        QTest::keyClick(&w, Qt::Key_Right);
    } else if (change == "1") {
        QTest::keyClick(&w, Qt::Key_1);
    } else if (change == "drag") {
        auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent e(type, pos, w.mapToGlobal(pos), button, held, Qt::NoModifier);
            QApplication::sendEvent(&w, &e);
        };
        send(QEvent::MouseButtonPress, {200, 200}, Qt::RightButton, Qt::RightButton);
        for (int i = 1; i <= 20; ++i)
            send(QEvent::MouseMove, QPointF(200 + 6 * i, 200), Qt::NoButton, Qt::RightButton);
        send(QEvent::MouseButtonRelease, {320, 200}, Qt::RightButton, Qt::NoButton);
    } else if (change == "draw D") {
        w.ExecuteCommand(QStringLiteral("Objet dessinable D,particularités:noir"));
    } else if (change == "line 2") {
        w.ExecuteCommand(kKey.arg(2));
    } else if (change == "resize") {
        w.resize(300, 700);
    }
    const int builds = w.sceneBuilds();
    const QStringList after = readAll();
    QVERIFY(w.sceneBuilds() - builds <= 1);
    const int again = w.sceneBuilds();
    QCOMPARE(readAll(), after); // read again without a change: nothing worked out again
    QCOMPARE(w.sceneBuilds(), again);
    QVERIFY(after != before);

    // what a scene made afresh shows: the same drawn points, at the same places, hidden as it says
    const Scene fresh = buildScene(w.figure(), projectionFor(w.figure(), QRectF(w.viewArea())));
    QStringList expected;
    for (const ScenePoint &p : fresh.points) {
        const SpaceObject &o = w.figure().objects()[std::size_t(p.object)];
        if (o.name.empty())
            continue;
        const QString name = QString::fromStdString(o.name);
        expected << QStringLiteral("point %1 @ (%2, %3)%4")
                        .arg(name)
                        .arg(int(p.screen.x))
                        .arg(int(p.screen.y))
                        .arg(p.hidden ? QStringLiteral(", caché") : QString());
    }
    QStringList heard;
    for (const QString &line : after) {
        const QString name = line.section(QStringLiteral(" — "), 0, 0);
        const QString place = line.mid(line.lastIndexOf(QStringLiteral(" @ ")));
        heard << name + place + (line.contains(QStringLiteral(", caché @")) ? QStringLiteral(", caché") : QString());
    }
    QCOMPARE(heard, expected);
    if (change == "draw D")
        QCOMPARE(after.size(), before.size() + 1);
}

void GE0CtlTest::turnTellsWhatItChanged_data()
{
    QTest::addColumn<QString>("keys");    // pressed one after the other; R: the right arrow
    QTest::addColumn<bool>("read");       // a screen reader reads every point before each press
    QTest::addColumn<QString>("changing"); // for each press, whether it changes what some point says
    QTest::newRow("face view of ABC") << "2" << true << "y";
    QTest::newRow("face view of ACG") << "1" << true << "y";
    QTest::newRow("ABC and back to the stored view") << "20" << true << "yy";
    QTest::newRow("an arrow, nothing goes behind") << "R" << true << "n";
    QTest::newRow("points never read") << "2" << false << "y";
}

// After a turn the component tells its new name, and each point that a screen reader has read and
// that now says something else ("caché" came or went), once each; the others tell nothing.
void GE0CtlTest::turnTellsWhatItChanged()
{
    QFETCH(QString, keys);
    QFETCH(bool, read);
    QFETCH(QString, changing);
    GE0Ctl w(text_);
    w.resize(480, 540);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (const char *corner : {"D", "E", "F", "H"})
        w.ExecuteCommand(QStringLiteral("Objet dessinable %1,particularités:noir").arg(QLatin1String(corner)));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&w);
    auto said = [&] {
        QMap<QString, QString> points;
        for (int i = 0; i < face->childCount(); ++i)
            if (QAccessibleInterface *child = face->child(i); child->role() == QAccessible::Graphic)
                points[child->text(QAccessible::Name)] = child->text(QAccessible::Description);
        return points;
    };
    QStringList told;
    int renamed = 0;
    FigureAccessibility::setEventSeam([&](QAccessibleEvent *e) {
        if (e->type() == QAccessible::DescriptionChanged && e->accessibleInterface())
            told << e->accessibleInterface()->text(QAccessible::Name);
        else if (e->type() == QAccessible::NameChanged && e->object() == &w)
            ++renamed;
    });
    auto noSeam = qScopeGuard([] { FigureAccessibility::setEventSeam(nullptr); });
    for (int k = 0; k < keys.size(); ++k) {
        const QMap<QString, QString> before = read ? said() : QMap<QString, QString>();
        told.clear();
        renamed = 0;
        QTest::keyClick(&w, keys[k] == 'R' ? Qt::Key_Right : Qt::Key(Qt::Key_0 + keys[k].digitValue()));
        QCOMPARE(renamed, 1);
        if (!read) {
            QVERIFY2(told.isEmpty(), qPrintable(told.join(", ")));
            continue;
        }
        const QMap<QString, QString> after = said();
        QStringList changed;
        for (auto it = after.begin(); it != after.end(); ++it)
            if (before.value(it.key()) != it.value())
                changed << it.key();
        QCOMPARE(!changed.isEmpty(), changing[k] == 'y');
        std::sort(told.begin(), told.end());
        QCOMPARE(told, changed); // once each, in no particular order
    }
}

void GE0CtlTest::digitKeysRunTheirCommands()
{
    GE0Ctl w(text_);
    w.resize(480, 540);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_2);
    const Vec3 abc = w.figure().planeNormal(w.figure().find("p2"));
    QVERIFY(norm(cross(viewerDirection(w.view()), abc)) < 1e-9);
    QTest::keyClick(&w, Qt::Key_0);
    QVERIFY(std::abs(degrees(w.view().vertical) + 20) < 1e-6);
    QVERIFY(std::abs(degrees(w.view().horizontal) - 20) < 1e-6);
    // A key without commands does nothing.
    const ViewAngles before = w.view();
    QTest::keyClick(&w, Qt::Key_5);
    QCOMPARE(w.view().vertical, before.vertical);
}

// The three view buttons of the exercise, as its handlers send their lines.
void GE0CtlTest::exerciseButtonsSequence()
{
    GE0Ctl w(text_);
    w.resize(480, 540);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto drawn = [&](const char *p) { return w.figure().object(p)->appearance.drawn; };

    // "Plan du triangle ACG de face"
    w.ExecuteCommand(kKey.arg(1));
    w.ExecuteCommand(QStringLiteral("Objet dessinable B,particularités:non dessiné"));
    QVERIFY(!drawn("B") && drawn("G"));
    // "Plan du triangle ABC de face"
    w.ExecuteCommand(QStringLiteral("Objet dessinable B,particularités:noir"));
    w.ExecuteCommand(kKey.arg(2));
    w.ExecuteCommand(QStringLiteral("Objet dessinable G,particularités:non dessiné"));
    QVERIFY(drawn("B") && !drawn("G"));
    const Vec3 abc = w.figure().planeNormal(w.figure().find("p2"));
    QVERIFY(norm(cross(viewerDirection(w.view()), abc)) < 1e-9);
    // "Figure initiale"
    w.ExecuteCommand(kKey.arg(0));
    w.ExecuteCommand(QStringLiteral("Objet dessinable G,particularités:noir"));
    QVERIFY(drawn("B") && drawn("G"));
    QVERIFY(std::abs(degrees(w.view().vertical) + 20) < 1e-6);
    QVERIFY(std::abs(degrees(w.view().horizontal) - 20) < 1e-6);
    QVERIFY(std::abs(degrees(w.view().frontal)) < 1e-6);
    QVERIFY(w.lastLineError().isEmpty());
}

void GE0CtlTest::hideAndShowB()
{
    GE0Ctl w(text_);
    w.resize(960, 1080);
    const QPointF b = screenOf(w, "B");
    QVERIFY(darkAround(w.grab().toImage(), b) > 10);
    w.ExecuteCommand(QStringLiteral("Objet dessinable B,particularités:non dessiné"));
    QCOMPARE(darkAround(w.grab().toImage(), b), 0);
    w.ExecuteCommand(QStringLiteral("Objet dessinable B,particularités:noir"));
    QVERIFY(darkAround(w.grab().toImage(), b) > 10);
}

void GE0CtlTest::badLinesChangeNothing()
{
    GE0Ctl w(text_);
    w.resize(480, 540);
    const QImage before = w.grab().toImage();
    for (const QString &line :
         {QStringLiteral("Objet dessinable Z,particularités:noir"),
          QStringLiteral("Objet dessinable B,particularités:transparent"),
          QStringLiteral("Exécuter 1 fois la ou les commandes associées à la touche x"),
          QStringLiteral("Exécuter 1 fois la ou les commandes associées à la touche 5"),
          QStringLiteral("Teste existence d'un objet S"), QString()}) {
        w.ExecuteCommand(line);
        QCOMPARE(w.grab().toImage(), before);
    }
    QVERIFY(!w.lastLineError().isEmpty());
}

void GE0CtlTest::hiddenEdgesAreDotted()
{
    GE0Ctl w(text_);
    w.resize(960, 1080);
    const QImage img = w.grab().toImage();
    const QColor edge(34, 52, 92);
    // AB is in view: drawn whole. DA and DC are hidden: dotted, about a third of their length.
    const double ab = coverage(img, screenOf(w, "A"), screenOf(w, "B"), edge);
    const double da = coverage(img, screenOf(w, "D"), screenOf(w, "A"), QColor(52, 68, 104));
    const double dc = coverage(img, screenOf(w, "D"), screenOf(w, "C"), QColor(52, 68, 104));
    qInfo("coverage: AB %.2f, DA %.2f, DC %.2f", ab, da, dc);
    QVERIFY2(ab > 0.95, qPrintable(QString::number(ab)));
    QVERIFY2(da > 0.1 && da < 0.75, qPrintable(QString::number(da)));
    QVERIFY2(dc > 0.1 && dc < 0.75, qPrintable(QString::number(dc)));
    // [AG] is red and hidden: dotted red.
    const double ag = coverage(img, screenOf(w, "A"), screenOf(w, "G"), QColor(214, 36, 36));
    QVERIFY2(ag > 0.1 && ag < 0.8, qPrintable(QString::number(ag)));
    // Without "Parties cachées en pointillé" the hidden edges are not drawn.
    QString plain = text_;
    plain.replace(QStringLiteral("Parties cachées en pointillé\r\n"), QString());
    GE0Ctl v(plain);
    QVERIFY(v.diagnostics().empty());
    v.resize(960, 1080);
    const QImage img2 = v.grab().toImage();
    QVERIFY(coverage(img2, screenOf(v, "D"), screenOf(v, "A"), QColor(52, 68, 104)) < 0.02);
}

void GE0CtlTest::rightDragTurnsTheView()
{
    GE0Ctl w(text_);
    w.resize(480, 540);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const ViewAngles start = w.view();
    const QPointF p0(200, 200);
    auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, pos, w.mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    };
    send(QEvent::MouseButtonPress, p0, Qt::RightButton, Qt::RightButton);
    for (int i = 1; i <= 20; ++i)
        send(QEvent::MouseMove, p0 + QPointF(2 * i, i), Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, p0 + QPointF(40, 20), Qt::RightButton, Qt::NoButton);
    // 40 pixels to the right and 20 down: half a degree a pixel.
    QVERIFY(std::abs(degrees(w.view().vertical - start.vertical) - 20) < 1e-9);
    QVERIFY(std::abs(degrees(w.view().horizontal - start.horizontal) - 10) < 1e-9);
    QVERIFY(!QApplication::activePopupWidget()); // a drag opens no menu
    // Moving without a button held turns nothing.
    const ViewAngles after = w.view();
    send(QEvent::MouseMove, p0 + QPointF(100, 100), Qt::NoButton, Qt::NoButton);
    QCOMPARE(w.view().vertical, after.vertical);

    // A right click without a drag opens the component's menu at the pointer, and turns nothing.
    QString firstEntry;
    QTimer::singleShot(100, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            firstEntry = menu->actions().value(0)->text();
            menu->close();
        }
    });
    send(QEvent::MouseButtonPress, p0, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, p0 + QPointF(1, 1), Qt::RightButton, Qt::NoButton);
    QCOMPARE(firstEntry, QStringLiteral("Affichage"));
    QCOMPARE(w.view().vertical, after.vertical);
}

void GE0CtlTest::menuHonoursForbiddenOptions()
{
    GE0Ctl w(text_);
    QCOMPARE(w.menuPaths(), QStringList({"1", "1-1", "1-1-1", "1-1-2", "1-1-3", "1-2"}));
    QString open = text_;
    open.replace(QStringLiteral("Options interdites: 2,3,3-5,3-6,3-7,4,5,6,7\r\n\r\n"), QString());
    GE0Ctl all(open);
    QVERIFY(all.diagnostics().empty());
    QCOMPARE(all.menuPaths(),
             QStringList({"1", "1-1", "1-1-1", "1-1-2", "1-1-3", "1-2", "6", "6-1", "7", "7-1"}));
    QString some = text_;
    some.replace(QStringLiteral("2,3,3-5,3-6,3-7,4,5,6,7"), QStringLiteral("1-1-2,6"));
    GE0Ctl partly(some);
    QCOMPARE(partly.menuPaths(), QStringList({"1", "1-1", "1-1-1", "1-1-3", "1-2", "7", "7-1"}));

    // The menu's views run the commands; "Revenir à la vue initiale" turns back.
    w.resize(300, 300);
    QMenu *menu = w.createMenu();
    QAction *views = menu->actions().at(0)->menu()->actions().at(0);
    QAction *first = views->menu()->actions().at(0);
    QVERIFY(first->text().contains(QStringLiteral("Touche 0")));
    QAction *acg = views->menu()->actions().at(1);
    acg->trigger();
    const Vec3 n = w.figure().planeNormal(w.figure().find("p1"));
    QVERIFY(norm(cross(viewerDirection(w.view()), n)) < 1e-9);
    menu->actions().at(0)->menu()->actions().at(1)->trigger();
    QVERIFY(std::abs(degrees(w.view().vertical) + 20) < 1e-9);
    delete menu;
}

void GE0CtlTest::helpGoesThroughFigureMessage()
{
    QString open = text_;
    open.replace(QStringLiteral("Options interdites: 2,3,3-5,3-6,3-7,4,5,6,7\r\n\r\n"), QString());
    GE0Ctl w(open);
    QStringList seen;
    FigureControl::setMessageHook(
        [&](FigureControl *f, const QString &, const QString &title, const QString &text) {
            QCOMPARE(f, &w);
            seen << title << text;
        });
    QMenu *menu = w.createMenu();
    menu->actions().at(2)->menu()->actions().at(0)->trigger();
    FigureControl::setMessageHook(nullptr);
    delete menu;
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0], QStringLiteral("Aide"));
    QVERIFY(seen[1].contains(QStringLiteral("bouton droit")));
    QVERIFY(seen[1].contains(QStringLiteral("Touche 1")));
}

void GE0CtlTest::viewAreaIsTheVisiblePart()
{
    QWidget window;
    window.resize(1920, 1000);
    auto *w = new GE0Ctl(text_, &window);
    w->setGeometry(960, 0, 960, 1080); // as tall as the screen, below the window's bottom
    QCOMPARE(w->viewArea(), QRect(0, 0, 960, 1000));
    const Projection p = projectionFor(w->figure(), QRectF(w->viewArea()));
    QCOMPARE(p.centreY, 500.0);
    QCOMPARE(p.pixelsPerUnit, 0.15 * 960);
}

void GE0CtlTest::renderViews()
{
    GE0Ctl w(text_);
    w.resize(960, 1080);
    const QByteArray dir = qgetenv("PYTHA_SPACE_FIGURES_DIR");
    struct Shot {
        int key;
        const char *file;
        const char *hide;
        const char *show;
    };
    const Shot shots[] = {{-1, "ex33.png", nullptr, nullptr},
                          {1, "ex33_key1.png", "B", nullptr},
                          {2, "ex33_key2.png", "G", "B"},
                          {0, "ex33_key0.png", nullptr, "G"}};
    for (const Shot &s : shots) {
        if (s.show)
            w.ExecuteCommand(QStringLiteral("Objet dessinable %1,particularités:noir").arg(s.show));
        if (s.key >= 0)
            w.ExecuteCommand(kKey.arg(s.key));
        if (s.hide)
            w.ExecuteCommand(
                QStringLiteral("Objet dessinable %1,particularités:non dessiné").arg(s.hide));
        const QImage img = w.grab().toImage();
        QCOMPARE(img.size(), QSize(960, 1080));
        // A drawn point shows its mark.
        QVERIFY(darkAround(img, screenOf(w, "A")) > 10);
        if (!dir.isEmpty())
            QVERIFY(img.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') +
                             QLatin1String(s.file)));
    }
}

QTEST_MAIN(GE0CtlTest)
#include "ge0ctl_test.moc"
