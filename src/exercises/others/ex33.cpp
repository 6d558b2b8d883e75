// SPDX-License-Identifier: GPL-3.0-or-later
#include "ex33.h"

#include "exercise_controls.h"
#include "figure_control.h"
#include "figure_factory.h"
#include "calculator/minical.h"
#include "screen_reader.h"
#include "sommaire.h"

#include <QStringList>

namespace others {

namespace {
// Leads the pupil through the diagonal of a box in two stages: first letters, naming the right
// angles and the squares, then the numbers. onLoad hides the second stage, Command6_Click shows it
// once all the letters are right, and Command7_Click shows the two navigation buttons once both
// numbers are right. Beside this, three buttons turn the figure by sending it lines of text. The
// values object links the clicks: it holds the point now hidden in the figure and the message to
// show.
const TwipsRect kFigureDesign{5040, 0, 3372, 2532};
const QString kPlacement = QStringLiteral("OK,en haut,à droite");
const QString kTitle = QStringLiteral("TEST");

// The views are stored in the figure as commands tied to keys: 0 is the starting view, 1 faces
// triangle ACG and 2 faces triangle ABC.
QString keyLine(int key)
{
    return QStringLiteral("Exécuter 1 fois la ou les commandes associées à la touche %1").arg(key);
}
QString drawnLine(const QString &point)
{
    return QStringLiteral("Objet dessinable %1,particularités:noir").arg(point);
}
// Differs from drawnLine only in the last word, so each of the two lines undoes the other for the
// same point.
QString hiddenLine(const QString &point)
{
    return QStringLiteral("Objet dessinable %1,particularités:non dessiné").arg(point);
}
}

ex33::ex33(QWidget *parent) : LessonForm(QStringLiteral("ex33"), QStringLiteral("Exercice 3-3"), 0.5f, true, parent)
{
    using Lines = TextBox::Lines;
    // These helpers store each box under the number given in the call, and the checks read the
    // boxes back by that number. Changing an index here means changing it in onLoad and the click
    // methods too.
    const auto t1 = [&](int i, const TwipsRect &r, const QString &text) {
        Text1[i] = addFixedText(this, arrayName(QStringLiteral("Text1"), i), r, text, Lines::Several);
    };
    const auto t2 = [&](int i, const TwipsRect &r, const QString &text) {
        Text2[i] = addFixedText(this, arrayName(QStringLiteral("Text2"), i), r, text);
    };
    const auto answer = [&](int i, const TwipsRect &r, int maxLength) {
        Text3[i] = addBlank(this, arrayName(QStringLiteral("Text3"), i), r, maxLength);
    };

    // Built top to bottom, as they stand on the window (also the order Tab goes through them).
    Command4 = addButton(this, QStringLiteral("Command4"), QStringLiteral("REFAIRE"), {120, 120, 972, 372});
    Command5 = addButton(this, QStringLiteral("Command5"), QStringLiteral("SUITE"), {3120, 120, 972, 372});
    t1(0, {120, 600, 3972, 492},
       QStringLiteral("Pavé droit de dimensions AB = 3, BC = 2 et CG = 2.          \r\nCalculer la diagonale AG.\r\n"));
    Text1[0]->setTextColour(QColor(0, 0, 255));
    t1(1, {120, 1080, 3972, 492},
       QStringLiteral("Il est possible de voir cette figure sous d'autres angles en déplaçant la souris avec le "
                      "bouton droit enfoncé\r\n"));
    Command3 = addButton(this, QStringLiteral("Command3"), QStringLiteral("Figure initiale"), {120, 1560, 3972, 372});
    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("Plan du triangle ACG de face"),
                         {120, 1920, 3972, 372});
    t1(2, {120, 2280, 2412, 372}, QStringLiteral("Le triangle ACG est rectangle en      \r\n"));
    answer(0, {2520, 2280, 132, 372}, 1);
    t1(4, {120, 2640, 3012, 372}, QStringLiteral("Donc, d'après le théorême de Pythagore \r\n   \r\n"));
    // Three characters are just enough for an answer such as "AG²"; the accepted answers and these
    // limits have to change together.
    answer(1, {120, 3000, 372, 252}, 3);
    // A fixed sign that takes index 2 among the answers, which is why the list of fields in
    // Command6_Click goes from 1 to 3.
    Text3[2] = addFixedText(this, arrayName(QStringLiteral("Text3"), 2), {480, 3000, 252, 252}, QStringLiteral("  ="));
    answer(3, {840, 3000, 372, 252}, 3);
    t2(0, {1200, 3000, 492, 252}, QStringLiteral("+ CG²"));
    Command2 = addButton(this, QStringLiteral("Command2"), QStringLiteral("Plan du triangle ABC de face"),
                         {120, 3240, 3972, 372});
    t1(3, {120, 3600, 2412, 372}, QStringLiteral("Le triangle ABC est rectangle en   \r\n   \r\n"));
    // Index 10 comes between 3 and 4 because the order of creation follows the window from top to
    // bottom, not the numbering.
    answer(10, {2520, 3600, 132, 372}, 1);
    t1(5, {120, 3960, 3012, 372}, QStringLiteral("Donc, d'après le théorême de Pythagore \r\n   \r\n"));
    answer(4, {120, 4320, 372, 252}, 3);
    // Not fixed, as the form has it, but never read.
    Text3[6] = addTextBox(this, arrayName(QStringLiteral("Text3"), 6), {480, 4320, 252, 252}, QStringLiteral("  ="));
    answer(5, {840, 4320, 372, 252}, 3);
    t2(1, {1200, 4320, 492, 252}, QStringLiteral("+ BC²"));
    t1(6, {120, 4560, 3012, 372}, QStringLiteral("De ces deux égalités, on déduit que\r\n   \r\n"));
    t2(2, {120, 4920, 852, 252}, QStringLiteral("AG² = AB² + "));
    answer(7, {1080, 4920, 492, 252}, 3);
    t2(3, {1560, 4920, 492, 252}, QStringLiteral("+ CG²"));
    Command6 = addButton(this, QStringLiteral("Command6"), QStringLiteral("Compléter avec des lettres et vérifier"),
                         {120, 5160, 3972, 372});
    t2(4, {120, 5520, 492, 252}, QStringLiteral("AG² ="));
    answer(8, {600, 5520, 252, 252}, 2);
    t2(5, {120, 5760, 492, 252}, QStringLiteral("AG ="));
    answer(9, {600, 5760, 492, 252}, 4);
    t1(7, {1080, 5760, 3012, 252}, QStringLiteral("(arrondi au centième)\r\n   \r\n"));
    Command7 = addButton(this, QStringLiteral("Command7"), QStringLiteral("Compléter avec des nombres et vérifier"),
                         {120, 6000, 3972, 372});
    Command8 = addButton(this, QStringLiteral("Command8"), QStringLiteral("Minicalculatrice"), {120, 6360, 3972, 372});

    // findChildren sees only boxes that already exist, so this loop has to stay after the last one
    // is built.
    for (TextBox *box : findChildren<TextBox *>())
        box->setDesignFont(narrowFont());

    GE0Ctl1 = makeSpaceFigure(QStringLiteral("ex33"), QStringLiteral("GE0Ctl1"));
    addFigure(GE0Ctl1, kFigureDesign);

    connect(Command1, &QPushButton::clicked, this, &ex33::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ex33::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ex33::Command3_Click);
    connect(Command6, &QPushButton::clicked, this, &ex33::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &ex33::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, [] { minical::showCalculator(); });
    connect(Command4, &QPushButton::clicked, this, [this] { refaire(); });
    connect(Command5, &QPushButton::clicked, this, [this] { suite(); });
    // What a screen reader says, and Tab in reading order (the column at the left, then the figure).
    screen_reader::setStatement(this, Text1[0], QStringLiteral("Énoncé"));
    screen_reader::describeSpaceFigure(GE0Ctl1, QStringLiteral("Figure"));
    screen_reader::nameBlanksByTheirLine(this);
    screen_reader::describeButtonsByCaption(this);
    screen_reader::setReadingOrder(this);
}

void ex33::onLoad()
{
    // Each control hidden here is shown again by one later step: the two buttons Command4 and
    // Command5 by Command7_Click, the rest by Command6_Click. A control added to this list needs a
    // place in one of those two, or it stays out of sight.
    for (QWidget *w : std::initializer_list<QWidget *>{Command4, Command5, Command8, Text3[8], Text3[9], Text2[4],
                                                       Text2[5], Text1[7], Command7})
        w->hide();
}

void ex33::send(const QString &line) { GE0Ctl1->ExecuteCommand(line); }

void ex33::Command1_Click()
{
    // Taken by reference: the hidden point recorded here is what the next click on a view button
    // reads.
    Ex33Values &v = values<Ex33Values>();
    // G is a corner of the triangle about to be faced, so it must be drawn again if the other view
    // had hidden it. B, the corner outside this triangle, is hidden below.
    if (v.hiddenPoint == QLatin1String("G"))
        send(drawnLine(QStringLiteral("G")));
    send(keyLine(1));
    send(hiddenLine(QStringLiteral("B")));
    v.hiddenPoint = QStringLiteral("B");
    tellView(Command1, QStringLiteral("Le plan du triangle ACG est vu de face ; le point B est caché."));
}

void ex33::Command2_Click()
{
    Ex33Values &v = values<Ex33Values>();
    // The mirror case of Command1_Click: B belongs to triangle ABC and comes back, while G is
    // hidden.
    if (v.hiddenPoint == QLatin1String("B"))
        send(drawnLine(QStringLiteral("B")));
    send(keyLine(2));
    send(hiddenLine(QStringLiteral("G")));
    v.hiddenPoint = QStringLiteral("G");
    tellView(Command2, QStringLiteral("Le plan du triangle ABC est vu de face ; le point G est caché."));
}

void ex33::Command3_Click()
{
    // Only read here: the record keeps its point after the redraw, so the next view button may
    // draw a point that is already drawn, which changes nothing.
    const Ex33Values &v = values<Ex33Values>();
    send(keyLine(0));
    if (v.hiddenPoint == QLatin1String("G"))
        send(drawnLine(QStringLiteral("G")));
    if (v.hiddenPoint == QLatin1String("B"))
        send(drawnLine(QStringLiteral("B")));
    tellView(Command3, QStringLiteral("La figure est vue comme au départ ; tous ses points sont dessinés."));
}

// Once the turn is over, the button pressed tells what is seen now: the view and what the
// button hid or drew again.
void ex33::tellView(QPushButton *pressed, const QString &seen) { screen_reader::tellOnce(pressed, seen); }

void ex33::Command6_Click()
{
    // Each field with its accepted answers, in the order the wrong ones are put back to "?".
    struct Field {
        int index;
        QStringList accepted;
    };
    // Squares are accepted with their two letters in either order. The fields follow the window
    // from top to bottom, hence 10 before 4, and the signs at 2 and 6 are left out.
    const Field fields[] = {
        {0, {QStringLiteral("C")}},
        {1, {QStringLiteral("GA²"), QStringLiteral("AG²")}},
        {3, {QStringLiteral("CA²"), QStringLiteral("AC²")}},
        {10, {QStringLiteral("B")}},
        {4, {QStringLiteral("AC²"), QStringLiteral("CA²")}},
        {5, {QStringLiteral("BA²"), QStringLiteral("AB²")}},
        {7, {QStringLiteral("BC²"), QStringLiteral("CB²")}},
    };
    bool allRight = true;
    // All the answers are judged before any box is changed. The loop further down judges each one
    // again, so that only the wrong ones turn back to "?" and the right ones stay.
    for (const Field &f : fields)
        allRight = allRight && isOneOf(Text3[f.index]->text(), f.accepted);

    Ex33Values &v = values<Ex33Values>();
    if (allRight) {
        v.testMessage = QStringLiteral("Très bien");
        for (QWidget *w : std::initializer_list<QWidget *>{Text3[8], Text3[9], Text2[4], Text2[5], Command8, Text1[7],
                                                           Command7})
            w->show();
    } else {
        v.testMessage = QStringLiteral("Compléter ou corriger");
    }
    for (const Field &f : fields)
        if (!isOneOf(Text3[f.index]->text(), f.accepted))
            Text3[f.index]->setText(kBlank);
    showTestMessage();
}

void ex33::Command7_Click()
{
    // AG² = AB² + BC² + CG² = 3² + 2² + 2² = 9 + 4 + 4 = 17.
    const bool squareRight = readsAs(Text3[8]->text(), 17);
    // The square root of 17 is 4.123..., so 4.12 to the hundredth; "4,12" just fits the four
    // characters of its box.
    const bool lengthRight = readsAs(Text3[9]->text(), 4.12);
    Ex33Values &v = values<Ex33Values>();
    if (squareRight && lengthRight) {
        v.testMessage = QStringLiteral("Très bien ");
        Command4->show();
        Command5->show();
        // Reached only when both numbers are right in the same click; one right answer alone
        // leaves the exercise unfinished.
        sommaire::markFinished(formName());
    } else {
        v.testMessage = QStringLiteral("Compléter ou corriger");
    }
    // Each number is put back on its own: with 17 and 4.2 typed, 17 stays and only the length
    // returns to "?".
    if (!squareRight)
        Text3[8]->setText(kBlank);
    if (!lengthRight)
        Text3[9]->setText(kBlank);
    showTestMessage();
}

// Shows whatever testMessage holds, so a check must store its verdict before calling this.
void ex33::showTestMessage() { GE0Ctl1->FigureMessage(kPlacement, kTitle, values<Ex33Values>().testMessage); }

} // namespace others
