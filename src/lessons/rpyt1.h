// SPDX-License-Identifier: GPL-3.0-or-later
// The converse introduction lesson "RECIPROQUE 1": the pupil drags loose segments of fixed
// lengths into three triangles (3-4-5 red, 5-12-13 violet, 9-12-15 blue). A triangle closed
// within tolerance is announced, locked and explained by three coloured lines; after the third,
// "REFAIRE" and "SUITE" appear, and "SUITE" leads to the converse statement rpyth2.
#pragma once

#include "lesson_form.h"

#include <QString>

#include <map>

class FigureControl;
class QPushButton;
class QTimer;
class TextBox;

class rpyt1 : public LessonForm {
    Q_OBJECT
public:
    // What the lesson keeps for the whole run; its Load handler sets none of it.
    struct Values {
        int currentTriangle = 0;              // 1 red, 2 violet, 3 blue: the triangle of the point
                                              // dragged at the previous move event; 0 before any
        QString movedObject;                  // the free object of the last move event
        std::map<QString, double> lengths;    // the fifteen lengths last read, by object name
    };

    explicit rpyt1(QWidget *parent = nullptr);

    // The interval of the timer that wipes the hint, in milliseconds (5000 by default).
    static void setHintTimerInterval(int milliseconds);
    static int hintTimerInterval();

    QPushButton *Command1; // "REFAIRE"
    QPushButton *Command2; // "SUITE"
    TextBox *Text1;        // the instruction
    TextBox *Text2;        // the hint naming the segment being dragged
    std::map<int, TextBox *> Text3; // 0 to 2: "triangle ... exact"
    std::map<int, TextBox *> Text4; // 0 to 8: three lines per triangle; 9: the closing sentence
    QTimer *Timer1;
    FigureControl *GP0Ctl1;

protected:
    void onLoad() override;

private:
    void figureMoved(int code);
    void readLengths(int triangle);
    // True when the triangle closes at this event (it was open before).
    bool testTriangle(int triangle);
    void identifyMovedObject();
    void checkCompletion();

    Values &v() { return values<Values>(); }
};
