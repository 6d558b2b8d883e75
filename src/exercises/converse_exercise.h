// The converse exercises ex21, ex22 and ex23: the pupil constructs a triangle from its three side
// lengths with the figure's tools, then completes the reasoning that proves it right-angled.
// One form class; what differs between the three windows is a row of ConverseExerciseData.
#pragma once

#include "exercise_form.h"

#include <QString>

#include <array>

namespace exercises {

struct ConverseExerciseData {
    QString form;    // "ex21"
    QString caption; // "Exercice 2-1"
    QString figure;  // the figure text's name

    // Construction test.
    QString statement;
    std::array<QString, 3> points; // in test order
    // The three sides, in test order (ca0, ba, bc): the length object, its test, its message.
    struct Side {
        QString definition;
        QString test;
        QString wrongMessage;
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
    double longest;       // Text1(16)
    double square;        // Text1(5)
    double firstOther;    // Text1(17)
    double secondOther;   // Text1(24)
    double sum;           // Text1(30)
};

const ConverseExerciseData &ex21Data();
const ConverseExerciseData &ex22Data();
const ConverseExerciseData &ex23Data();

class ConverseExercise : public ExerciseForm {
    Q_OBJECT
public:
    explicit ConverseExercise(const ConverseExerciseData &data, QWidget *parent = nullptr);

    // What the form keeps for the whole run (empty at the first opening).
    struct Values {
        QString testMessage;
    };

    const ConverseExerciseData &data() const { return m_data; }

    void Command3_Click(); // "CONSTRUIRE ET TESTER "
    void Command4_Click(); // "COMPLETER  ET TESTER "

protected:
    void onLoad() override;

private:
    void buildControls();
    QString typed(int index) const { return text1(index)->text(); }

    const ConverseExerciseData &m_data;
};

} // namespace exercises
