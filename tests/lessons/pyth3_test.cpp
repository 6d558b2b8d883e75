// SPDX-License-Identifier: GPL-3.0-or-later
// The proof lesson played as a pupil would: five presses of the one button, each with its caption,
// its frames and the figure it leaves; the animation painted frame by frame and held; input made
// during an animation handled after it; the fifth press leading to pyth2.
#include "lesson_test_support.h"
#include "pyth3.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
struct Frames {
    QStringList objects; // the animated value of each frame
    QList<double> values;
    int count(const QString &object) const { return int(objects.count(object)); }
};

Frames &frames()
{
    static Frames f;
    return f;
}

bool drawn(GP0Ctl *f, const char *name) { return !appearanceOf(f, name).hidden; }
} // namespace

class Pyth3Test : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        freshRun();
        pyth3::setFramePause(0);
        frames() = {};
        pyth3::setFrameObserver([](const QString &object, double value) {
            frames().objects << object;
            frames().values << value;
        });
    }
    void cleanup()
    {
        pyth3::setFrameObserver({});
        pyth3::setFramePause(30);
    }
    void opening();
    void fivePresses();
    void animationFollowsTheDraggedTriangle();
    void framesAreHeldAndInputWaits();
};

void Pyth3Test::opening()
{
    auto *form = openLesson<pyth3>("pyth3");
    QCOMPARE(form->windowTitle(), QString("PYTHAGORE 2"));
    QCOMPARE(form->Command1->text(), QString());
    QVERIFY(!form->Command1->isHidden());
    QVERIFY(form->Command2->isHidden());
    QVERIFY(form->Command3->isHidden());
    QCOMPARE(form->values<pyth3::Values>().step, qint16(0));
}

void Pyth3Test::fivePresses()
{
    auto *form = openLesson<pyth3>("pyth3");
    GP0Ctl *f = plane(form->GP0Ctl2);

    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Command1->text(), QString("ANIMATION POUR LES SURFACES BLEUES"));
    QCOMPARE(frames().count("k1"), 11);
    QCOMPARE(frames().count("a"), 46);
    QCOMPARE(frames().count("k3"), 11);
    QCOMPARE(frames().objects.mid(0, 11), QStringList(11, "k1")); // the three moves in order
    QCOMPARE(frames().objects.mid(11, 46), QStringList(46, "a"));
    QVERIFY(frames().values[10] < 1 && frames().values[10] > 0.99);
    QCOMPARE(frames().values[56], 90.0);
    // CDA (t10) and CFH (t30) hatched; t' hidden again; k1 back at 0
    QVERIFY(drawn(f, "t10"));
    QVERIFY(appearanceOf(f, "t10").hatchingInverse);
    QVERIFY(!drawn(f, "t'"));
    QVERIFY(drawn(f, "t30"));
    QVERIFY(!drawn(f, "B1"));
    QVERIFY(drawn(f, "H"));
    QVERIFY(drawn(f, "[AH]"));
    QCOMPARE(f->ObjectValue("k1"), 0.0);

    frames() = {};
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Command1->text(), QString("ANIMATION 1"));
    QCOMPARE(frames().count("k1"), 21);
    QCOMPARE(frames().objects.size(), 21);
    QVERIFY(frames().values.last() > 1 && frames().values.last() < 1.05);
    QVERIFY(drawn(f, "t10"));
    QVERIFY(drawn(f, "t2"));
    QVERIFY(drawn(f, "B1"));
    QVERIFY(appearanceOf(f, "[BB1]").dashed && drawn(f, "[BB1]"));
    QVERIFY(!drawn(f, "H"));
    QVERIFY(!drawn(f, "[AH]"));
    QVERIFY(!drawn(f, "t30"));
    QVERIFY(!drawn(f, "p"));

    frames() = {};
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Command1->text(), QString("ANIMATION 2"));
    QCOMPARE(frames().count("a"), 91);
    QCOMPARE(frames().objects.size(), 91);
    QVERIFY(!drawn(f, "t10"));
    QVERIFY(!drawn(f, "B1"));
    QVERIFY(drawn(f, "t2"));
    QVERIFY(drawn(f, "t'"));
    QVERIFY(drawn(f, "p"));
    QVERIFY(drawn(f, "H"));
    QVERIFY(drawn(f, "[AH]"));
    QVERIFY(!drawn(f, "t30"));

    frames() = {};
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Command1->text(), QString("ANIMATION 3"));
    QCOMPARE(frames().count("k3"), 21);
    QCOMPARE(frames().objects.size(), 21);
    QVERIFY(drawn(f, "t'"));
    QVERIFY(drawn(f, "t30"));
    QVERIFY(!drawn(f, "t10"));
    QVERIFY(drawn(f, "A1"));
    QVERIFY(appearanceOf(f, "[AA1]").dashed && drawn(f, "[AA1]"));
    QVERIFY(!drawn(f, "c"));
    QVERIFY(!drawn(f, "tr"));
    QVERIFY(!drawn(f, "[AB]"));
    QVERIFY(!drawn(f, "[BH]"));
    QVERIFY(drawn(f, "H"));
    QVERIFY(drawn(f, "[AH]"));

    frames() = {};
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(frames().objects.isEmpty());
    settle();
    QVERIFY(!openedForm("pyth3"));
    QVERIFY(openedForm("pyth2"));
    QVERIFY(openedForm(kTableOfContents)); // behind pyth2

    // opened again, the lesson starts from the beginning
    openForm("pyth3");
    auto *again = dynamic_cast<pyth3 *>(openedForm("pyth3"));
    QCOMPARE(again->values<pyth3::Values>().step, qint16(0));
    QCOMPARE(again->Command1->text(), QString());
}

// After the pupil has changed the triangle, the hatched triangles follow its new shape.
void Pyth3Test::animationFollowsTheDraggedTriangle()
{
    auto *form = openLesson<pyth3>("pyth3");
    GP0Ctl *f = plane(form->GP0Ctl2);
    drag(f, "B", {2.8, -1.4});
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // t30 ends as CFH: its last vertex is H of the dragged figure
    const int t30 = f->figure().find("T30");
    QVERIFY(t30 >= 0);
    const auto h = pointOf(f, "H");
    const auto end = pointOf(f, "T30");
    QVERIFY(distance(h, end) < 0.1 * distance(pointOf(f, "A"), h) + 1e-9);
}

// With the pause of the program, every frame stays at least 30 ms on the screen; a press made
// during the animation waits and is handled once it is over. Only lower bounds of time: how much
// longer a frame stays depends on the machine's speed.
void Pyth3Test::framesAreHeldAndInputWaits()
{
    pyth3::setFramePause(30);
    auto *form = openLesson<pyth3>("pyth3");
    QList<qint16> stepsSeen;
    QList<qint64> frameTimes; // nanoseconds since the click, at each frame
    QElapsedTimer clock;
    bool posted = false;
    pyth3::setFrameObserver([&](const QString &, double) {
        frameTimes << clock.nsecsElapsed();
        stepsSeen << form->values<pyth3::Values>().step;
        if (!posted) {
            posted = true;
            const QPointF centre = QRectF(form->Command1->rect()).center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                auto *event = new QMouseEvent(type, centre, form->Command1->mapToGlobal(centre), Qt::LeftButton,
                                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                              Qt::NoModifier);
                QCoreApplication::postEvent(form->Command1, event);
            }
        }
    });
    clock.start();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(stepsSeen.size(), 68);
    QVERIFY2(elapsed >= 68 * 30, qPrintable(QString::number(elapsed)));
    // each frame is held before the next one is drawn, not all the pause at the end
    for (qsizetype i = 1; i < frameTimes.size(); ++i)
        QVERIFY2(frameTimes[i] - frameTimes[i - 1] >= 30'000'000,
                 qPrintable(QStringLiteral("frame %1: %2 ns").arg(i).arg(frameTimes[i] - frameTimes[i - 1])));
    // the press made at the first frame has not been handled during the animation
    QCOMPARE(stepsSeen, QList<qint16>(68, 1));
    QCOMPARE(form->values<pyth3::Values>().step, qint16(1));
    pyth3::setFramePause(0);
    QCoreApplication::processEvents();
    QCOMPARE(form->values<pyth3::Values>().step, qint16(2));
    QCOMPARE(form->Command1->text(), QString("ANIMATION 1"));
}

QTEST_MAIN(Pyth3Test)
#include "pyth3_test.moc"
