// SPDX-License-Identifier: GPL-3.0-or-later
// The window pictures of the construction exercises (not a test): each window played to its
// last stage as a pupil would, then grabbed. Run as
//   exercise_screenshots <folder> <width> <height> [sets]
// It sets up the offscreen platform with a screen of that size; the pictures are
// <folder>/<form>-<width>x<height>.png for each window's own numbers, and with `sets` (a list
// such as "0,3,7") <folder>/<form>-set<k>-<width>x<height>.png for each set k, opened as
// "UN AUTRE" opens it.
#include "exercise_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// Each press checks the stage just done, so the order is fixed: the vertex before Command3, the
// letters before Command4, the numbers before Command5.
void playTheorem(ExerciseForm *w)
{
    const QString form = w->formName();
    buildRightVertex(w);
    press(w, "Command3");
    fill(w, {3, 5, 7, 9}, rightLetters(form));
    press(w, "Command4");
    // The numbers are asked of the window, not of the form's name, so they follow the set it was
    // opened with.
    fill(w, {16, 17, 24, 25, 30, 33}, rightNumbers(w));
    press(w, "Command5");
}

void playConverse(ExerciseForm *w)
{
    const Triangle t = triangleOf(w);
    build(w, t);
    segment(plane(w), t.first, t.second); // the pupil draws the sides too
    segment(plane(w), t.first, t.third);
    segment(plane(w), t.second, t.third);
    press(w, "Command3");
    // Boxes and answers pair up by position, so 16 standing before 5 is deliberate; sorting the
    // list would put answers in the wrong blanks.
    fill(w, {3, 16, 5, 17, 24, 30}, rightAnswers(w));
    press(w, "Command4");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: exercise_screenshots <folder> <width> <height> [sets]\n");
        return 2;
    }
    QList<int> sets;
    // An entry that is not a number becomes 0, which opens the window's own numbers.
    if (argc == 5)
        for (const QString &set : QString::fromLocal8Bit(argv[4]).split(QLatin1Char(',')))
            sets << set.toInt();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int width = QString::fromLocal8Bit(argv[2]).toInt();
    const int height = QString::fromLocal8Bit(argv[3]).toInt();
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/exercise-screen-XXXXXX.json"));
    if (!config.open())
        return 1;
    config.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    // The platform plugin reads the file by its name, so the buffered text has to be on disk
    // before the application starts.
    config.flush();
    // Must come before QApplication, whose constructor picks the platform and reads this variable.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());

    QApplication app(argc, argv);
    Messages messages;
    messages.install();
    int failures = 0;
    // Without a list, the single value -1 gives one pass per window and a file name without a set;
    // an explicit 0 shows the same numbers but writes "-set0".
    for (const QString &form : exercises::exerciseFormNames())
        for (int set : sets.isEmpty() ? QList<int>{-1} : sets) {
        freshRun();
        // Has to be set before the window opens, because opening uses up the request and puts it
        // back to 0.
        if (set > 0 && form.startsWith(QLatin1String("ex1")))
            formValues<exercises::TheoremExercise::Values>(form).setToOpen = set;
        else if (set > 0)
            formValues<exercises::ConverseExercise::Values>(form).setToOpen = set;
        ExerciseForm *w = openExercise(form);
        if (!w)
            return 1;
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        if (form.startsWith(QLatin1String("ex1")))
            playTheorem(w);
        else
            playConverse(w);
        QTest::qWait(50);
        const QString name = set < 0 ? form : QStringLiteral("%1-set%2").arg(form).arg(set);
        const QString file = QStringLiteral("%1/%2-%3x%4.png").arg(folder, name).arg(width).arg(height);
        const QImage picture = w->grab().toImage();
        // A picture that cannot be written is counted and the run goes on, whereas a window that
        // does not open ends it at once.
        if (!picture.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
        std::printf("%s: %dx%d, last message \"%s\"\n", qPrintable(file), picture.width(), picture.height(),
                    qPrintable(messages.last()));
        // A caption needs 8 pixels beyond its text: one 70 pixels wide passes in a button of 78
        // and fails in one of 77.
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->isVisible() && QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8 > b->width()) {
                std::printf("  %s does not hold its caption: \"%s\"\n", qPrintable(b->objectName()),
                            qPrintable(b->text()));
                ++failures;
            }
        for (TextBox *t : w->findChildren<TextBox *>())
            if (t->isVisible() && !t->textFits()) {
                std::printf("  %s does not fit: \"%s\"\n", qPrintable(t->objectName()), qPrintable(t->text()));
                ++failures;
            }
    }
    resetFormRegistry();
    return failures == 0 ? 0 : 1;
}
