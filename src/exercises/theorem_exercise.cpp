// SPDX-License-Identifier: GPL-3.0-or-later
#include "theorem_exercise.h"

#include "answer_hints.h"
#include "calculator/minical.h"
#include "figure_control.h"
#include "figure_factory.h"
#include "figure_steps.h"
#include "number_sets.h"
#include "screen_reader.h"
#include "sommaire.h"

#include <algorithm>
#include <cmath>

namespace exercises {

namespace {
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QString kSquare = QStringLiteral("²");
const QString kEquals = QStringLiteral(" =");

// The top of the computation row that holds a number blank.
int rowTop(int index)
{
    // These tops must agree with the tops written out in buildControls for the labels of the same
    // rows (3960 for boxes 13 to 15, for instance), or a blank would stand off its line.
    switch (index) {
    case 16: case 17: return 3960;
    case 24: case 25: return 4440;
    case 30: return 4920;
    default: return 5400; // 33, the result
    }
}

constexpr int kWideStatement = 3972; // twips

// A line holds only one of the two markers: %1 becomes half the given length and %2 its opposite,
// so A and B lie on either side of the origin. The data functions copy these strings, so they must
// not be called while another file's globals are still being built.
const QString kPointA = QStringLiteral("A point de coordonnées (%1,0) dans le repère Roxy");
const QString kPointB = QStringLiteral("B point de coordonnées (%2,0) dans le repère Roxy");

// Position of a Text1 index in kTheoremNumberBlanks, or -1 when that box holds no number. The same
// position reads a set's expected values and the numberBlanks table, so both must list their
// entries in the order of that array.
int slot(int blank)
{
    for (std::size_t i = 0; i < kTheoremNumberBlanks.size(); ++i)
        if (kTheoremNumberBlanks[i] == blank)
            return int(i);
    return -1;
}

// A set number outside the list falls back to set 0, the window's own numbers, instead of reading
// past the end.
const TheoremNumbers &numbersOf(const TheoremExerciseData &data, int set)
{
    return data.sets[std::size_t(set >= 0 && set < int(data.sets.size()) ? set : 0)];
}

QString givenText(const TheoremExerciseData &data, int set)
{
    return writtenNumber(theoremExpected(data, set, data.givenBlank));
}

QString askedText(const TheoremExerciseData &data, int set)
{
    return writtenNumber(theoremExpected(data, set, data.askedBlank));
}

// The other number of a pair that may stand in either order (row 4: 16 and 17, row 5: 24 and 25).
int pairedBlank(int blank)
{
    switch (blank) {
    case 16: return 17;
    case 17: return 16;
    case 24: return 25;
    case 25: return 24;
    default: return blank;
    }
}
} // namespace

// The right value of a number blank; any other box gives 0. In set 0 of ex11, blank 16 gives 3
// (AC) and blank 17 gives 4 (AB).
double theoremExpected(const TheoremExerciseData &data, int set, int blank)
{
    const int i = slot(blank);
    return i < 0 ? 0.0 : numbersOf(data, set).expected[std::size_t(i)];
}

// The given length goes to %1 and the asked one to %2, whichever blanks they come from: set 1 of
// ex11 reads AB = 8 and AC = 6, set 1 of ex13 reads DR = 10 and DS = 7.
QString theoremStatement(const TheoremExerciseData &data, int set)
{
    return data.statementPattern.arg(givenText(data, set), askedText(data, set));
}

// In ex11, set 1 (8 and 6) is no longer than set 0 (4 and 3) and keeps 3732 twips, while set 3 (9
// and 4.8) is longer and takes 3972. ex12 and ex13 already start at 3972.
int theoremStatementWidth(const TheoremExerciseData &data, int set)
{
    // A statement longer than the window's own takes the column's whole width, as those of ex12
    // and ex13 do.
    return theoremStatement(data, set).size() > theoremStatement(data, 0).size()
               ? std::max(data.statementWidth, kWideStatement)
               : data.statementWidth;
}

// The replacement is made in a copy, since replace changes its string in place and the data are
// shared by all windows of the exercise. Set 0 of ex11 gives "Teste égalité de b10 et 3", which
// needs b10 to be defined in the figure first.
QString theoremLengthTest(const TheoremExerciseData &data, int set)
{
    return QString(data.lengthTestPattern).replace(QLatin1String("%2"), askedText(data, set));
}

QString theoremWrongLengthMessage(const TheoremExerciseData &data, int set)
{
    const QString message = QString(data.wrongLengthPattern).replace(QLatin1String("%2"), askedText(data, set));
    // The window's own numbers keep the message as it has always been written, with a blank
    // before it.
    return set == 0 ? QLatin1Char(' ') + message : message;
}

// The limit only grows from the one in the data, so that the right answer can always be typed.
// When a pair may be swapped, the other number must fit too: in set 3 of ex11, blank 25 expects 81
// but may receive 23.04, so its limit goes from 2 to 5. A box that is not a number blank gets 0.
int theoremBlankLimit(const TheoremExerciseData &data, int set, int blank)
{
    const int i = slot(blank);
    if (i < 0)
        return 0;
    int limit = data.numberBlanks[std::size_t(i)].maxLength;
    limit = std::max<int>(limit, writtenNumber(theoremExpected(data, set, blank)).size());
    if (data.pairsInEitherOrder)
        limit = std::max<int>(limit, writtenNumber(theoremExpected(data, set, pairedBlank(blank))).size());
    return limit;
}

// Blank 25 in set 3 of ex11 has a limit of 5, hence 372 + 120 = 492 twips. A width in the data
// that is already larger wins: blank 33 of ex13 keeps its 432 twips for four characters.
int theoremBlankWidth(const TheoremExerciseData &data, int set, int blank)
{
    const int i = slot(blank);
    if (i < 0)
        return 0;
    // 372 twips show four characters of the blanks' font, each further one takes 120 more (the
    // five-character blanks are 492 wide).
    const int characters = theoremBlankLimit(data, set, blank);
    return std::max(data.numberBlanks[std::size_t(i)].width, 372 + 120 * std::max(0, characters - 4));
}

// Set 0 uses the stored figure untouched. For another set, the stored text stays the base and only
// the frame line, the unit marker lines and the lines of the given points are replaced, so that
// the given segment has its new length and the whole triangle fits the view.
QByteArray theoremFigureText(const TheoremExerciseData &data, int set)
{
    const QByteArray stored = figureText(data.figure);
    if (set == 0)
        return stored;
    const double g = theoremExpected(data, set, data.givenBlank);
    const double asked = theoremExpected(data, set, data.askedBlank);
    // The box the triangle stays in, whichever side of the given segment the pupil puts the vertex.
    double halfWidth = g / 2, halfHeight = 0;
    // Halves are measured from the origin, the middle of the given segment. The max with 0 in the
    // roots below keeps a rounding error or inconsistent lengths from giving a root of a negative
    // number.
    switch (data.placement) {
    // C stands straight above or below A, at the asked distance. Set 1 of ex11 (AB = 8, AC = 6)
    // gives a half width of 4 and a half height of 6.
    case TheoremExerciseData::Placement::LegAtA:
        halfHeight = asked;
        break;
    // The asked length is the hypotenuse BC, so the height is the other leg. Set 2 of ex12 (AB =
    // 2.7, BC = 4.5) gives the root of 20.25 - 7.29, which is 3.6.
    case TheoremExerciseData::Placement::HypotenuseFromB:
        halfHeight = std::sqrt(std::max(0.0, asked * asked - g * g));
        break;
    // The given segment is a vertical hypotenuse, and S lies on the circle that has it as
    // diameter. Its distance to the segment is the product of the two legs divided by the
    // hypotenuse: with DR = 9 and DS = 4, RS is about 8.06 and the half width about 3.58, for a
    // half height of 4.5.
    case TheoremExerciseData::Placement::OnDiameter: {
        const double other = std::sqrt(std::max(0.0, g * g - asked * asked));
        halfWidth = g > 0 ? asked * other / g : 0;
        halfHeight = g / 2;
        break;
    }
    }
    const Frame frame = frameFor(halfWidth, halfHeight);
    QList<QPair<QString, QString>> lines{{QStringLiteral("Position de Roxy:"), frameLine(frame)}};
    lines += unitMarkerLines(frame);
    for (const QString &line : data.givenPointLines) {
        // With a given length of 8 in ex11, A goes to (4,0) and B to (-4,0); with 10 in ex13, D
        // goes to (0,5) and R to (0,-5).
        const QString filled = QString(line).replace(QLatin1String("%1"), writtenNumber(g / 2))
                                   .replace(QLatin1String("%2"), writtenNumber(-g / 2));
        // The key is the part before the first bracket, "A point de coordonnées " for instance, so
        // it does not depend on the coordinates that the stored line holds.
        lines.append({line.left(line.indexOf(QLatin1Char('('))), filled});
    }
    return withLinesReplaced(stored, lines);
}

// One shared object, built at the first call. The legs are given and their squares added, so the
// numbers of a pair may be swapped. The squares are written out because answers are compared with
// ==, and a product worked out in floating point could differ from the typed decimal in its last
// digit. A new set must keep the order of the others: blanks 16, 17, 24, 25, 30 and 33.
const TheoremExerciseData &ex11Data()
{
    static const TheoremExerciseData d{
        .form = QStringLiteral("ex11"),
        .caption = QStringLiteral("Exercice 1-1"),
        .figure = QStringLiteral("ex11"),
        .refaire = QStringLiteral("ex11"),
        .statementPattern = QStringLiteral(
            "AB = %1. Construire un point C tel que le triangle ABC soit rectangle en A et AC = %2."),
        .statementWidth = 3732,
        .task = QStringLiteral("Calculer BC"),
        .rightAngleTest = QStringLiteral("Teste orthogonalité des droites (AB) et (AC)"),
        .missingMessage = QStringLiteral("Il faut construire un point C"),
        .notRightMessage = QStringLiteral("Le triangle ABC n'est pas rectangle en A"),
        .lengthDefinition = QStringLiteral("b10 longueur du segment [CA] (unité de longueur Uoxy)"),
        .lengthTestPattern = QStringLiteral("Teste égalité de b10 et %2"),
        .wrongLengthPattern = QStringLiteral("AC n'est pas égal à %2"),
        .successCommands = {QStringLiteral("Segment [BC]")},
        .givenBlank = 17,
        .askedBlank = 16,
        .placement = TheoremExerciseData::Placement::LegAtA,
        .givenPointLines = {kPointA, kPointB},
        .triangle = QStringLiteral("ABC"),
        .sideLabel = QStringLiteral("BC"),
        .sideLabelEditable = true,
        .operatorText = QStringLiteral(" +"),
        .resultNote = QString(),
        .vertex = QStringLiteral("A"),
        .hypotenuse = {QStringLiteral("BC"), QStringLiteral("CB")},
        .firstSide = {QStringLiteral("AB"), QStringLiteral("BA")},
        .secondSide = {QStringLiteral("AC"), QStringLiteral("CA")},
        .hint = QStringLiteral("BA"),
        .numberBlanks = {{{16, 1080, 372, 1}, {17, 2040, 372, 2}, {24, 1080, 372, 2}, {25, 2040, 372, 2},
                          {30, 1080, 372, 2}, {33, 1080, 372, 2}}},
        .squareLeft18 = 1440,
        .operatorLeft20 = 1680,
        .squareLeft19 = 2400,
        .pairsInEitherOrder = true,
        .allRightMessage = QStringLiteral("Très bien "),
        .roundingMessage = QString(),
        // AC, AB, AC², AB², BC², BC: the legs AB and AC given, the hypotenuse whole or to one decimal.
        .sets = {{{3, 4, 9, 16, 25, 5}},
                 {{6, 8, 36, 64, 100, 10}},
                 {{2.4, 3.2, 5.76, 10.24, 16, 4}},
                 {{4.8, 9, 23.04, 81, 104.04, 10.2}},
                 {{3.6, 4.8, 12.96, 23.04, 36, 6}},
                 {{2.1, 2.8, 4.41, 7.84, 12.25, 3.5}},
                 {{4.2, 5.6, 17.64, 31.36, 49, 7}},
                 {{4, 9.6, 16, 92.16, 108.16, 10.4}},
                 {{3.3, 4.4, 10.89, 19.36, 30.25, 5.5}},
                 {{5.6, 9, 31.36, 81, 112.36, 10.6}},
                 {{5.4, 7.2, 29.16, 51.84, 81, 9}}},
    };
    return d;
}

// Here the hypotenuse is the asked length and stands in blank 16, before the minus sign, with the
// leg AB in 17. A subtraction cannot be turned round, so each number has its own place: set 0
// reads 28.09 - 20.25 = 7.84, whose root is 2.8.
const TheoremExerciseData &ex12Data()
{
    static const TheoremExerciseData d{
        .form = QStringLiteral("ex12"),
        .caption = QStringLiteral("Exercice 1-2"),
        .figure = QStringLiteral("ex12"),
        .refaire = QStringLiteral("ex12"),
        .statementPattern = QStringLiteral(
            "AB = %1. Construire un point C tel que le triangle ABC soit rectangle en A et BC = %2."),
        .statementWidth = 3972,
        .task = QStringLiteral("Calculer AC"),
        .rightAngleTest = QStringLiteral("Teste orthogonalité des droites (AB) et (AC)"),
        .missingMessage = QStringLiteral("Il faut construire un point C"),
        .notRightMessage = QStringLiteral("Le triangle ABC n'est pas rectangle en A"),
        .lengthDefinition = QStringLiteral("b10 longueur du segment [BC] (unité de longueur Uoxy)"),
        .lengthTestPattern = QStringLiteral("Teste égalité de b10 et %2"),
        .wrongLengthPattern = QStringLiteral("BC n'est pas égal à %2"),
        .successCommands = {QStringLiteral("Segment [BC]")},
        .givenBlank = 17,
        .askedBlank = 16,
        .placement = TheoremExerciseData::Placement::HypotenuseFromB,
        .givenPointLines = {kPointA, kPointB},
        .triangle = QStringLiteral("ABC"),
        .sideLabel = QStringLiteral("AC"),
        .sideLabelEditable = false,
        .operatorText = QStringLiteral(" -"),
        .resultNote = QString(),
        .vertex = QStringLiteral("A"),
        .hypotenuse = {QStringLiteral("BC"), QStringLiteral("CB")},
        .firstSide = {QStringLiteral("AB"), QStringLiteral("BA")},
        .secondSide = {QStringLiteral("AC"), QStringLiteral("CA")},
        .hint = QStringLiteral("BA"),
        .numberBlanks = {{{16, 1080, 492, 3}, {17, 2160, 492, 3}, {24, 1080, 492, 5}, {25, 2040, 492, 5},
                          {30, 1080, 492, 5}, {33, 1080, 372, 3}}},
        .squareLeft18 = 1560,
        .operatorLeft20 = 1800,
        .squareLeft19 = 2640,
        .pairsInEitherOrder = false,
        .allRightMessage = QStringLiteral("Résultat exact "),
        .roundingMessage = QString(),
        // BC, AB, BC², AB², AC², AC: the leg AB and the hypotenuse BC given, AC whole or to one decimal.
        .sets = {{{5.3, 4.5, 28.09, 20.25, 7.84, 2.8}},
                 {{10.9, 6, 118.81, 36, 82.81, 9.1}},
                 {{4.5, 2.7, 20.25, 7.29, 12.96, 3.6}},
                 {{11.7, 10.8, 136.89, 116.64, 20.25, 4.5}},
                 {{6.5, 5.2, 42.25, 27.04, 15.21, 3.9}},
                 {{11.9, 5.6, 141.61, 31.36, 110.25, 10.5}},
                 {{8.5, 5.1, 72.25, 26.01, 46.24, 6.8}},
                 {{11.1, 3.6, 123.21, 12.96, 110.25, 10.5}},
                 {{9.5, 7.6, 90.25, 57.76, 32.49, 5.7}},
                 {{11.6, 8, 134.56, 64, 70.56, 8.4}},
                 {{7.5, 4.5, 56.25, 20.25, 36, 6}}},
    };
    return d;
}

// The given length is the hypotenuse, so givenBlank is 16 and askedBlank 17, the reverse of the
// two other exercises. The root is rounded: set 0 has 42.25 - 16 = 26.25 and expects 5.12, hence
// the note in box 34 and the rounding message. REFAIRE leads to ex11, not back to this window.
const TheoremExerciseData &ex13Data()
{
    static const TheoremExerciseData d{
        .form = QStringLiteral("ex13"),
        .caption = QStringLiteral("Exercice 1-3"),
        .figure = QStringLiteral("ex13"),
        .refaire = QStringLiteral("ex11"),
        .statementPattern = QStringLiteral(
            "DR = %1. Construire un point S tel que le triangle DRS soit rectangle en S et DS = %2"),
        .statementWidth = 3972,
        .task = QStringLiteral("Calculer RS"),
        .rightAngleTest = QStringLiteral("Teste orthogonalité des droites (SD) et (SR)"),
        .missingMessage = QStringLiteral("Il faut construire un point S"),
        .notRightMessage = QStringLiteral("Le triangle RSD n'est pas rectangle en S"),
        .lengthDefinition = QStringLiteral("b10 longueur du segment [SD] (unité de longueur Uoxy)"),
        .lengthTestPattern = QStringLiteral("Teste égalité de b10 et %2"),
        .wrongLengthPattern = QStringLiteral("SD n'est pas égal à %2"),
        .successCommands = {QStringLiteral("Segment [SR]"), QStringLiteral("Segment [SD]")},
        .givenBlank = 16,
        .askedBlank = 17,
        .placement = TheoremExerciseData::Placement::OnDiameter,
        .givenPointLines = {QStringLiteral("R point de coordonnées (0,%2) dans le repère Roxy"),
                            QStringLiteral("D point de coordonnées (0,%1) dans le repère Roxy")},
        .triangle = QStringLiteral("DRS"),
        .sideLabel = QStringLiteral("RS"),
        .sideLabelEditable = false,
        .operatorText = QStringLiteral(" -"),
        .resultNote = QStringLiteral("(arrondi au centième)"),
        .vertex = QStringLiteral("S"),
        .hypotenuse = {QStringLiteral("DR"), QStringLiteral("RD")},
        .firstSide = {QStringLiteral("SD"), QStringLiteral("DS")},
        .secondSide = {QStringLiteral("SR"), QStringLiteral("RS")},
        .hint = QStringLiteral("DS"),
        .numberBlanks = {{{16, 1080, 492, 3}, {17, 2160, 492, 3}, {24, 1080, 492, 5}, {25, 2040, 492, 5},
                          // RS ("5.12") with room to spare, so it keeps its magnified font
                          {30, 1080, 492, 5}, {33, 1080, 432, 4}}},
        .squareLeft18 = 1560,
        .operatorLeft20 = 1800,
        .squareLeft19 = 2640,
        .pairsInEitherOrder = false,
        .allRightMessage = QStringLiteral("Résultat exact "),
        .roundingMessage = QStringLiteral("Ecrire la racine carrée arrondie au centième"),
        // DR, DS, DR², DS², RS², RS: the hypotenuse DR and the side DS given, RS² whole or to two
        // decimals and RS, not a decimal of two places, rounded to the hundredth (none near a
        // half-hundredth).
        .sets = {{{6.5, 4, 42.25, 16, 26.25, 5.12}},
                 {{10, 7, 100, 49, 51, 7.14}},
                 {{5.5, 3, 30.25, 9, 21.25, 4.61}},
                 {{9, 4, 81, 16, 65, 8.06}},
                 {{4.5, 2, 20.25, 4, 16.25, 4.03}},
                 {{8.5, 5, 72.25, 25, 47.25, 6.87}},
                 {{12, 9, 144, 81, 63, 7.94}},
                 {{5, 3.5, 25, 12.25, 12.75, 3.57}},
                 {{9.5, 7, 90.25, 49, 41.25, 6.42}},
                 {{7, 5.5, 49, 30.25, 18.75, 4.33}},
                 {{11, 8, 121, 64, 57, 7.55}}},
    };
    return d;
}

// The set is chosen once, before the base class is built, because the figure text handed to the
// base already depends on it. Delegating lets the figure and m_set share that one choice; asking
// takeSetToOpen separately for each could give two different sets.
TheoremExercise::TheoremExercise(const TheoremExerciseData &data, QWidget *parent)
    : TheoremExercise(data, takeSetToOpen(formValues<Values>(data.form), int(data.sets.size())), parent)
{
}

TheoremExercise::TheoremExercise(const TheoremExerciseData &data, int set, QWidget *parent)
    : ExerciseForm(data.form, data.caption, theoremFigureText(data, set), parent), m_data(data),
      m_set(set)
{
    // The controls must exist before the lines below, which look up Text3, Text2 and Command2 by
    // name and describe the blanks and buttons.
    buildControls();
    connect(figure(), &FigureControl::constructionUndone, this, &TheoremExercise::constructionUndone);
    // What a screen reader says, and Tab in reading order (the column at the left, then the figure).
    screen_reader::setStatement(this, findChild<TextBox *>(QStringLiteral("Text3")), QStringLiteral("Énoncé"));
    screen_reader::describe(findChild<QWidget *>(QStringLiteral("Text2")), QStringLiteral("Ce qu'il faut calculer"), {});
    screen_reader::describeFigure(figure(), QStringLiteral("Figure"));
    screen_reader::nameBlanksByTheirLine(this);
    // REFAIRE of a window that sends the pupil to another exercise says where it goes
    if (m_data.refaire != m_data.form)
        for (const TheoremExerciseData *other : {&ex11Data(), &ex12Data(), &ex13Data()})
            if (other->form == m_data.refaire)
                button(QStringLiteral("Command2"))
                    ->setAccessibleDescription(QStringLiteral("Ouvre l'%1 avec sa figure de départ").arg(other->caption));
    screen_reader::describeButtonsByCaption(this);
    screen_reader::setReadingOrder(this);
}

// Creates the whole column at once; onLoad then hides what the pupil has not reached, and the
// click methods uncover it in ranges of indices. Boxes 0 to 12 are therefore the reasoning with
// letters and 13 onwards the computation with numbers: a box added with an index in the wrong
// range would appear at the wrong step.
void TheoremExercise::buildControls()
{
    const TheoremExerciseData &d = m_data;
    connect(addButton(QStringLiteral("Command2"), QStringLiteral("REFAIRE"), {120, 0, 972, 372}),
            &QPushButton::clicked, this, [this] { refaire(m_data.refaire); });
    connect(addAnotherButton(QStringLiteral("Command7")), &QPushButton::clicked, this, &TheoremExercise::Command7_Click);
    connect(addButton(QStringLiteral("Command1"), QStringLiteral("SUITE"), {3000, 0, 972, 372}),
            &QPushButton::clicked, this, [this] { suite(); });
    // Text3 gets its text in onLoad, but its width is settled here from the statement of this set.
    addBox(QStringLiteral("Text3"), {-1, {120, 480, theoremStatementWidth(d, m_set), 492}, QString(), true, 0, kBlue,
                                     TextBox::Lines::Several});
    connect(addButton(QStringLiteral("Command3"), QStringLiteral("CONSTRUIRE ET TESTER "), {120, 1200, 3852, 372}),
            &QPushButton::clicked, this, &TheoremExercise::Command3_Click);
    addBox(QStringLiteral("Text2"), {-1, {120, 1680, 3732, 252}, QString(), false, 0, kBlue});

    // Rows 1 to 3: the triangle, the theorem, the equality with letters.
    addText1({0, {120, 2040, 972, 372}, QStringLiteral("Le triangle")});
    addText1({1, {1200, 2040, 492, 372}, d.triangle});
    addText1({2, {1800, 2040, 1452, 372}, QStringLiteral("est rectangle en")});
    addText1({3, {3360, 2040, 492, 372}, kBlank, false, 1});
    addText1({4, {120, 2520, 3612, 372}, QStringLiteral("Donc, d'après le théorème de Pythagore")});
    addText1({5, {120, 3000, 372, 372}, kBlank, false, 2});
    addText1({10, {480, 3000, 132, 372}, kSquare});
    addText1({6, {720, 3000, 252, 372}, kEquals});
    addText1({7, {1080, 3000, 372, 372}, kBlank, false, 2});
    addText1({11, {1440, 3000, 132, 372}, kSquare});
    addText1({8, {1680, 3000, 252, 372}, QStringLiteral(" +")});
    addText1({9, {2040, 3000, 372, 372}, kBlank, false, 2});
    addText1({12, {2400, 3000, 132, 372}, kSquare});
    connect(addButton(QStringLiteral("Command4"), QStringLiteral("COMPLETER AVEC DES LETTRES ET TESTER "),
                      {120, 3480, 3852, 372}),
            &QPushButton::clicked, this, &TheoremExercise::Command4_Click);

    // Rows 4 to 7: the computation with numbers.
    const bool labelFixed = !d.sideLabelEditable;
    // Position and size come from the data and the set, the top from rowTop. An index that is
    // missing from numberBlanks creates no box, though the checks would still read it.
    auto numberBlank = [this](int index, QColor colour = Qt::black) {
        for (const auto &b : m_data.numberBlanks)
            if (b.index == index)
                addText1({index, {b.left, rowTop(index), theoremBlankWidth(m_data, m_set, index), 372}, kBlank, false,
                          theoremBlankLimit(m_data, m_set, index), colour});
    };
    // In ex11 the side labels of rows 4 to 7 can be typed over, with two characters at most. The
    // checks of Command5_Click read only the number blanks, so a changed label does not affect the
    // result.
    addText1({13, {120, 3960, 372, 372}, d.sideLabel, labelFixed, 2});
    addText1({14, {480, 3960, 132, 372}, kSquare});
    addText1({15, {720, 3960, 252, 372}, kEquals});
    numberBlank(16);
    addText1({18, {d.squareLeft18, 3960, 132, 372}, kSquare});
    addText1({20, {d.operatorLeft20, 3960, 252, 372}, d.operatorText});
    numberBlank(17);
    addText1({19, {d.squareLeft19, 3960, 132, 372}, kSquare});
    addText1({21, {120, 4440, 372, 372}, d.sideLabel, labelFixed, 2});
    addText1({22, {480, 4440, 132, 372}, kSquare});
    addText1({23, {720, 4440, 252, 372}, kEquals});
    numberBlank(24);
    addText1({26, {1680, 4440, 252, 372}, d.operatorText});
    numberBlank(25);
    addText1({27, {120, 4920, 372, 372}, d.sideLabel, labelFixed, 2});
    addText1({28, {480, 4920, 132, 372}, kSquare});
    addText1({29, {720, 4920, 252, 372}, kEquals});
    numberBlank(30);
    addText1({31, {120, 5400, 372, 372}, d.sideLabel, labelFixed, 2, kRed});
    addText1({32, {720, 5400, 252, 372}, kEquals, true, 0, kRed});
    numberBlank(33, kRed);
    // Box 34 exists only for an exercise with a note, which is why the ranges shown and hidden
    // elsewhere end at 33 or 34 by the same condition.
    if (!d.resultNote.isEmpty())
        addText1({34, {1560, 5400, 2412, 372}, d.resultNote});

    connect(addButton(QStringLiteral("Command5"), QStringLiteral("COMPLETER AVEC DES NOMBRES ET TESTER"),
                      {120, 5880, 3852, 372}),
            &QPushButton::clicked, this, &TheoremExercise::Command5_Click);
    connect(addButton(QStringLiteral("Command6"), QStringLiteral("MINICALCULATRICE"), {120, 6360, 3852, 372}),
            &QPushButton::clicked, this, [] { minical::showCalculator(); });
}

// The starting state: the statement and the construction button Command3 are left, and the rest of
// the column waits for a successful step. constructionUndone calls this again, so it must also
// undo what the click methods have shown.
void TheoremExercise::onLoad()
{
    for (const char *name : {"Command1", "Command2", "Command7", "Command4", "Command5", "Command6"})
        button(QLatin1String(name))->hide();
    findChild<TextBox *>(QStringLiteral("Text3"))->setText(theoremStatement(m_data, m_set));
    auto *task = findChild<TextBox *>(QStringLiteral("Text2"));
    task->setText(m_data.task);
    task->hide();
    hideText1(0, m_data.resultNote.isEmpty() ? 33 : 34);
}

// The construction test. A failing operation of the component is a test that does not hold
// (figure_steps.h): so no failure, at any click, can end in "Très bien".
void TheoremExercise::Command3_Click()
{
    // These values outlive the click. Each of the three codes handled below leads to a message,
    // and the length is tested only once the right angle holds, since a length in a triangle that
    // is not right-angled proves nothing here.
    Values &v = values<Values>();
    v.rightAngleCode = testStep(figure(), m_data.rightAngleTest, kNotTrue);
    if (v.rightAngleCode == kMissing)
        v.testMessage = m_data.missingMessage;
    if (v.rightAngleCode == kNotTrue)
        v.testMessage = m_data.notRightMessage;
    if (v.rightAngleCode == kHolds) {
        // b10 is defined again at each such click; a definition that fails leaves no length to
        // trust, so its test counts as failed.
        v.lengthCode = defineStep(figure(), m_data.lengthDefinition) ? testStep(figure(), theoremLengthTest(m_data, m_set), kNotTrue)
                                                                      : kNotTrue;
        // Disabling Command3 does more than stop a second test: constructionUndone reads the
        // disabled button as the sign that this step was passed.
        if (v.lengthCode == kHolds) {
            v.testMessage = kVeryGood;
            button(QStringLiteral("Command3"))->setEnabled(false);
            // These draw the sides still missing from the figure, such as [BC]. Their outcome is
            // not read, so a segment that cannot be drawn does not take the success back.
            for (const QString &command : m_data.successCommands)
                commandStep(figure(), command);
            findChild<TextBox *>(QStringLiteral("Text2"))->show();
            showText1(0, 12);
            button(QStringLiteral("Command4"))->show();
        } else {
            v.testMessage = theoremWrongLengthMessage(m_data, m_set);
        }
    }
    tellPupil(v.testMessage);
}

// Checks the sentence "right-angled at" and the equality with letters. Command5 and the number
// rows appear only when all four blanks are right; then the blanks are corrected one by one and
// the pupil is told the result last.
void TheoremExercise::Command4_Click()
{
    const TheoremExerciseData &d = m_data;
    Values &v = values<Values>();
    const auto isHypotenuse = [&](const QString &t) { return isOneOf(t, {d.hypotenuse[0], d.hypotenuse[1]}); };
    const auto isFirst = [&](const QString &t) { return isOneOf(t, {d.firstSide[0], d.firstSide[1]}); };
    const auto isSecond = [&](const QString &t) { return isOneOf(t, {d.secondSide[0], d.secondSide[1]}); };

    // Decided before any correction, since the corrections overwrite the blanks. The two legs may
    // come in either order and each side may be written both ways: for ex11, BC² = CA² + AB² is
    // accepted. The vertex must match exactly.
    const bool right = typed(3) == d.vertex && isHypotenuse(typed(5)) &&
                       ((isFirst(typed(7)) && isSecond(typed(9))) || (isSecond(typed(7)) && isFirst(typed(9))));
    if (right) {
        v.testMessage = kVeryGood;
        showText1(13, d.resultNote.isEmpty() ? 33 : 34);
        button(QStringLiteral("Command5"))->show();
        button(QStringLiteral("Command6"))->show();
    } else {
        v.testMessage = kCompleteOrCorrect;
    }

    // The corrections, each reading what the ones before it left.
    if (typed(3) != d.vertex)
        setBlank(3);
    if (!isHypotenuse(typed(5)))
        setBlank(5);
    if (!isFirst(typed(7)) && !isSecond(typed(7)))
        setBlank(7);
    if (!isFirst(typed(9)) && !isSecond(typed(9)))
        setBlank(9);
    // The same text twice, AB and AB for instance, leaves the hint BA in blank 7 and "?" in blank
    // 9. Two blanks that are both wrong were just reset to "?" and are equal as well, so they too
    // end with the hint in blank 7. A right answer has two different sides and passes all these
    // corrections unchanged.
    if (typed(7) == typed(9)) {
        setBlank(9);
        text1(7)->setText(d.hint);
    }
    // AB then BA are different texts but the same side, which the comparison above lets through:
    // the first is kept and blank 9 is asked again. The next test does the same for the second
    // side.
    if (typed(7) == d.firstSide[0] && typed(9) == d.firstSide[1])
        setBlank(9);
    if (typed(7) == d.secondSide[0] && typed(9) == d.secondSide[1])
        setBlank(9);

    tellPupil(v.testMessage);
}

double TheoremExercise::expected(int index) const
{
    return theoremExpected(m_data, m_set, index);
}

// Compares with the expected values exactly, with no tolerance. Where swaps are allowed, the two
// pairs are judged independently: in set 0 of ex11, 4 and 3 on row 4 followed by 9 and 16 on row 5
// is right.
bool TheoremExercise::numbersRight() const
{
    const auto is = [this](int index) { return number(index) == expected(index); };
    if (!m_data.pairsInEitherOrder)
        return is(16) && is(17) && is(24) && is(25) && is(30) && is(33);
    const auto pairRight = [this](int first, int second) {
        const double a = expected(first), b = expected(second);
        return (number(first) == a && number(second) == b) || (number(first) == b && number(second) == a);
    };
    return is(33) && is(30) && pairRight(16, 17) && pairRight(24, 25);
}

// Puts wrong numbers back to "?" and keeps right ones, so the pupil only redoes what is wrong.
// Without swaps each blank is judged alone; with them, a number is wrong only in relation to its
// neighbour.
void TheoremExercise::resetWrongNumbers()
{
    const auto is = [this](int index, double value) { return number(index) == value; };
    if (!m_data.pairsInEitherOrder) {
        for (int index : {33, 16, 17, 24, 25, 30})
            if (!is(index, expected(index)))
                setBlank(index);
        return;
    }
    // A pair is corrected only when one of its numbers is right for one of the two orders.
    const auto resetPair = [&](int first, int second) {
        const double a = expected(first), b = expected(second);
        // Each test reads what the ones before it left. With 3 and 4 expected, typing 3 and 5
        // gives 3 and "?", typing 4 and 5 gives 4 and "?", and the swapped 4 and 3 stay. Typing 4
        // twice clears the first blank here, and the tests after it then keep the second; working
        // from the original pair would clear both.
        if (!is(first, a) && is(second, b))
            setBlank(first);
        if (!is(second, a) && is(first, b))
            setBlank(second);
        if (is(first, a) && !is(second, b))
            setBlank(second);
        if (is(second, a) && !is(first, b))
            setBlank(first);
    };
    if (!is(33, expected(33)))
        setBlank(33);
    resetPair(16, 17);
    resetPair(24, 25);
    if (!is(30, expected(30)))
        setBlank(30);
}

// Judges the computation. When it is right, the window offers SUITE, REFAIRE and another set, and
// the exercise is marked as finished; otherwise the message gets a hint worked out from blanks 30
// and 33, and the wrong numbers are cleared.
void TheoremExercise::Command5_Click()
{
    Values &v = values<Values>();
    if (numbersRight()) {
        v.testMessage = m_data.allRightMessage;
        button(QStringLiteral("Command1"))->show();
        button(QStringLiteral("Command2"))->show();
        button(QStringLiteral("Command7"))->show();
        sommaire::markFinished(m_data.form);
    } else {
        v.testMessage = kCompleteOrCorrect;
    }
    // the hint reads the blanks as typed, before the wrong ones go back to "?"
    const QString hint = hintFor(
        {{number(30), expected(30), m_data.pairsInEitherOrder ? BlankAnswer::Asks::Sum : BlankAnswer::Asks::Difference,
          expected(24), expected(25)},
         {number(33), expected(33), BlankAnswer::Asks::Root, expected(24), expected(25), !m_data.pairsInEitherOrder,
          !m_data.roundingMessage.isEmpty()}});
    // Resetting before the rounding check below does not disturb it: right numbers are left alone,
    // and a blank that was wrong still differs from its expected value.
    resetWrongNumbers();
    // Asks for rounding only when the root is the one thing wrong. In set 0 of ex13, 5.1 in blank
    // 33 with the five other numbers right gets this message; with a wrong number in 16 as well,
    // the general message stays.
    if (!m_data.roundingMessage.isEmpty() && number(33) != expected(33)) {
        bool othersRight = true;
        for (int index : {16, 17, 24, 25, 30})
            othersRight = othersRight && number(index) == expected(index);
        if (othersRight)
            v.testMessage = m_data.roundingMessage;
    }
    // the window's own rounding message already says what the rounding hint would
    const bool saidAlready = v.testMessage == m_data.roundingMessage && hint == kHintRound;
    tellPupil(saidAlready ? v.testMessage : withHint(v.testMessage, hint));
}

// Takes the window back to its start when an undo in the figure removes the point on which the
// reasoning rests.
void TheoremExercise::constructionUndone()
{
    // Nothing happens while Command3 is enabled, since no later step is open yet. After that, only
    // a missing point counts: an undo that leaves the point in place, even if the test no longer
    // holds, keeps the pupil's work.
    if (button(QStringLiteral("Command3"))->isEnabled() || figure()->RunTest(m_data.rightAngleTest) != kMissing)
        return;
    // The typed boxes are restored and the column hidden before Command3 is enabled again, so the
    // pupil goes through every step anew and old answers do not reappear with the rows.
    restoreTypedText1();
    onLoad();
    button(QStringLiteral("Command3"))->setEnabled(true);
}

// The figure, the statement and the sizes of the blanks were all built from m_set, so a change of
// numbers goes through openNextSet and leaves m_set as it is.
void TheoremExercise::Command7_Click()
{
    openNextSet(values<Values>(), int(m_data.sets.size()));
}

} // namespace exercises
