// The theorem exercises ex11, ex12 and ex13: the pupil constructs the third vertex of a right
// triangle with the figure's tools, then completes the reasoning with letters, then with numbers.
// One form class; what differs between the three windows is a row of TheoremExerciseData.
#pragma once

#include "exercise_form.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace exercises {

struct TheoremExerciseData {
    QString form;        // "ex11"
    QString caption;     // "Exercice 1-1"
    QString figure;      // the figure text's name
    QString refaire;     // what "REFAIRE" opens

    // Construction test.
    QString statement;
    int statementWidth;  // twips
    QString task;        // "Calculer BC"
    QString rightAngleTest;
    QString missingMessage;   // code 51
    QString notRightMessage;  // code 52
    QString lengthDefinition; // the object b10
    QString lengthTest;
    QString wrongLengthMessage;
    QStringList successCommands;

    // The reasoning's fixed texts.
    QString triangle;    // Text1(1)
    QString sideLabel;   // Text1(13), (21), (27), (31)
    bool sideLabelEditable;
    QString operatorText; // Text1(20), (26)
    QString resultNote;   // Text1(34), "" when the form has none

    // Letters: the right-angle vertex, the hypotenuse, the two other sides (plain, reversed) and
    // the hint written into Text1(7).
    QString vertex;
    std::array<QString, 2> hypotenuse;
    std::array<QString, 2> firstSide;
    std::array<QString, 2> secondSide;
    QString hint;

    // Numbers: the rows 4 to 7 of the computation. Each blank with its place and limit.
    struct NumberBlank {
        int index;
        int left;
        int width;
        int maxLength;
        double expected;
    };
    std::vector<NumberBlank> numberBlanks; // Text1(16), (17), (24), (25), (30), (33)
    int squareLeft18, operatorLeft20, squareLeft19;
    // Whether each pair of row 4 and row 5 may stand in either order (the sum of ex11), with its
    // own reset rule; otherwise every number has its place.
    bool pairsInEitherOrder;
    QString allRightMessage;
    QString roundingMessage; // when only the side is wrong ("" when the form does not say so)
};

const TheoremExerciseData &ex11Data();
const TheoremExerciseData &ex12Data();
const TheoremExerciseData &ex13Data();

class TheoremExercise : public ExerciseForm {
    Q_OBJECT
public:
    explicit TheoremExercise(const TheoremExerciseData &data, QWidget *parent = nullptr);

    // What the form keeps for the whole run (empty at the first opening).
    struct Values {
        QString testMessage;
        int rightAngleCode = 0;
        int lengthCode = 0;
    };

    const TheoremExerciseData &data() const { return m_data; }

    void Command3_Click(); // "CONSTRUIRE ET TESTER "
    void Command4_Click(); // "COMPLETER AVEC DES LETTRES ET TESTER "
    void Command5_Click(); // "COMPLETER AVEC DES NOMBRES ET TESTER"

protected:
    void onLoad() override;

private:
    void buildControls();
    bool numbersRight() const;
    void resetWrongNumbers();
    double expected(int index) const;
    void setBlank(int index) { text1(index)->setText(kBlank); }
    QString typed(int index) const { return text1(index)->text(); }

    const TheoremExerciseData &m_data;
};

} // namespace exercises
