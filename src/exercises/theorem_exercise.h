// SPDX-License-Identifier: GPL-3.0-or-later
// The theorem exercises ex11, ex12 and ex13: the pupil constructs the third vertex of a right
// triangle with the figure's tools, then completes the reasoning with letters, then with numbers.
// One form class; what differs between the three windows is a row of TheoremExerciseData, and
// within a window its sets of numbers: the first opening and "REFAIRE" show set 0, the window's
// own numbers; "UN AUTRE" shows the window again with the next of sets 1 to 10.
#pragma once

#include "exercise_form.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace exercises {

// One set of numbers: the expected numbers of the computation's blanks Text1(16), (17), (24),
// (25), (30) and (33), in this order, as decimal constants (the pupil's typed numbers are compared
// with them exactly). The statement's lengths are two of them (TheoremExerciseData::givenBlank
// and askedBlank), so everything the window says about its triangle follows from this row.
struct TheoremNumbers {
    std::array<double, 6> expected;
};

struct TheoremExerciseData {
    QString form;        // "ex11"
    QString caption;     // "Exercice 1-1"
    QString figure;      // the figure text's name
    QString refaire;     // what "REFAIRE" opens

    // Construction test. The texts that name a length hold %1 (the given segment's length) and
    // %2 (the length the construction must give); the wrong-length message of set 0, the window's own,
    // is written with a leading blank, those of the other sets without.
    QString statementPattern; // "AB = %1. Construire un point C ... et AC = %2."
    int statementWidth;  // twips
    QString task;        // "Calculer BC"
    QString rightAngleTest;
    QString missingMessage;   // code 51
    QString notRightMessage;  // code 52
    QString lengthDefinition; // the object b10
    QString lengthTestPattern;  // "Teste égalité de b10 et %2"
    QString wrongLengthPattern; // "AC n'est pas égal à %2"
    QStringList successCommands;
    int givenBlank;      // the blank whose number is the given segment's length (17: AB)
    int askedBlank;      // the blank whose number is the length to construct (16: AC)

    // The figure: the two given points, placed from the given length g, and where the
    // constructed vertex falls (either side of the given segment), which the frame keeps in view.
    enum class Placement {
        LegAtA,          // A (g/2, 0), B (-g/2, 0); C at the asked distance from A on the perpendicular
        HypotenuseFromB, // the same points; C on the perpendicular at A, at the asked distance from B
        OnDiameter,      // R (0, -g/2), D (0, g/2); S on the circle of diameter [DR], at the asked distance from D
    };
    Placement placement;
    // The lines of the given points, %1 standing for g/2 and %2 for -g/2; each replaces the
    // stored line that starts as it does (up to its parenthesis).
    std::array<QString, 2> givenPointLines;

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

    // Numbers: the rows 4 to 7 of the computation. Each blank with its place and, at set 0, its
    // width and limit; another set widens a blank and raises its limit to hold its own numbers.
    struct NumberBlank {
        int index;
        int left;
        int width;
        int maxLength;
    };
    std::array<NumberBlank, 6> numberBlanks; // Text1(16), (17), (24), (25), (30), (33)
    int squareLeft18, operatorLeft20, squareLeft19;
    // Whether each pair of row 4 and row 5 may stand in either order (the sum of ex11), with its
    // own reset rule; otherwise every number has its place.
    bool pairsInEitherOrder;
    QString allRightMessage;
    QString roundingMessage; // when only the side is wrong ("" when the form does not say so)

    // Set 0 first, then the sets of "UN AUTRE".
    std::vector<TheoremNumbers> sets;
};

// The blanks of the computation in the order of TheoremNumbers::expected.
inline constexpr std::array<int, 6> kTheoremNumberBlanks{16, 17, 24, 25, 30, 33};

// What set `set` of a window gives, all from its row of numbers.
QString theoremStatement(const TheoremExerciseData &data, int set);
int theoremStatementWidth(const TheoremExerciseData &data, int set); // twips
QString theoremLengthTest(const TheoremExerciseData &data, int set);
QString theoremWrongLengthMessage(const TheoremExerciseData &data, int set);
double theoremExpected(const TheoremExerciseData &data, int set, int blank);
// The limit and the width of a number blank at set `set`: never below the set 0 ones, enough for
// the set's number (for a pair in either order, for both numbers of the pair).
int theoremBlankLimit(const TheoremExerciseData &data, int set, int blank);
int theoremBlankWidth(const TheoremExerciseData &data, int set, int blank);
// The figure text of set `set` (set 0: the stored figure text, byte for byte).
QByteArray theoremFigureText(const TheoremExerciseData &data, int set);

const TheoremExerciseData &ex11Data();
const TheoremExerciseData &ex12Data();
const TheoremExerciseData &ex13Data();

class TheoremExercise : public ExerciseForm {
    Q_OBJECT
public:
    explicit TheoremExercise(const TheoremExerciseData &data, QWidget *parent = nullptr);

    // What the form keeps for the whole run (empty at the first opening).
    struct Values : OtherSetValues {
        QString testMessage;
        int rightAngleCode = 0;
        int lengthCode = 0;
    };

    const TheoremExerciseData &data() const { return m_data; }
    // The set of numbers this window shows (0: the window's own).
    int set() const { return m_set; }

    void Command3_Click(); // "CONSTRUIRE ET TESTER "
    void Command4_Click(); // "COMPLETER AVEC DES LETTRES ET TESTER "
    void Command5_Click(); // "COMPLETER AVEC DES NOMBRES ET TESTER"
    void Command7_Click(); // "UN AUTRE"
    // After "Annuler": when it took away what the construction test judged, the window goes back to
    // its construction step (the test button enabled, the later steps hidden and emptied), the
    // pupil's other objects kept.
    void constructionUndone();

protected:
    void onLoad() override;

private:
    TheoremExercise(const TheoremExerciseData &data, int set, QWidget *parent);
    void buildControls();
    bool numbersRight() const;
    void resetWrongNumbers();
    double expected(int index) const;
    void setBlank(int index) { text1(index)->setText(kBlank); }
    QString typed(int index) const { return text1(index)->text(); }

    const TheoremExerciseData &m_data;
    int m_set;
};

} // namespace exercises
