// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_form.h"

#include "course_fonts.h"
#include "figure_control.h"
#include "figure_factory.h"
#include "form_button.h"
#include "number_sets.h"
#include "text/number_reading.h"

#include <QApplication>

namespace exercises {

// Makes the figure from its text, puts it on the window and later uses it for messages to the
// pupil. Boxes and buttons are entered in maps as they are created, and the show, hide, restore
// and number methods find them there, so a box must go through addText1 before they can act on it.
// With several sets, openNextSet notes the set wanted and calls refaire(); takeSetToOpen then
// reads that note and clears it.
ExerciseForm::ExerciseForm(const QString &formName, const QString &caption, const QByteArray &figureText,
                           QWidget *parent)
    : LessonForm(formName, caption, 0.5f, true, parent),
      m_figure(makePlaneFigureFromText(figureText, QStringLiteral("GP0Ctl1"), kFigureDesign))
{
    addFigure(m_figure, kFigureDesign);
}

QFont ExerciseForm::dialogFont()
{
    return courseFont(8.25);
}

TextBox *ExerciseForm::text1(int index) const
{
    // find() adds no entry for an index in a gap of the numbering; the null returned is what the
    // show and hide loops test for.
    const auto it = m_text1.find(index);
    return it == m_text1.end() ? nullptr : it->second;
}

QPushButton *ExerciseForm::button(const QString &name) const
{
    const auto it = m_buttons.find(name);
    return it == m_buttons.end() ? nullptr : it->second;
}

void ExerciseForm::tellPupil(const QString &message)
{
    m_figure->setMessageNews(takeShownNews());
    m_figure->FigureMessage(QStringLiteral("OK,en haut,à droite"), QStringLiteral("TEST"), message);
}

QPushButton *ExerciseForm::addButton(const QString &name, const QString &caption, const TwipsRect &place)
{
    QPushButton *b = ::addButton(this, name, caption, place, dialogFont());
    m_buttons[name] = b;
    return b;
}

TextBox *ExerciseForm::addBox(const QString &name, const BoxDesign &design)
{
    auto *box = new TextBox(name, design.lines);
    // The exercises' boxes keep their design font, wrap between words only, and select a blank's
    // "?" on focus but not a typed text.
    box->setShrinksToFit(false);
    box->setSelectsAllOnTab(false);
    box->setWordWrapMode(QTextOption::WordWrap);
    box->setText(design.text);
    box->setMaxLength(design.maxLength);
    box->setFixed(design.fixed);
    // What the pupil types into is white; a fixed text stands on the window's own colour, so
    // that the blanks to fill stand out.
    box->setBackground(design.fixed ? QApplication::palette().color(QPalette::Window) : QColor(Qt::white));
    box->setTextColour(design.colour);
    place(box, design.place);
    return box;
}

TextBox *ExerciseForm::addText1(const BoxDesign &design)
{
    TextBox *box = addBox(arrayName(QStringLiteral("Text1"), design.index), design);
    m_text1[design.index] = box;
    // Fixed boxes are left out, so restoreTypedText1 leaves the wording of the exercise alone.
    if (!design.fixed)
        m_typedText1Design[design.index] = design.text;
    return box;
}

void ExerciseForm::restoreTypedText1()
{
    // at() finds a box for each index because addText1 fills both maps under the same index.
    for (const auto &[index, text] : m_typedText1Design)
        m_text1.at(index)->setText(text);
}

int ExerciseForm::takeSetToOpen(OtherSetValues &values, int setCount)
{
    const int set = values.setToOpen;
    // Cleared before the range check, so a request out of range is used up too. With setCount 11,
    // requests 0 to 10 are returned as they are; 11 or -1 gives 0.
    values.setToOpen = 0;
    return set >= 0 && set < setCount ? set : 0;
}

QPushButton *ExerciseForm::addAnotherButton(const QString &name)
{
    return addButton(name, QStringLiteral("UN AUTRE"), {1560, 0, 972, 372});
}

void ExerciseForm::openNextSet(OtherSetValues &values, int setCount)
{
    // With setCount 11 the other sets are 1 to 10: after 0 comes 0 % 10 + 1 = 1, and after 10
    // comes 10 % 10 + 1 = 1 again. With setCount 1 the result is 0.
    values.lastOtherSet = nextOtherSet(values.lastOtherSet, setCount - 1);
    values.setToOpen = values.lastOtherSet;
    refaire();
}

void ExerciseForm::showText1(std::initializer_list<int> indices)
{
    for (int i : indices)
        if (TextBox *box = text1(i))
            box->show();
}

void ExerciseForm::showText1(int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (TextBox *box = text1(i))
            box->show();
}

void ExerciseForm::hideText1(int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (TextBox *box = text1(i))
            box->hide();
}

void ExerciseForm::hideText1(std::initializer_list<int> indices)
{
    for (int i : indices)
        if (TextBox *box = text1(i))
            box->hide();
}

bool ExerciseForm::isOneOf(const QString &typed, std::initializer_list<QString> accepted)
{
    // Plain equality without trimming: "AB " does not match "AB", and an empty list accepts
    // nothing.
    for (const QString &a : accepted)
        if (typed == a)
            return true;
    return false;
}

double ExerciseForm::number(int index) const
{
    const TextBox *box = text1(index);
    return box ? text::numberValue(box->text().toStdString()) : 0.0;
}

} // namespace exercises
