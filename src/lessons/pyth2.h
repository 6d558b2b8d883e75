// SPDX-License-Identifier: GPL-3.0-or-later
// The statement lesson "PYTHAGORE 2": a right triangle ABC with the squares on its sides; after
// every move the lengths, their squares and BA² + AC² are shown under the lesson text.
#pragma once

#include "lesson_form.h"
#include "live_lengths.h"

#include <array>
#include <map>

class FigureControl;
class QPushButton;
class TextBox;

class pyth2 : public LessonForm {
    Q_OBJECT
public:
    struct Values {
        TriangleSides sides; // the lengths last read
    };

    explicit pyth2(QWidget *parent = nullptr);

    QPushButton *Command3; // "SUITE"
    std::map<int, TextBox *> Text1; // 0 to 6
    FigureControl *GP0Ctl1;

protected:
    void onLoad() override;

private:
    void figureMoved(int code);
};
