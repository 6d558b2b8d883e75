// SPDX-License-Identifier: GPL-3.0-or-later
// What the construction exercises' windows share: the lesson frame with the figure component
// GP0Ctl1 on the right half of the screen, buttons and text boxes at their design places named as
// in the forms, the `Text1` array indexed as in the forms (with gaps), the message box of the
// figure and the navigation buttons.
#pragma once

#include "lesson_form.h"
#include "text_box.h"

#include <QPushButton>
#include <QString>

#include <initializer_list>
#include <map>

class FigureControl;

namespace exercises {

// The course's text box and its blank's "?", under the names these windows have always used.
using ::kBlank;
using ::TextBox;

// The texts every check ends with.
inline const QString kVeryGood = QStringLiteral("Très bien");
inline const QString kCompleteOrCorrect = QStringLiteral("Compléter ou corriger");

// The form of one text box of a window: its index in `Text1` (or -1 for a box of its own name),
// place, initial text and properties.
struct BoxDesign {
    int index;
    TwipsRect place;
    QString text;
    bool fixed = true;
    int maxLength = 0;
    QColor colour = Qt::black;
    TextBox::Lines lines = TextBox::Lines::One;
};

// What a window with sets of numbers keeps for the whole run: set 0 is the window's own, shown
// at the first opening and by "REFAIRE"; "UN AUTRE" shows the window again with the next of the
// other sets. A form's values derive from it.
struct OtherSetValues {
    int lastOtherSet = 0; // the last of sets 1 to 10 shown by "UN AUTRE" (0: none yet)
    int setToOpen = 0;    // the set the next opening shows (then back to 0)
};

class ExerciseForm : public LessonForm {
    Q_OBJECT
public:
    // Every exercise of this kind has its figure at (5760, 0), 3732 x 2532 twips, k = 0.5.
    static constexpr TwipsRect kFigureDesign{5760, 0, 3732, 2532};

    // `figureText` is the figure the window hands its component (a stored text, or one of its
    // sets of numbers written into it).
    ExerciseForm(const QString &formName, const QString &caption, const QByteArray &figureText,
                 QWidget *parent = nullptr);

    // The dialog font of the system the forms were designed on, "MS Sans Serif" at 8.25 points
    // (it resolves to the substitute family): the buttons' captions fit their buttons in it.
    static QFont dialogFont();

    FigureControl *figure() const { return m_figure; }
    // Element `index` of the `Text1` array (nullptr for an index the form does not have).
    TextBox *text1(int index) const;
    QPushButton *button(const QString &name) const;

    // The message box of the figure, with the exercises' placement and title. A screen reader
    // hears with it what the step showed since the last message (its lines, its new buttons).
    void tellPupil(const QString &message);

protected:
    QPushButton *addButton(const QString &name, const QString &caption, const TwipsRect &place);
    TextBox *addBox(const QString &name, const BoxDesign &design);
    TextBox *addText1(const BoxDesign &design);

    // The set an opening of a window with `setCount` sets shows: the one "UN AUTRE" asked for,
    // then back to 0 so that any other opening (the menu, "REFAIRE") shows the window's own.
    static int takeSetToOpen(OtherSetValues &values, int setCount);
    // The "UN AUTRE" button, at its place in the top row; its click calls openNextSet.
    QPushButton *addAnotherButton(const QString &name);
    // "UN AUTRE": the same window again, with the next of sets 1 to `setCount` - 1.
    void openNextSet(OtherSetValues &values, int setCount);

    void showText1(std::initializer_list<int> indices);
    void showText1(int first, int last);
    void hideText1(int first, int last);
    void hideText1(std::initializer_list<int> indices);
    // Gives every box of `Text1` that the pupil types in its first text back ("?" or empty).
    void restoreTypedText1();

    // Whether the typed text of a box is one of the accepted writings (whole, exact, with case).
    static bool isOneOf(const QString &typed, std::initializer_list<QString> accepted);
    // The number a box holds, by the plain number reading ("?" and "" read 0, "2,8" reads 2.8).
    double number(int index) const;

private:
    FigureControl *m_figure;
    std::map<int, TextBox *> m_text1;
    std::map<int, QString> m_typedText1Design; // the first text of each box the pupil types in
    std::map<QString, QPushButton *> m_buttons;
};

} // namespace exercises
