// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the plane component's tests: the course's figure texts with the design sizes of their
// components, a way to find a menu entry by its numbered path, and a driver that answers the next
// modal dialog through its widgets, as a pupil would.
#pragma once

#include "gp0ctl.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

struct CourseFigure {
    const char *name;    // the figure file, also the PNG's name
    int designWidth;     // twips, from the form's control table
    int designHeight;
    double widthFactor;  // k: the component takes k x screen width
};

inline const std::vector<CourseFigure> &courseFigures()
{
    static const std::vector<CourseFigure> figures = {
        {"pyth1-1", 4452, 4452, 0.5}, {"pyth1-2", 4452, 4452, 0.5}, {"pyth1-3", 4452, 4452, 0.5},
        {"pyth1-4", 4452, 4452, 0.5}, {"pyth2", 4452, 4452, 0.6},   {"pyth3", 4452, 4452, 0.5},
        {"rpyt1", 3732, 2532, 0.6},   {"rpyth2", 4452, 4452, 0.5},  {"ex11", 3732, 2532, 0.5},
        {"ex12", 3732, 2532, 0.5},    {"ex13", 3732, 2532, 0.5},    {"ex21", 3732, 2532, 0.5},
        {"ex22", 3732, 2532, 0.5},    {"ex23", 3732, 2532, 0.5},    {"ex31", 3732, 2532, 0.5},
        {"ex32", 3732, 2532, 0.5},    {"ex34", 3732, 2532, 0.5},
    };
    return figures;
}

inline const CourseFigure &courseFigure(const QString &name)
{
    for (const CourseFigure &f : courseFigures())
        if (name == QLatin1String(f.name))
            return f;
    static const CourseFigure none{"", 4452, 4452, 0.5};
    return none;
}

// The text of a course figure. Its own name: tests that also link the shell see the shell's
// figureText(), and two definitions of one function break the one-definition rule.
inline QByteArray courseFigureText(const QString &name)
{
    QFile file(QStringLiteral(":/figures/%1.fig").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A component as its form makes it: created at its design size (96 dpi), then given its size for a
// screen of `screen` pixels.
inline std::unique_ptr<GP0Ctl> makeFigure(const QString &name, QSize screen = QSize(1920, 1080))
{
    const CourseFigure &f = courseFigure(name);
    auto figure = std::make_unique<GP0Ctl>(courseFigureText(name));
    const QSize design(f.designWidth / 15, f.designHeight / 15);
    figure->resize(design);
    figure->setDesignSize(design);
    figure->resize(static_cast<int>(f.widthFactor * screen.width()), screen.height());
    return figure;
}

inline void collectActions(const QList<QAction *> &actions, QList<QAction *> &out)
{
    for (QAction *a : actions) {
        if (a->menu())
            collectActions(a->menu()->actions(), out);
        else if (!a->isSeparator())
            out << a;
    }
}

// The tool entries of the component's menu bar, in order.
inline QList<QAction *> toolActions(const GP0Ctl &figure)
{
    QList<QAction *> out;
    collectActions(figure.toolMenuBar()->actions(), out);
    return out;
}

inline QStringList menuPaths(const GP0Ctl &figure)
{
    QStringList paths;
    for (QAction *a : toolActions(figure))
        paths << a->data().toString();
    return paths;
}

inline QAction *toolAction(const GP0Ctl &figure, const QString &path)
{
    for (QAction *a : toolActions(figure))
        if (a->data().toString() == path)
            return a;
    return nullptr;
}

// Runs `answer` on the next modal dialog as soon as it is open. The caller then triggers what opens it.
inline void whenDialogOpens(std::function<void(QDialog *)> answer, int triesLeft = 200)
{
    QTimer::singleShot(10, [answer = std::move(answer), triesLeft]() mutable {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                whenDialogOpens(std::move(answer), triesLeft - 1);
            return;
        }
        answer(dialog);
    });
}

// Pupil's gestures inside a dialog.
inline void choose(QDialog *dialog, const char *box, const QString &text)
{
    auto *combo = dialog->findChild<QComboBox *>(QLatin1String(box));
    QVERIFY2(combo, box);
    const int at = combo->findText(text);
    QVERIFY2(at >= 0, qPrintable(text));
    combo->setCurrentIndex(at);
}

inline void type(QDialog *dialog, const char *field, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(field));
    QVERIFY2(edit, field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

inline void pressOk(QDialog *dialog)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QPushButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

inline void pressCancel(QDialog *dialog)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QPushButton *cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
}

inline QString dialogError(QDialog *dialog)
{
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("error"));
    return label && label->isVisible() ? label->text() : QString();
}

// Chooses the menu entry `path` and answers its dialog with `answer`.
inline bool useTool(GP0Ctl &figure, const QString &path, std::function<void(QDialog *)> answer)
{
    QAction *action = toolAction(figure, path);
    if (!action)
        return false;
    bool answered = false;
    whenDialogOpens([&answered, answer = std::move(answer)](QDialog *d) {
        answered = true;
        answer(d);
        if (d->isVisible()) // the answer was refused: leave the dialog as a pupil would
            d->reject();
    });
    action->trigger();
    return answered;
}
