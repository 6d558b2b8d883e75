// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil sees of the other exercises at their last stage (and ex33 after each view
// button): every text shows whole in its box. With PYTHA_PICTURES_DIR set, each window is also
// saved there as a PNG (run it on a real screen, e.g. Xvfb at 1920 x 1080, to get the pictures
// of the docs).
#include "ex33.h"
#include "ex34.h"
#include "others_test_support.h"
#include "right_angle_exercise.h"

#include "ge0ctl.h"

#include <QDir>
#include <QImage>

using namespace others;

namespace {
// The boxes shown whose text is cut off, or set so small to fit that a pupil can hardly read it.
QStringList cutTexts(QWidget *window)
{
    // findChildren also reaches boxes nested in child widgets, and hidden ones are skipped. The
    // two checks are independent, so a box that is both cut off and below 8 pt gives two entries;
    // an empty list means that nothing is wrong.
    QStringList cut;
    for (TextBox *box : window->findChildren<TextBox *>()) {
        if (!box->isVisible())
            continue;
        if (!box->textFits())
            cut << box->objectName() + ": " + box->text();
        if (box->font().pointSizeF() < 8.0)
            cut << QStringLiteral("%1 at %2 pt: %3").arg(box->objectName()).arg(box->font().pointSizeF()).arg(box->text());
    }
    return cut;
}

// Pending events are processed first so that the window is painted in its latest state. A QVERIFY
// that fails in here marks the test as failed but returns only from this helper, so the calling
// slot goes on.
void picture(QWidget *window, const QString &name)
{
    QCoreApplication::processEvents();
    const QString dir = qEnvironmentVariable("PYTHA_PICTURES_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(window->grab().toImage().save(dir + "/" + name + ".png"));
}
}

class OthersPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        GE0Ctl::setStepPause(0);
    }
    void init() { freshRun(); }
    void cleanup() { FigureControl::setMessageHook(nullptr); }

    void rightAngleExercises_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("answers");
        // The square blanks follow from the lengths: 8.9² = 79.21 and 8² + 3.9² = 64 + 15.21 =
        // 79.21.
        QTest::newRow("ex31") << "ex31" << QStringList{"CA", "CA", "8.9", "79.21", "BC", "8", "3.9", "79.21"};
        QTest::newRow("ex32") << "ex32" << QStringList{"KM", "MK", "10.5", "110.25", "LM", "8.5", "6.2", "110.69"};
    }
    void rightAngleExercises()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, answers);
        auto *w = openAndActivate<RightAngleExercise>(form);
        picture(w, form + "-start");
        // Indices into Text1 in the order of the answers, not in rising order: the third answer, a
        // length such as "8.9", goes into Text1(16). Each data row must therefore give exactly
        // eight answers in this order.
        const int blanks[] = {3, 13, 16, 5, 12, 17, 24, 30};
        for (int i = 0; i < 8; ++i)
            typeInto(w->Text1.at(blanks[i]), answers[i]);
        click(w->Command4);
        // Command1 shows only after a right check, so this proves that the answers were accepted
        // and that the texts measured next include the conclusion.
        QVERIFY(w->Command1->isVisible());
        { const QStringList cut = cutTexts(w); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | "))); }
        picture(w, form);
    }

    void cuboid()
    {
        auto *w = openAndActivate<ex33>("ex33");
        picture(w, "ex33-start");
        click(w->Command1);
        picture(w, "ex33-view-ACG");
        click(w->Command2);
        picture(w, "ex33-view-ABC");
        click(w->Command3);
        picture(w, "ex33-view-initial");
        // These seven boxes are filled before Command6 is clicked, and the numbers in boxes 8 and
        // 9 before Command7. 4.12 is the square root of 17 cut to two decimals.
        const int fields[] = {0, 1, 3, 10, 4, 5, 7};
        const QStringList letters = {"C", "AG²", "AC²", "B", "AC²", "AB²", "BC²"};
        for (int i = 0; i < 7; ++i)
            typeInto(w->Text3.at(fields[i]), letters[i]);
        click(w->Command6);
        typeInto(w->Text3.at(8), "17");
        typeInto(w->Text3.at(9), "4.12");
        click(w->Command7);
        QVERIFY(w->Command5->isVisible());
        { const QStringList cut = cutTexts(w); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | "))); }
        picture(w, "ex33");
    }

    void recognition()
    {
        ex34 *w = nullptr;
        // Each round opens a new window and expects the next triangle of the table: round n uses
        // entry n - 1. All rounds stay in one slot because init() would otherwise start a fresh
        // run between them.
        for (int n = 1; n <= 12; ++n) {
            w = openAndActivate<ex34>("ex34");
            const Ex34Triangle &t = ex34Triangles()[n - 1];
            clickCell(w, t.decidingCells[0]);
            clickCell(w, t.decidingCells[1]);
            { const QStringList cut = cutTexts(w); QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | "))); }
            if (n == 1 || n == 3 || n == 11 || n == 12)
                picture(w, QString("ex34-triangle%1").arg(n));
            if (n < 12) {
                w->close();
                settle();
            }
        }
        // The twelfth window is still open after the loop. It is closed and destroyed here so that
        // the next opening is really the thirteenth.
        w->close();
        settle();
        w = openAndActivate<ex34>("ex34");
        picture(w, "ex34-thirteenth");
    }

private:
    // The click goes to the viewport, the child widget that receives a scroll area's mouse events.
    static void clickCell(ex34 *w, int i)
    {
        TextBox *cell = w->Text3.at(i);
        QTest::mouseClick(cell->viewport(), Qt::LeftButton, {}, cell->viewport()->rect().center());
    }
};

QTEST_MAIN(OthersPicturesTest)
#include "others_pictures_test.moc"
