// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction lesson "PYTHAGORE 1": the pupil builds three right triangles, one missing
// vertex at a time, then drags a triangle that stays right-angled at A; each triangle fills one
// row of the table of BC, BA, AC and their squares, up to ten rows.
#pragma once

#include "lesson_form.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

class FigureControl;
class QPushButton;
class TextBox;

class pyth1 : public LessonForm {
    Q_OBJECT
public:
    // What the lesson keeps for the whole run (its window may close and open again).
    struct Values {
        qint16 step = 0;    // 1 to 3: figure 1 to 3 awaits its vertex; 5 to 10: the row the next
                            // computation fills; 11: the table is full
        int moved = 0;      // 1 when a move of figure 4 ended and its row is not yet computed
        double BC = 0, BA = 0, AC = 0; // the lengths last measured
        QString message;    // the last message to the pupil
    };

    explicit pyth1(QWidget *parent = nullptr);

    static constexpr int kRows = 11; // row 0: the headers; rows 1 to 10: the triangles

    QPushButton *Command1;
    QPushButton *Command2; // "REFAIRE"
    QPushButton *Command3; // "SUITE"
    // The six columns of the table: Text1 (BC) to Text6 (AC²), indexed by row.
    std::array<std::map<int, TextBox *>, 6> Text;
    std::array<FigureControl *, 4> GP0Ctl; // GP0Ctl1 to GP0Ctl4 at indices 0 to 3

protected:
    void onLoad() override;

private:
    void command1Click();
    void figure4Moved(int code);
    // Checks the construction of figure n (1, 2, 3) and tells the pupil.
    void checkConstruction(int n);
    // Measures the triangle ABC of `figure` and writes the row of the current step.
    void measureAndFillRow(FigureControl *figure);
    // The current length of a segment through a length object defined for it; nothing when the
    // figure cannot give it (a missing or undefined object).
    std::optional<double> measure(FigureControl *figure, const QString &definition, const QString &name);
    void writeCell(int column, int row, std::optional<double> value);

    Values &v() { return values<Values>(); }
};
