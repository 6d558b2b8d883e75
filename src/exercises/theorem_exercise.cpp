#include "theorem_exercise.h"

#include "calculator/minical.h"
#include "figure_control.h"
#include "figure_steps.h"
#include "screen_reader.h"

namespace exercises {

namespace {
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QString kSquare = QStringLiteral("²");
const QString kEquals = QStringLiteral(" =");

// The top of the computation row that holds a number blank.
int rowTop(int index)
{
    switch (index) {
    case 16: case 17: return 3960;
    case 24: case 25: return 4440;
    case 30: return 4920;
    default: return 5400; // 33, the result
    }
}
} // namespace

const TheoremExerciseData &ex11Data()
{
    static const TheoremExerciseData d{
        .form = QStringLiteral("ex11"),
        .caption = QStringLiteral("Exercice 1-1"),
        .figure = QStringLiteral("ex11"),
        .refaire = QStringLiteral("ex11"),
        .statement = QStringLiteral(
            "AB = 4. Construire un point C tel que le triangle ABC soit rectangle en A et AC = 3."),
        .statementWidth = 3732,
        .task = QStringLiteral("Calculer BC"),
        .rightAngleTest = QStringLiteral("Teste orthogonalité des droites (AB) et (AC)"),
        .missingMessage = QStringLiteral("Il faut construire un point C"),
        .notRightMessage = QStringLiteral("Le triangle ABC n'est pas rectangle en A"),
        .lengthDefinition = QStringLiteral("b10 longueur du segment [CA] (unité de longueur Uoxy)"),
        .lengthTest = QStringLiteral("Teste égalité de b10 et 3"),
        .wrongLengthMessage = QStringLiteral(" AC n'est pas égal à 3"),
        .successCommands = {QStringLiteral("Segment [BC]")},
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
        .numberBlanks = {{16, 1080, 372, 1, 3}, {17, 2040, 372, 2, 4}, {24, 1080, 372, 2, 9},
                         {25, 2040, 372, 2, 16}, {30, 1080, 372, 2, 25}, {33, 1080, 372, 2, 5}},
        .squareLeft18 = 1440,
        .operatorLeft20 = 1680,
        .squareLeft19 = 2400,
        .pairsInEitherOrder = true,
        .allRightMessage = QStringLiteral("Très bien "),
        .roundingMessage = QString(),
    };
    return d;
}

const TheoremExerciseData &ex12Data()
{
    static const TheoremExerciseData d{
        .form = QStringLiteral("ex12"),
        .caption = QStringLiteral("Exercice 1-2"),
        .figure = QStringLiteral("ex12"),
        .refaire = QStringLiteral("ex12"),
        .statement = QStringLiteral(
            "AB = 4.5. Construire un point C tel que le triangle ABC soit rectangle en A et BC = 5.3."),
        .statementWidth = 3972,
        .task = QStringLiteral("Calculer AC"),
        .rightAngleTest = QStringLiteral("Teste orthogonalité des droites (AB) et (AC)"),
        .missingMessage = QStringLiteral("Il faut construire un point C"),
        .notRightMessage = QStringLiteral("Le triangle ABC n'est pas rectangle en A"),
        .lengthDefinition = QStringLiteral("b10 longueur du segment [BC] (unité de longueur Uoxy)"),
        .lengthTest = QStringLiteral("Teste égalité de b10 et 5.3"),
        .wrongLengthMessage = QStringLiteral(" BC n'est pas égal à 5.3"),
        .successCommands = {QStringLiteral("Segment [BC]")},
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
        .numberBlanks = {{16, 1080, 492, 3, 5.3}, {17, 2160, 492, 3, 4.5}, {24, 1080, 492, 5, 28.09},
                         {25, 2040, 492, 5, 20.25}, {30, 1080, 492, 5, 7.84}, {33, 1080, 372, 3, 2.8}},
        .squareLeft18 = 1560,
        .operatorLeft20 = 1800,
        .squareLeft19 = 2640,
        .pairsInEitherOrder = false,
        .allRightMessage = QStringLiteral("Résultat exact "),
        .roundingMessage = QString(),
    };
    return d;
}

const TheoremExerciseData &ex13Data()
{
    static const TheoremExerciseData d{
        .form = QStringLiteral("ex13"),
        .caption = QStringLiteral("Exercice 1-3"),
        .figure = QStringLiteral("ex13"),
        .refaire = QStringLiteral("ex11"),
        .statement = QStringLiteral(
            "DR = 6.5. Construire un point S tel que le triangle DRS soit rectangle en S et DS = 4"),
        .statementWidth = 3972,
        .task = QStringLiteral("Calculer RS"),
        .rightAngleTest = QStringLiteral("Teste orthogonalité des droites (SD) et (SR)"),
        .missingMessage = QStringLiteral("Il faut construire un point S"),
        .notRightMessage = QStringLiteral("Le triangle RSD n'est pas rectangle en S"),
        .lengthDefinition = QStringLiteral("b10 longueur du segment [SD] (unité de longueur Uoxy)"),
        .lengthTest = QStringLiteral("Teste égalité de b10 et 4"),
        .wrongLengthMessage = QStringLiteral(" SD n'est pas égal à 4"),
        .successCommands = {QStringLiteral("Segment [SR]"), QStringLiteral("Segment [SD]")},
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
        .numberBlanks = {{16, 1080, 492, 3, 6.5}, {17, 2160, 492, 3, 4}, {24, 1080, 492, 5, 42.25},
                         {25, 2040, 492, 5, 16}, {30, 1080, 492, 5, 26.25}, {33, 1080, 372, 4, 5.12}},
        .squareLeft18 = 1560,
        .operatorLeft20 = 1800,
        .squareLeft19 = 2640,
        .pairsInEitherOrder = false,
        .allRightMessage = QStringLiteral("Résultat exact "),
        .roundingMessage = QStringLiteral("Ecrire la racine carrée arrondie au centième"),
    };
    return d;
}

TheoremExercise::TheoremExercise(const TheoremExerciseData &data, QWidget *parent)
    : ExerciseForm(data.form, data.caption, data.figure, parent), m_data(data)
{
    buildControls();
    // What a screen reader says, and Tab in reading order (the column at the left, then the figure).
    screen_reader::describe(findChild<QWidget *>(QStringLiteral("Text3")), QStringLiteral("Énoncé"), {});
    screen_reader::describe(findChild<QWidget *>(QStringLiteral("Text2")), QStringLiteral("Ce qu'il faut calculer"), {});
    screen_reader::describeFigure(figure(), QStringLiteral("Figure"));
    screen_reader::nameBlanksByTheirLine(this);
    screen_reader::describeButtonsByCaption(this);
    screen_reader::setReadingOrder(this);
}

void TheoremExercise::buildControls()
{
    const TheoremExerciseData &d = m_data;
    connect(addButton(QStringLiteral("Command2"), QStringLiteral("REFAIRE"), {120, 0, 972, 372}),
            &QPushButton::clicked, this, [this] { refaire(m_data.refaire); });
    connect(addButton(QStringLiteral("Command1"), QStringLiteral("SUITE"), {3000, 0, 972, 372}),
            &QPushButton::clicked, this, [this] { suite(); });
    addBox(QStringLiteral("Text3"), {-1, {120, 480, d.statementWidth, 492}, QString(), true, 0, kBlue,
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
    auto numberBlank = [this](int index, QColor colour = Qt::black) {
        for (const auto &b : m_data.numberBlanks)
            if (b.index == index)
                addText1({index, {b.left, rowTop(index), b.width, 372}, kBlank, false, b.maxLength, colour});
    };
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
    if (!d.resultNote.isEmpty())
        addText1({34, {1560, 5400, 2412, 372}, d.resultNote});

    connect(addButton(QStringLiteral("Command5"), QStringLiteral("COMPLETER AVEC DES NOMBRES ET TESTER"),
                      {120, 5880, 3852, 372}),
            &QPushButton::clicked, this, &TheoremExercise::Command5_Click);
    connect(addButton(QStringLiteral("Command6"), QStringLiteral("MINICALCULATRICE"), {120, 6360, 3852, 372}),
            &QPushButton::clicked, this, [] { minical::showCalculator(); });
}

void TheoremExercise::onLoad()
{
    for (const char *name : {"Command1", "Command2", "Command4", "Command5", "Command6"})
        button(QLatin1String(name))->hide();
    findChild<TextBox *>(QStringLiteral("Text3"))->setText(m_data.statement);
    auto *task = findChild<TextBox *>(QStringLiteral("Text2"));
    task->setText(m_data.task);
    task->hide();
    hideText1(0, m_data.resultNote.isEmpty() ? 33 : 34);
}

// The construction test. A failing operation of the component is a test that does not hold
// (figure_steps.h): so no failure, at any click, can end in "Très bien".
void TheoremExercise::Command3_Click()
{
    Values &v = values<Values>();
    v.rightAngleCode = testStep(figure(), m_data.rightAngleTest, kNotTrue);
    if (v.rightAngleCode == kMissing)
        v.testMessage = m_data.missingMessage;
    if (v.rightAngleCode == kNotTrue)
        v.testMessage = m_data.notRightMessage;
    if (v.rightAngleCode == kHolds) {
        // b10 is defined again at each such click; a definition that fails leaves no length to
        // trust, so its test counts as failed.
        v.lengthCode = defineStep(figure(), m_data.lengthDefinition) ? testStep(figure(), m_data.lengthTest, kNotTrue)
                                                                      : kNotTrue;
        if (v.lengthCode == kHolds) {
            v.testMessage = kVeryGood;
            button(QStringLiteral("Command3"))->setEnabled(false);
            for (const QString &command : m_data.successCommands)
                commandStep(figure(), command);
            findChild<TextBox *>(QStringLiteral("Text2"))->show();
            showText1(0, 12);
            button(QStringLiteral("Command4"))->show();
        } else {
            v.testMessage = m_data.wrongLengthMessage;
        }
    }
    tellPupil(v.testMessage);
}

void TheoremExercise::Command4_Click()
{
    const TheoremExerciseData &d = m_data;
    Values &v = values<Values>();
    const auto isHypotenuse = [&](const QString &t) { return isOneOf(t, {d.hypotenuse[0], d.hypotenuse[1]}); };
    const auto isFirst = [&](const QString &t) { return isOneOf(t, {d.firstSide[0], d.firstSide[1]}); };
    const auto isSecond = [&](const QString &t) { return isOneOf(t, {d.secondSide[0], d.secondSide[1]}); };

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
    if (typed(7) == typed(9)) {
        setBlank(9);
        text1(7)->setText(d.hint);
    }
    if (typed(7) == d.firstSide[0] && typed(9) == d.firstSide[1])
        setBlank(9);
    if (typed(7) == d.secondSide[0] && typed(9) == d.secondSide[1])
        setBlank(9);

    tellPupil(v.testMessage);
}

double TheoremExercise::expected(int index) const
{
    for (const auto &b : m_data.numberBlanks)
        if (b.index == index)
            return b.expected;
    return 0.0;
}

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

void TheoremExercise::Command5_Click()
{
    Values &v = values<Values>();
    if (numbersRight()) {
        v.testMessage = m_data.allRightMessage;
        button(QStringLiteral("Command1"))->show();
        button(QStringLiteral("Command2"))->show();
    } else {
        v.testMessage = kCompleteOrCorrect;
    }
    resetWrongNumbers();
    if (!m_data.roundingMessage.isEmpty() && number(33) != expected(33)) {
        bool othersRight = true;
        for (int index : {16, 17, 24, 25, 30})
            othersRight = othersRight && number(index) == expected(index);
        if (othersRight)
            v.testMessage = m_data.roundingMessage;
    }
    tellPupil(v.testMessage);
}

} // namespace exercises
