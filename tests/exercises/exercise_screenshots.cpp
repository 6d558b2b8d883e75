// The window pictures of the construction exercises (not a test): each window played to its
// last stage as a pupil would, then grabbed. Run as
//   exercise_screenshots <folder> <width> <height>
// It sets up the offscreen platform with a screen of that size; the pictures are
// <folder>/<form>-<width>x<height>.png.
#include "exercise_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryFile>

#include <cstdio>

namespace {

void playTheorem(ExerciseForm *w)
{
    const QString form = w->formName();
    buildRightVertex(w);
    press(w, "Command3");
    fill(w, {3, 5, 7, 9}, rightLetters(form));
    press(w, "Command4");
    fill(w, {16, 17, 24, 25, 30, 33}, rightNumbers(form));
    press(w, "Command5");
}

void playConverse(ExerciseForm *w)
{
    const QString form = w->formName();
    const Triangle t = triangleOf(form);
    build(w, t);
    segment(plane(w), t.first, t.second); // the pupil draws the sides too
    segment(plane(w), t.first, t.third);
    segment(plane(w), t.second, t.third);
    press(w, "Command3");
    fill(w, {3, 16, 5, 17, 24, 30}, rightAnswers(form));
    press(w, "Command4");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: exercise_screenshots <folder> <width> <height>\n");
        return 2;
    }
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
    config.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());

    QApplication app(argc, argv);
    Messages messages;
    messages.install();
    int failures = 0;
    for (const QString &form : exercises::exerciseFormNames()) {
        freshRun();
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
        const QString file = QStringLiteral("%1/%2-%3x%4.png").arg(folder, form).arg(width).arg(height);
        const QImage picture = w->grab().toImage();
        if (!picture.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
        std::printf("%s: %dx%d, last message \"%s\"\n", qPrintable(file), picture.width(), picture.height(),
                    qPrintable(messages.last()));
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
