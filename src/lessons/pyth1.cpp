// SPDX-License-Identifier: GPL-3.0-or-later
#include "pyth1.h"

#include "figure_control.h"
#include "lesson_controls.h"
#include "figure_factory.h"
#include "sommaire.h"
#include "text/two_decimals.h"
#include "screen_reader.h"

#include <QPushButton>

namespace {
constexpr TwipsRect kFigurePlace{5040, 0, 4452, 4452};
const QString kPlacement = QStringLiteral("OK,en haut");
const QString kTitle = QStringLiteral("TEST");

struct Column {
    const char *name;
    int left;
    int width;
    const char *header;
    QColor colour; // invalid: the window text colour
};

const Column kColumns[6] = {
    {"Text1", 120, 492, "BC\r\n", QColor(255, 0, 0)},
    {"Text2", 600, 492, "BA", QColor(0, 255, 0)},
    {"Text3", 1080, 492, "AC", QColor(0, 0, 255)},
    {"Text4", 1560, 612, "BC²", QColor()},
    {"Text5", 2160, 612, "BA²", QColor()},
    {"Text6", 2760, 612, "AC²", QColor()},
};

// Every row on the same grid: a cell moved aside would slide under its neighbour, which would
// hide the end of its value.
TwipsRect cellPlace(int column, int row)
{
    return TwipsRect{kColumns[column].left, 720 + 360 * row, kColumns[column].width, 372};
}
} // namespace

pyth1::pyth1(QWidget *parent) : LessonForm(QStringLiteral("pyth1"), QStringLiteral("PYTHAGORE 1"), 0.5f, false, parent)
{
    Command2 = addButton(this, QStringLiteral("Command2"), QStringLiteral("REFAIRE"), {120, 0, 1092, 372}, lessonFont());
    Command3 = addButton(this, QStringLiteral("Command3"), QStringLiteral("SUITE"), {1200, 0, 1092, 372}, lessonFont());
    Command1 = addButton(this, QStringLiteral("Command1"), QString(), {120, 360, 3372, 372}, lessonFont());

    for (int column = 0; column < 6; ++column) {
        const Column &c = kColumns[column];
        for (int row = 0; row < kRows; ++row) {
            auto *cell = addTextBox(this, arrayName(QString::fromLatin1(c.name), row), cellPlace(column, row),
                                    column == 0 ? TextBox::Lines::Several : TextBox::Lines::One);
            cell->setCentred(true);
            if (c.colour.isValid())
                cell->setTextColour(c.colour);
            cell->setReadOnly(row != 4); // the pupil may write in row 4
            if (row == 0)
                cell->setText(QString::fromUtf8(c.header));
            Text[column][row] = cell;
        }
    }

    addLessonText(QStringLiteral("pythagore1.rtf"), {120, 4800, 4332, 2052});

    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("GP0Ctl%1").arg(i + 1);
        GP0Ctl[i] = makePlaneFigure(QStringLiteral("pyth1-%1").arg(i + 1), name, kFigurePlace);
        addFigure(GP0Ctl[i], kFigurePlace);
    }

    // What a screen reader says: the button's caption changes with the steps, its description
    // stays; each cell is named by its column and its row of the table.
    screen_reader::describe(Command1, {}, QStringLiteral("Teste la figure, puis écrit dans le tableau les longueurs "
                                                         "mesurées et leurs carrés"));
    screen_reader::describe(Command2, {}, QStringLiteral("Recommence la leçon depuis le début"));
    screen_reader::describe(Command3, {}, QStringLiteral("Termine la leçon et revient au sommaire"));
    for (int column = 0; column < 6; ++column) {
        const QString header = QString::fromUtf8(kColumns[column].header).trimmed();
        for (int row = 0; row < kRows; ++row)
            screen_reader::describe(Text[column][row],
                                    row == 0 ? QStringLiteral("Titre de colonne %1").arg(header)
                                             : QStringLiteral("%1, ligne %2 du tableau").arg(header).arg(row),
                                    QStringLiteral("Tableau des longueurs des côtés et de leurs carrés"));
    }
    for (int i = 0; i < 4; ++i)
        screen_reader::describeFigure(GP0Ctl[i], QStringLiteral("Figure %1").arg(i + 1));
    screen_reader::describe(findChild<QWidget *>(QStringLiteral("RichTextBox1")), QStringLiteral("Texte de la leçon"), {});
    screen_reader::setReadingOrder(this);

    connect(Command1, &QPushButton::clicked, this, &pyth1::command1Click);
    connect(Command2, &QPushButton::clicked, this, [this] { refaire(); });
    connect(Command3, &QPushButton::clicked, this, [this] { suite(); });
    connect(GP0Ctl[3], &FigureControl::EventMobileBougeGP, this, &pyth1::figure4Moved);
}

void pyth1::onLoad()
{
    Command2->hide();
    Command3->hide();
    GP0Ctl[1]->hide();
    GP0Ctl[2]->hide();
    GP0Ctl[3]->hide();
    Command1->setText(QStringLiteral("Test"));
    v().step = 1;
    // A move made in a window closed before its row was computed belongs to that window: a
    // fresh lesson never fills a row from its hidden fourth figure.
    v().moved = 0;
}

std::optional<double> pyth1::measure(FigureControl *figure, const QString &definition, const QString &name)
{
    figure->DefineObject(definition);
    const double value = figure->ObjectValue(name, 0);
    // The component answers 0 for a length it cannot give; its own equality test tells a true
    // zero (two points on one another) from a missing or undefined length.
    if (value == 0 && figure->RunTest(QStringLiteral("Teste égalité de %1 et 0").arg(name)) != 0)
        return std::nullopt;
    return value;
}

void pyth1::writeCell(int column, int row, std::optional<double> value)
{
    // A length the figure could not give leaves its cells as they were.
    if (!value)
        return;
    auto cell = Text[column].find(row);
    if (cell != Text[column].end())
        cell->second->setText(QString::fromStdString(text::twoDecimals(*value)));
}

void pyth1::measureAndFillRow(FigureControl *figure)
{
    const std::optional<double> BA =
        measure(figure, QStringLiteral("c10 longueur du segment [AB] (unité de longueur Uoxy)"), QStringLiteral("c10"));
    const std::optional<double> BC =
        measure(figure, QStringLiteral("a10 longueur du segment [BC] (unité de longueur Uoxy)"), QStringLiteral("a10"));
    const std::optional<double> AC =
        measure(figure, QStringLiteral("b10 longueur du segment [CA] (unité de longueur Uoxy)"), QStringLiteral("b10"));
    if (BA)
        v().BA = *BA;
    if (BC)
        v().BC = *BC;
    if (AC)
        v().AC = *AC;

    // From here on a step that cannot be done is skipped and the others go on.
    const auto square = [](std::optional<double> x) -> std::optional<double> {
        return x ? std::optional<double>(*x * *x) : std::nullopt;
    };
    const int row = v().step;
    writeCell(0, row, BC);
    writeCell(1, row, BA);
    writeCell(2, row, AC);
    writeCell(3, row, square(BC));
    writeCell(4, row, square(BA));
    writeCell(5, row, square(AC));
    if (figure->isVisible())
        figure->SetFocus();
    // the new row is heard at once, without a search through the table
    QStringList said;
    for (int column = 0; column < 6; ++column) {
        const auto cell = Text[column].find(row);
        if (cell != Text[column].end() && !cell->second->text().trimmed().isEmpty())
            said << QStringLiteral("%1 = %2").arg(QString::fromUtf8(kColumns[column].header).trimmed(),
                                                  cell->second->text().trimmed());
    }
    if (!said.isEmpty())
        figure->tellScreenReader(QStringLiteral("Ligne %1 du tableau : %2").arg(row).arg(said.join(QStringLiteral(" ; "))));
}

void pyth1::checkConstruction(int n)
{
    FigureControl *figure = GP0Ctl[n - 1];
    if (n > 1) {
        GP0Ctl[n - 2]->hide();
        figure->show();
    }
    const int code = figure->RunTest(QStringLiteral("Teste orthogonalité des droites (AB) et (AC)"));
    if (code == 0) {
        v().message = QStringLiteral(" Très bien");
        for (const char *line : {"Segment [BC]", "Segment [AC]", "Segment [AB]",
                                 "Objet dessinable[BC], particularités: rouge ",
                                 "Objet dessinable[BA], particularités: vert ",
                                 "Objet dessinable[AC], particularités: bleu "})
            figure->ExecuteCommand(QString::fromUtf8(line));
        measureAndFillRow(figure);
        v().step = qint16(n + 1);
    }
    static const char *const kMissing[] = {"C", "B", "A"};
    if (code == 51)
        v().message = QStringLiteral(" Il faut construire un point %1").arg(QLatin1String(kMissing[n - 1]));
    if (code == 52)
        v().message = QStringLiteral(" Le triangle ABC n'est pas rectangle en A");
    figure->FigureMessage(kPlacement, kTitle, v().message);
}

// Five checks, always all five and in this order, each seeing the step the ones before left.
void pyth1::command1Click()
{
    if (v().step == 1)
        checkConstruction(1);
    if (v().step == 2)
        checkConstruction(2);
    if (v().step == 3)
        checkConstruction(3);
    if (v().step == 4) {
        GP0Ctl[2]->hide();
        GP0Ctl[3]->show();
        measureAndFillRow(GP0Ctl[3]);
        v().step += 1;
        Command1->setText(QStringLiteral("Déplacer au moins un point"));
    }
    if (v().moved == 1) {
        measureAndFillRow(GP0Ctl[3]);
        v().step += 1;
        v().moved = 0;
        Command1->setText(QString());
    }
    // without a caption the button is named by what comes next, never a bare "bouton"
    Command1->setAccessibleName(Command1->text().isEmpty() ? QStringLiteral("Déplacer un point de la figure") : QString());
}

void pyth1::figure4Moved(int code)
{
    const int step = v().step;
    if (4 < step && step < 11 && code == 16)
        Command1->setText(QStringLiteral("Déplacer"));
    if (4 < step && step < 11 && code == 0) {
        Command1->setText(QStringLiteral("Calculs"));
        v().moved = 1;
    }
    if (step == 11) {
        Command1->hide();
        Command2->show();
        Command3->show();
        sommaire::markFinished(formName());
    }
}
