// SPDX-License-Identifier: GPL-3.0-or-later
#include "right_angle_exercise.h"

#include "exercise_controls.h"
#include "figure_control.h"
#include "figure_factory.h"
#include "calculator/minical.h"
#include "screen_reader.h"
#include "sommaire.h"

namespace others {

namespace {
// Used twice in the constructor, as the design size told to the figure and as its place on the
// form, so the two agree.
const TwipsRect kFigureDesign{5760, 0, 3732, 2532};
const QString kRight = QStringLiteral("Très bien");
const QString kWrong = QStringLiteral("Compléter ou corriger");
const QString kPlacement = QStringLiteral("OK,en haut,à droite");
const QString kTitle = QStringLiteral("TEST");
}

// The right-angled case: 8.9² = 79.21 and 8² + 3.9² = 64 + 15.21 = 79.21, so both square blanks
// expect the same number. The counts beside the numbers are the blanks' maximum lengths: 3
// characters for "8.9", 5 for "79.21". A new value needs its count changed with it, or the pupil
// cannot type the answer in full.
const RightAngleData &ex31Data()
{
    static const RightAngleData data{
        QStringLiteral("ex31"),
        QStringLiteral("Exercice 3-1"),
        QStringLiteral("AB = 8    BC = 3.9   CA = 8.9              Ce triangle est-il rectangle ?"),
        {QStringLiteral("CA"), QStringLiteral("AC")},
        8.9, 3,
        79.21, 5,
        QStringLiteral("AB"),
        {QStringLiteral("BC"), QStringLiteral("CB")},
        8, 3.9,
        79.21, 5,
        {QStringLiteral("Donc AC² = AB² + BC² et, d'après la\r\n"),
         QStringLiteral("réciproque du théorème de Pythagore,\r\n"),
         QStringLiteral("le triangle ABC est rectangle en B. \r\n")},
    };
    return data;
}

// The case that is not right-angled: 10.5² = 110.25, but 8.5² + 6.2² = 72.25 + 38.44 = 110.69. The
// two expected squares therefore differ, and the blanks allow 4 and 6 characters for "10.5" and
// "110.25".
const RightAngleData &ex32Data()
{
    static const RightAngleData data{
        QStringLiteral("ex32"),
        QStringLiteral("Exercice 3-2"),
        QStringLiteral("KL = 8.5    LM = 6.2   KM = 10.5           Ce triangle est-il rectangle ?"),
        {QStringLiteral("MK"), QStringLiteral("KM")},
        10.5, 4,
        110.25, 6,
        QStringLiteral("KL"),
        {QStringLiteral("LM"), QStringLiteral("ML")},
        8.5, 6.2,
        110.69, 6,
        {QStringLiteral("Donc KM² <> KL² + LM² et, \r\n"),
         QStringLiteral("d'après le théorème de Pythagore,\r\n"),
         QStringLiteral("le triangle KLM n' est pas rectangle. \r\n")},
    };
    return data;
}

// One layout serves both exercises: the wording, expected answers and blank sizes that differ come
// from `data`. The Text1 indices do not follow the reading order; they are fixed labels that
// onLoad and Command4_Click use to find the boxes, so a box may move but must keep its index.
RightAngleExercise::RightAngleExercise(const RightAngleData &data, QWidget *parent)
    : LessonForm(data.formName, data.caption, 0.5f, true, parent), m_data(data)
{
    const auto name = [](int i) { return arrayName(QStringLiteral("Text1"), i); };
    const auto fixed = [&](int i, const TwipsRect &r, const QString &text) {
        Text1[i] = addFixedText(this, name(i), r, text);
    };
    const auto blank = [&](int i, const TwipsRect &r, int maxLength) {
        Text1[i] = addBlank(this, name(i), r, maxLength);
    };
    const QString square = QStringLiteral("²");
    const QString equals = QStringLiteral(" =");
    const QString plus = QStringLiteral(" +");

    // Built in reading order, which is also the order Tab goes through the blanks.
    Command2 = addButton(this, QStringLiteral("Command2"), QStringLiteral("REFAIRE"), {120, 0, 972, 372});
    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("SUITE"), {3000, 0, 972, 372});
    Text3 = addFixedText(this, QStringLiteral("Text3"), {120, 480, 3252, 972}, QString(), TextBox::Lines::Several);
    Text3->setTextColour(QColor(0, 0, 255));

    fixed(0, {120, 2040, 3252, 252}, QStringLiteral("Le plus grand côté de ce triangle est "));
    blank(3, {3480, 2040, 372, 252}, 2);
    fixed(1, {120, 2400, 972, 252}, QStringLiteral("D'une part"));
    blank(13, {120, 2760, 372, 252}, 2);
    fixed(14, {480, 2760, 132, 252}, square);
    fixed(15, {720, 2760, 252, 252}, equals);
    // The size comes from the data because the longest side takes three characters in one exercise
    // ("8.9") and four in the other ("10.5").
    blank(16, {1200, 2760, 372, 252}, data.longestLengthMax);
    fixed(18, {1560, 2760, 132, 252}, square);
    fixed(23, {1800, 2760, 252, 252}, equals);
    blank(5, {2160, 2760, 732, 252}, data.squareMax);
    fixed(2, {120, 3120, 1212, 252}, QStringLiteral("D'autre part"));
    // The first side of the sum is given, not asked: the box starts with its name ("AB" or "KL")
    // instead of "?", and Command4_Click does not check it. It settles which length belongs in box
    // 17.
    Text1[21] = addTextBox(this, name(21), {120, 3480, 372, 252}, data.sumLabel);
    Text1[21]->setMaxLength(2);
    fixed(9, {480, 3480, 132, 252}, square);
    fixed(22, {600, 3480, 252, 252}, plus);
    blank(12, {840, 3480, 372, 252}, 2);
    fixed(10, {1200, 3480, 132, 252}, square);
    fixed(25, {1440, 3480, 252, 252}, equals);
    // Three characters are enough here and in box 24 for both exercises: 8 and 3.9, or 8.5 and
    // 6.2.
    blank(17, {1800, 3480, 372, 252}, 3);
    fixed(19, {2160, 3480, 132, 252}, square);
    fixed(20, {2400, 3480, 252, 252}, plus);
    blank(24, {2760, 3480, 372, 252}, 3);
    fixed(11, {3120, 3480, 132, 252}, square);
    fixed(6, {3360, 3480, 252, 252}, equals);
    blank(30, {3720, 3480, 612, 252}, data.sumMax);
    Command4 = addButton(this, QStringLiteral("Command4"), QStringLiteral("VERIFIER"), {120, 3960, 3852, 372});
    // The three conclusion lines are filled in now but hidden by onLoad, so a successful check
    // only has to show them.
    Text1[4] = addFixedText(this, name(4), {120, 4680, 3612, 252}, data.conclusion[0], TextBox::Lines::Several);
    Text1[7] = addFixedText(this, name(7), {120, 5040, 3612, 252}, data.conclusion[1], TextBox::Lines::Several);
    Text1[8] = addFixedText(this, name(8), {120, 5400, 3612, 252}, data.conclusion[2], TextBox::Lines::Several);
    Command5 = addButton(this, QStringLiteral("Command5"), QStringLiteral("MINICALCULATRICE"),
                         {120, 5760, 3852, 372});

    // The form's name is also the name of its figure, so "ex31" and "ex32" each get their own
    // drawing.
    GP0Ctl1 = makePlaneFigure(data.formName, QStringLiteral("GP0Ctl1"), kFigureDesign);
    addFigure(GP0Ctl1, kFigureDesign);

    connect(Command4, &QPushButton::clicked, this, &RightAngleExercise::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, [] { minical::showCalculator(); });
    connect(Command1, &QPushButton::clicked, this, [this] { suite(); });
    connect(Command2, &QPushButton::clicked, this, [this] { refaire(); });
    // What a screen reader says, and Tab in reading order (the column at the left, then the figure).
    screen_reader::setStatement(this, Text3, QStringLiteral("Énoncé"));
    screen_reader::describeFigure(GP0Ctl1, QStringLiteral("Figure"));
    screen_reader::nameBlanksByTheirLine(this);
    screen_reader::describeButtonsByCaption(this);
    screen_reader::setReadingOrder(this);
}

// Puts the window in its unanswered state: the conclusion, SUITE and REFAIRE stay hidden until a
// check finds every blank right. The statement is written here because the constructor leaves its
// box empty.
void RightAngleExercise::onLoad()
{
    Command1->hide();
    Command2->hide();
    Text1[4]->hide();
    Text1[7]->hide();
    Text1[8]->hide();
    Text3->setText(m_data.statement);
}

// Judges all the blanks first, then shows the conclusion or keeps the "wrong" verdict, puts the
// wrong blanks back to "?" and finally sends the message to the figure. Right answers stay in
// place, so the pupil redoes only the others.
void RightAngleExercise::Command4_Click()
{
    // Each blank with its rule, in the order the wrong ones are put back to "?".
    struct Blank {
        int index;
        bool right;
    };
    const auto text = [this](int i) { return Text1[i]->text(); };
    // Each verdict is worked out here from the text as typed, so resetting a blank further down
    // cannot alter it. The two lengths of the sum are tied to their sides: in ex31, box 17 must
    // hold 8 (AB) and box 24 must hold 3.9 (BC). Swapping them gives the same sum, yet both are
    // counted wrong.
    const Blank blanks[] = {
        {3, isOneOf(text(3), m_data.longestSide)},
        {13, isOneOf(text(13), m_data.longestSide)},
        {12, isOneOf(text(12), m_data.thirdSide)},
        {5, readsAs(text(5), m_data.longestSquare)},
        {30, readsAs(text(30), m_data.sumOfSquares)},
        {16, readsAs(text(16), m_data.longestLength)},
        {17, readsAs(text(17), m_data.labelledLength)},
        {24, readsAs(text(24), m_data.thirdLength)},
    };
    // A single wrong blank is enough to withhold the conclusion and the two buttons.
    bool allRight = true;
    for (const Blank &b : blanks)
        allRight = allRight && b.right;

    RightAngleValues &v = formValuesOfThis();
    if (allRight) {
        v.testMessage = kRight;
        Text1[4]->show();
        Text1[7]->show();
        Text1[8]->show();
        Command1->show();
        Command2->show();
        sommaire::markFinished(formName());
    } else {
        v.testMessage = kWrong;
    }
    // Has no effect after a full success. Otherwise it runs before the message is sent, so the "?"
    // marks are already in place by then.
    for (const Blank &b : blanks)
        if (!b.right)
            Text1[b.index]->setText(kBlank);
    // Must come before FigureMessage, so that the figure already holds the news when the message
    // is sent.
    GP0Ctl1->setMessageNews(takeShownNews());
    GP0Ctl1->FigureMessage(kPlacement, kTitle, v.testMessage);
}

} // namespace others
