// SPDX-License-Identifier: GPL-3.0-or-later
#include "ex34.h"

#include "exercise_controls.h"
#include "figure_control.h"
#include "figure_factory.h"
#include "sommaire.h"
#include "text/plain_number.h"
#include "screen_reader.h"

namespace others {

namespace {
const TwipsRect kFigureDesign{5640, 120, 3732, 2532};

QString plain(double value) { return QString::fromStdString(text::plainNumber(value)); }

// How a side is written in the line that builds the triangle: "7.4", "5" (no leading blank).
QString lineNumber(double value) { return plain(value).trimmed(); }
}

const QString ex34::kRightAngled = QStringLiteral(
    "Le carré du plus grand côté est égal à la somme des carrés des autres côtés. Donc, d'après la réciproque du "
    "théorème de Pythagore, ce triangle est rectangle.");
const QString ex34::kNotRightAngled = QStringLiteral(
    "Le carré du plus grand côté n'est pas égal à la somme des carrés des autres côtés. Donc, d'après le théorème "
    "de Pythagore, ce triangle n'est pas rectangle.");
const QColor ex34::kRightCells(192, 255, 192);
const QColor ex34::kOtherCells(255, 128, 0);
const QColor ex34::kRightText(0, 192, 0);
const QColor ex34::kOtherText(255, 128, 0);

const std::array<Ex34Triangle, kEx34Triangles> &ex34Triangles()
{
    // Cells: 3 a², 4 b², 5 c², 6 a²+b², 7 b²+c², 8 c²+a².
    static const std::array<Ex34Triangle, kEx34Triangles> triangles{{
        {7.4, 5.2, 5, {3, 7}, false},
        {8.7, 6, 6.3, {3, 7}, true},
        {6.5, 7.2, 9.7, {5, 6}, true},
        {3.1, 3.9, 5, {5, 6}, false},
        {8.6, 5.9, 6.4, {3, 7}, false},
        {7.4, 8.5, 4.2, {4, 8}, false},
        {7.5, 8.5, 4, {4, 8}, true},
        {7.3, 5.5, 4.8, {3, 7}, true},
        {6, 6.8, 3.2, {4, 8}, true},
        {6.6, 7, 9.7, {5, 6}, false},
        {3, 4, 5, {5, 6}, true},
        {5.8, 6.8, 3.5, {4, 8}, false},
    }};
    return triangles;
}

QString ex34TriangleLine(int number)
{
    if (number < 1 || number > kEx34Triangles)
        return {};
    const Ex34Triangle &t = ex34Triangles()[number - 1];
    return QStringLiteral("t1 tri longueurs %1 et %2 et %3").arg(lineNumber(t.a), lineNumber(t.b), lineNumber(t.c));
}

ex34::ex34(QWidget *parent) : LessonForm(QStringLiteral("ex34"), QStringLiteral("ex3-4"), 0.5f, true, parent)
{
    // The window's ground is white (the colour of an active title bar's text), not grey.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);
    setAutoFillBackground(true);

    // Wide enough for "UN AUTRE" with a margin on either side.
    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("UN AUTRE"), {120, 0, 1212, 372});
    Command2 = addButton(this, QStringLiteral("Command2"), QStringLiteral("SUITE"), {3480, 0, 972, 372});
    Text1 = addFixedText(this, QStringLiteral("Text1"), {120, 600, 4092, 852},
                         QStringLiteral("Ce triangle de côtés a, b et c est-il rectangle?\r\nCliquer sur les deux cases "
                                        "qui permettent de répondre.\r\n"),
                         TextBox::Lines::Several);
    Text1->setTextColour(QColor(0, 0, 255));
    const QString headings[9] = {QStringLiteral("a"),     QStringLiteral("b"),     QStringLiteral("c"),
                                 QStringLiteral("a²"),    QStringLiteral("b²"),    QStringLiteral("c²"),
                                 QStringLiteral("a²+b²"), QStringLiteral("b²+c²"), QStringLiteral("a²+c²")};
    for (int i = 0; i < 9; ++i)
        Text2[i] = addFixedText(this, arrayName(QStringLiteral("Text2"), i), {120 + 480 * i, 1800, 492, 372}, headings[i]);
    for (int i = 0; i < 9; ++i) {
        Text3[i] = addFixedText(this, arrayName(QStringLiteral("Text3"), i), {120 + 480 * i, 2160, 492, 372}, QString());
        connect(Text3[i], &TextBox::clicked, this, [this, i] { Text3_Click(i); });
    }
    Text4 = addFixedText(this, QStringLiteral("Text4"), {120, 2880, 4332, 1572}, QString(), TextBox::Lines::Several);

    for (TextBox *box : findChildren<TextBox *>())
        box->setDesignFont(narrowFont());

    GP0Ctl1 = makePlaneFigure(QStringLiteral("ex34"), QStringLiteral("GP0Ctl1"), kFigureDesign);
    addFigure(GP0Ctl1, kFigureDesign);

    connect(Command1, &QPushButton::clicked, this, [this] { refaire(); });
    connect(Command2, &QPushButton::clicked, this, [this] { suite(); });
    // What a screen reader says, and Tab in reading order (the column at the left, then the figure).
    screen_reader::setStatement(this, Text1, QStringLiteral("Consigne"));
    // The value cells are chosen from the keyboard too (Tab, then Space or Return); the conclusion
    // is read again by Tab.
    for (int i = 0; i < 9; ++i) {
        Text3[i]->setPressable(true);
        screen_reader::describe(Text3[i], headings[i], QStringLiteral("Case du tableau : Espace ou Entrée la choisit"));
    }
    screen_reader::describe(Text4, QStringLiteral("Conclusion"), {});
    Text4->setReadable(true);
    screen_reader::describeFigure(GP0Ctl1, QStringLiteral("Figure"));
    screen_reader::nameBlanksByTheirLine(this);
    screen_reader::describeButtonsByCaption(this);
    screen_reader::setReadingOrder(this);
}

void ex34::onLoad()
{
    m_conclusions[0] = kRightAngled;
    m_conclusions[1] = kNotRightAngled;
    Command1->hide();
    Command2->hide();
    Ex34Values &v = values<Ex34Values>();
    v.triangleNumber += 1;
    v.cellClicked.fill(false);
}

const Ex34Triangle *ex34::currentTriangle()
{
    const int number = values<Ex34Values>().triangleNumber;
    return number >= 1 && number <= kEx34Triangles ? &ex34Triangles()[number - 1] : nullptr;
}

void ex34::onActivate()
{
    const Ex34Triangle *t = currentTriangle();
    if (!t)
        return; // from the thirteenth opening on: no triangle, no values
    Ex34Values &v = values<Ex34Values>();
    v.a = t->a;
    v.b = t->b;
    v.c = t->c;
    // The same line at each activation: the component replaces the triangle t1, so one
    // triangle stays on the screen.
    GP0Ctl1->ExecuteCommand(ex34TriangleLine(v.triangleNumber));
    const double a = v.a, b = v.b, c = v.c;
    const double values[9] = {a, b, c, a * a, b * b, c * c, a * a + b * b, b * b + c * c, c * c + a * a};
    for (int i = 0; i < 9; ++i)
        Text3[i]->setText(plain(values[i]));
}

void ex34::Text3_Click(int index)
{
    const Ex34Triangle *t = currentTriangle();
    if (!t)
        return;
    Ex34Values &v = values<Ex34Values>();
    v.cellClicked[index] = true;
    if (!v.cellClicked[t->decidingCells[0]] || !v.cellClicked[t->decidingCells[1]])
        return;
    const QColor cells = t->rightAngled ? kRightCells : kOtherCells;
    for (int cell : t->decidingCells) {
        Text3[cell]->setBackground(cells);
        Text2[cell]->setBackground(cells);
    }
    Text4->setTextColour(t->rightAngled ? kRightText : kOtherText);
    Text4->setText(m_conclusions[t->rightAngled ? 0 : 1]);
    // Chosen from the keyboard: the conclusion takes the focus, so that it is heard at once.
    if (Text3[index]->hasFocus())
        Text4->setFocus(Qt::OtherFocusReason);
    if (v.triangleNumber == kEx34Triangles)
        Command2->show();
    else
        Command1->show();
    sommaire::markFinished(formName());
}

} // namespace others
