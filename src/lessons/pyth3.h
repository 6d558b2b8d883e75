// SPDX-License-Identifier: GPL-3.0-or-later
// The proof lesson (caption "PYTHAGORE 2"): each press of the one button plays an animation that
// carries a hatched triangle of constant area from half of the blue square to half of the blue
// rectangle (shear, quarter turn, shear); the fifth press leads to the statement lesson pyth2.
#pragma once

#include "lesson_form.h"

#include <QString>

#include <functional>

class FigureControl;
class QPushButton;

class pyth3 : public LessonForm {
    Q_OBJECT
public:
    struct Values {
        qint16 step = 0;              // presses since the window opened
        double k1 = 0, a = 0, k3 = 0; // the animation values as last set
    };

    explicit pyth3(QWidget *parent = nullptr);

    // How long each frame of an animation stays on the screen, in milliseconds (30 by default).
    // While a frame is held no input is handled: what the pupil does meanwhile waits its turn
    // and is handled once the animation has ended.
    static void setFramePause(int milliseconds);
    static int framePause();
    // Called after each frame has been sent and painted, with the animated value's name and
    // value (for the tests; nothing by default).
    using FrameObserver = std::function<void(const QString &object, double value)>;
    static void setFrameObserver(FrameObserver observer);

    QPushButton *Command1; // the animation button
    QPushButton *Command2; // "REFAIRE", never shown
    QPushButton *Command3; // "SUITE", never shown
    FigureControl *GP0Ctl2;

protected:
    void onLoad() override;

private:
    void command1Click();
    // The animation loop: value from `start` while it is at most `end`, by `step`; at each frame
    // the free real `object` takes the value and `command` is sent.
    void animate(double &value, double start, double end, double step, const QString &object, const QString &command);
    void send(std::initializer_list<const char *> lines);
    void showCaption(const QString &caption);
    void nameCommand1(const QString &caption);

    Values &v() { return values<Values>(); }
};
