// SPDX-License-Identifier: GPL-3.0-or-later
// The converse statement lesson "RECIPROQUE 2": a triangle ABC that stays right-angled at A;
// after the first move a table of its sides, their squares and BA² + AC², and the conclusion
// drawn by the converse of the theorem.
#pragma once

#include "lesson_form.h"
#include "live_lengths.h"

#include <map>

class FigureControl;
class QPushButton;
class TextBox;

class rpyth2 : public LessonForm {
    Q_OBJECT
public:
    struct Values {
        TriangleSides sides; // the lengths last read
    };

    explicit rpyth2(QWidget *parent = nullptr);

    QPushButton *Command3; // "SUITE"
    std::map<int, TextBox *> Text1; // 0 to 6: the sides, the squares, the sum
    TextBox *Text2;                 // "et  "
    std::map<int, TextBox *> Text3; // 0 to 2: the conclusion
    FigureControl *GP0Ctl1;

protected:
    void onLoad() override;

private:
    void figureMoved(int code);
};
