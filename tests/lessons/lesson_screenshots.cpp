// SPDX-License-Identifier: GPL-3.0-or-later
// Window pictures of the five lessons, as they open and at their last step, for the docs:
//   lesson_screenshots <folder>   (run from the folder that holds the lesson texts)
// The screen size is the platform's (for example the offscreen platform with a configuration file).
#include "lesson_test_support.h"
#include "pyth1.h"
#include "pyth2.h"
#include "pyth3.h"
#include "rpyt1.h"
#include "rpyth2.h"

#include <QDir>
#include <QScreen>

using pytha::figure::Point;

namespace {
// Set once in main before the first picture, then read by shoot for each file name.
QString folder;

// The screen size becomes part of the file name, so runs at different sizes can share a folder:
// "pyth1-open" on an 800 x 600 screen gives pyth1-open-800x600.png.
void shoot(QWidget *window, const QString &name)
{
    settle();
    const QSize s = QGuiApplication::primaryScreen()->size();
    const QString file = QStringLiteral("%1/%2-%3x%4.png").arg(folder, name).arg(s.width()).arg(s.height());
    // grab renders the widget itself rather than copying the screen, which is why the offscreen
    // platform works too.
    window->grab().save(file);
    qInfo("%s", qPrintable(file));
}

// Each lesson starts from freshRun, and the form fills the screen before any gesture or picture.
template <class Form>
Form *open(const QString &name)
{
    freshRun();
    auto *form = openLesson<Form>(name);
    form->resize(QGuiApplication::primaryScreen()->size());
    settle();
    return form;
}

Point plus(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
// The vector must not be zero, since its length is the divisor. For example (3, 4) has length 5
// and gives (0.6, 0.8).
Point unit(Point p)
{
    const double n = std::hypot(p.x, p.y);
    return {p.x / n, p.y / n};
}

// The gestures find objects by name, so their order matters: (AB) and A give the perpendicular, d1
// then carries C, and only after that can C be dragged. Command1 is clicked after each figure is
// built, before work starts on the next.
void pyth1Pictures()
{
    auto *form = open<pyth1>("pyth1");
    shoot(form, "pyth1-open");
    GP0Ctl *f1 = plane(form->GP0Ctl[0]);
    useTool(*f1, "2-2-7-1", [](QDialog *d) { choose(d, "choice1", "A"); choose(d, "choice2", "B"); pressOk(d); });
    useTool(*f1, "2-2-1-3", [](QDialog *d) { choose(d, "choice1", "(AB)"); choose(d, "choice2", "A"); pressOk(d); });
    useTool(*f1, "2-1-1-6", [](QDialog *d) { choose(d, "choice1", "d1"); type(d, "name", "C"); pressOk(d); });
    drag(f1, "C", {1.45, 2.18}); // the pupil slides C along the perpendicular
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    GP0Ctl *f2 = plane(form->GP0Ctl[1]);
    useTool(*f2, "2-2-7-1", [](QDialog *d) { choose(d, "choice1", "A"); choose(d, "choice2", "C"); pressOk(d); });
    useTool(*f2, "2-2-1-3", [](QDialog *d) { choose(d, "choice1", "(AC)"); choose(d, "choice2", "A"); pressOk(d); });
    useTool(*f2, "2-1-1-6", [](QDialog *d) { choose(d, "choice1", "d1"); type(d, "name", "B"); pressOk(d); });
    drag(f2, "B", {-2.24, -0.34});
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    GP0Ctl *f3 = plane(form->GP0Ctl[2]);
    useTool(*f3, "2-2-4-6", [](QDialog *d) { choose(d, "choice1", "B"); choose(d, "choice2", "C"); pressOk(d); });
    useTool(*f3, "2-1-1-7", [](QDialog *d) { choose(d, "choice1", "c1"); type(d, "name", "A"); pressOk(d); });
    drag(f3, "A", {1.5, 0.9});
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    GP0Ctl *f4 = plane(form->GP0Ctl[3]);
    const struct { const char *point; Point to; } moves[7] = {
        {"C", {1.8, 2.5}}, {"B", {2.5, -2.0}}, {"A", {-1.0, 1.0}}, {"C", {-3.0, -1.0}},
        {"B", {3.0, 0.5}}, {"A", {0.5, 2.0}}, {"B", {2.8, -0.8}},
    };
    // One click per move, so each of the seven triangles is submitted separately.
    for (int i = 0; i < 7; ++i) {
        drag(f4, moves[i].point, moves[i].to);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    }
    shoot(form, "pyth1-end");
}

void pyth2Pictures()
{
    auto *form = open<pyth2>("pyth2");
    shoot(form, "pyth2-open");
    GP0Ctl *f = plane(form->GP0Ctl1);
    // Read from the open figure, so the drag is relative: C is sent 0.3 units down in y from
    // wherever it starts.
    const Point c = pointOf(f, "C");
    drag(f, "C", {c.x, c.y - 0.3});
    shoot(form, "pyth2-end");
}

void pyth3Pictures()
{
    // Set on the class before the form exists, so it already holds when the lesson opens.
    pyth3::setFramePause(0);
    auto *form = open<pyth3>("pyth3");
    shoot(form, "pyth3-open");
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    shoot(form, "pyth3-end");
}

void rpyt1Pictures()
{
    auto *form = open<rpyt1>("rpyt1");
    shoot(form, "rpyt1-open");
    GP0Ctl *f = plane(form->GP0Ctl1);
    const char *names[3][6] = {{"A", "B", "C", "D", "E", "F"}, {"O", "P", "G", "H", "I", "J"}, {"K", "L", "Q", "R", "M", "N"}};
    const double lengths[3] = {4, 12, 12};
    for (int t = 0; t < 3; ++t) {
        const auto &n = names[t];
        drag(f, n[0], pointOf(f, n[2]));
        // Measured after the first drag, because moving that point changes the direction towards
        // n[1].
        const Point u = unit({pointOf(f, n[1]).x - pointOf(f, n[0]).x, pointOf(f, n[1]).y - pointOf(f, n[0]).y});
        // (u.y, -u.x) is u turned a quarter clockwise, so the target lies square to the side at
        // the given length. With u = (1, 0) and length 4, D is sent to C plus (0, -4).
        drag(f, n[3], plus(pointOf(f, n[2]), {lengths[t] * u.y, -lengths[t] * u.x}));
        const bool onEnd = t == 2; // the blue free point on R keeps N in view
        // The last two points go to opposite ends: E near B and F on D in the first row, but M
        // near R and N on L in the third.
        drag(f, n[4], plus(pointOf(f, onEnd ? n[3] : n[1]), {0.08, 0.1}));
        drag(f, n[5], pointOf(f, onEnd ? n[1] : n[3]));
    }
    shoot(form, "rpyt1-end");
}

void rpyth2Pictures()
{
    auto *form = open<rpyth2>("rpyth2");
    shoot(form, "rpyth2-open");
    drag(plane(form->GP0Ctl1), "B", {2.6, -1.4});
    shoot(form, "rpyth2-end");
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // Saving a picture does not create directories, so the folder and any missing parents are made
    // first.
    QDir().mkpath(folder);
    pyth1Pictures();
    pyth2Pictures();
    pyth3Pictures();
    rpyt1Pictures();
    rpyth2Pictures();
    // Done while app still exists, because widgets need a live QApplication.
    resetFormRegistry();
    return 0;
}
