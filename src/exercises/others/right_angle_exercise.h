// SPDX-License-Identifier: GPL-3.0-or-later
// The two "is this triangle right-angled?" exercises, ex31 and ex32: one window fed by its data
// set. The figure shows the triangle of the statement; the pupil completes the reasoning (the
// longest side, its square, the sum of the squares of the two others) and presses "VERIFIER";
// wrong blanks go back to "?", and a right answer uncovers the conclusion, "SUITE" and
// "REFAIRE". The program alone judges the answers: the figure is never tested.
#pragma once

#include "exercise_controls.h"
#include "lesson_form.h"

#include <QPushButton>
#include <QString>
#include <QStringList>

#include <map>

class FigureControl;

namespace others {

// What tells ex31 and ex32 apart.
struct RightAngleData {
    QString formName;       // "ex31"
    QString caption;        // "Exercice 3-1"
    QString statement;      // Text3
    QStringList longestSide; // accepted writings of Text1(3) and Text1(13)
    double longestLength;   // Text1(16)
    int longestLengthMax;   // its greatest number of characters
    double longestSquare;   // Text1(5)
    int squareMax;
    QString sumLabel;       // Text1(21), never read
    QStringList thirdSide;  // Text1(12)
    double labelledLength;  // Text1(17)
    double thirdLength;     // Text1(24)
    double sumOfSquares;    // Text1(30)
    int sumMax;
    QString conclusion[3];  // Text1(4), Text1(7), Text1(8)
};

const RightAngleData &ex31Data();
const RightAngleData &ex32Data();

// The values each of the two forms keeps for the whole run.
struct RightAngleValues {
    QString testMessage;
};

class RightAngleExercise : public LessonForm {
    Q_OBJECT
public:
    explicit RightAngleExercise(const RightAngleData &data, QWidget *parent = nullptr);

    const RightAngleData &data() const { return m_data; }

    QPushButton *Command1 = nullptr; // "SUITE"
    QPushButton *Command2 = nullptr; // "REFAIRE"
    QPushButton *Command4 = nullptr; // "VERIFIER"
    QPushButton *Command5 = nullptr; // "MINICALCULATRICE"
    TextBox *Text3 = nullptr;        // the statement
    std::map<int, TextBox *> Text1;  // the reasoning, indices 0 to 25 and 30
    FigureControl *GP0Ctl1 = nullptr;

    void Command4_Click(); // "VERIFIER"

protected:
    void onLoad() override;

private:
    RightAngleValues &formValuesOfThis() { return values<RightAngleValues>(); }

    const RightAngleData &m_data;
};

} // namespace others
