// SPDX-License-Identifier: GPL-3.0-or-later
// The converse exercises ex21, ex22 and ex23: the pupil constructs a triangle from its three side
// lengths with the figure's tools, then completes the reasoning that proves it right-angled.
// One form class; what differs between the three windows is a row of ConverseExerciseData, and
// within a window its sets of lengths: the first opening and "REFAIRE" show set 0, the window's
// own lengths; "UN AUTRE" shows the window again with the next of sets 1 to 10.
#pragma once

#include "exercise_form.h"

#include <QString>

#include <array>
#include <vector>

namespace exercises {

// One set of lengths, the expected numbers of the blanks as decimal constants (the pupil's typed
// numbers are compared with them exactly): the longest side (Text1(16)), its square, which is
// also the sum of the two other squares (Text1(5) and Text1(30)), and the two other sides in the
// order of the sum label (Text1(17), Text1(24)). The statement, the length tests and their
// messages name these same numbers.
struct ConverseNumbers {
    double longest;
    double square;
    double firstOther;
    double secondOther;
};

struct ConverseExerciseData {
    QString form;    // "ex21"
    QString caption; // "Exercice 2-1"
    QString figure;  // the figure text's name

    // Construction test.
    QString statementPattern; // %1 the longest side, %2 the first other side, %3 the second
    std::array<QString, 3> points; // in test order
    // The three sides, in test order: ca0 (the second other side), ba (the first other side),
    // bc (the longest side); the segment the length object measures, and the side's name in
    // the message.
    struct Side {
        QString object;
        QString segment;
        QString name;
    };
    std::array<Side, 3> sides;

    // The reasoning's texts.
    QString longestLabel; // Text1(13)
    QString sumLabel;     // Text1(21)
    int sumLabelWidth;
    QString conclusion1;  // Text1(4)
    QString conclusion3;  // Text1(8)
    int calculatorTop;    // Command5

    // Expected answers.
    std::array<QString, 2> longestName; // Text1(3)
    // Set 0 first, then the sets of "UN AUTRE".
    std::vector<ConverseNumbers> sets;
};

// What set `set` of a window gives, all from its row of lengths.
const ConverseNumbers &converseNumbers(const ConverseExerciseData &data, int set);
QString converseStatement(const ConverseExerciseData &data, int set);
// The length object, the equality test and the message of side `side` (0: ca0, 1: ba, 2: bc).
QString converseSideDefinition(const ConverseExerciseData &data, int side);
QString converseSideTest(const ConverseExerciseData &data, int set, int side);
QString converseSideMessage(const ConverseExerciseData &data, int set, int side);
// The figure text of set `set`. The window's frame shows room for any triangle whose sides are
// under 10, as every set's are (each length is written with at most three characters), so every
// set keeps the stored figure text, byte for byte.
QByteArray converseFigureText(const ConverseExerciseData &data, int set);

const ConverseExerciseData &ex21Data();
const ConverseExerciseData &ex22Data();
const ConverseExerciseData &ex23Data();

class ConverseExercise : public ExerciseForm {
    Q_OBJECT
public:
    explicit ConverseExercise(const ConverseExerciseData &data, QWidget *parent = nullptr);

    // What the form keeps for the whole run (empty at the first opening).
    struct Values : OtherSetValues {
        QString testMessage;
    };

    const ConverseExerciseData &data() const { return m_data; }
    // The set of lengths this window shows (0: the window's own).
    int set() const { return m_set; }

    void Command3_Click(); // "CONSTRUIRE ET TESTER "
    void Command4_Click(); // "COMPLETER  ET TESTER "
    void Command6_Click(); // "UN AUTRE"

protected:
    void onLoad() override;

private:
    ConverseExercise(const ConverseExerciseData &data, int set, QWidget *parent);
    void buildControls();
    QString typed(int index) const { return text1(index)->text(); }

    const ConverseExerciseData &m_data;
    int m_set;
};

} // namespace exercises
