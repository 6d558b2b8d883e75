// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mini calculator: a small window beside the exercises in which the pupil
// squares a number or takes its square root. It computes nothing else and
// keeps nothing once closed.
//
// There is at most one. showCalculator() opens it (afresh after the pupil
// closed it) or brings the open one to the front with its texts kept. It is
// not modal, has no owner and stays above the course's windows; the program
// never closes it, only the pupil does, and the window is then deleted.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <memory>

class ControlLayout;
class QLineEdit;
class QPushButton;

class minical : public QWidget {
    Q_OBJECT

public:
    // Texts of the message line Text4.
    static const QString kEnterNumber;      // "Entrer un nombre"
    static const QString kNegativeNumber;   // "Un nombre négatif n'a pas de racine carrée"
    static const QString kNumberTooLarge;   // "Nombre trop grand"

    // Shows the calculator, not modal: builds it if none is open, otherwise
    // raises the open one; either way it becomes active with the keyboard
    // focus in Text1. Returns the window.
    static minical* showCalculator();
    // The open calculator, or nullptr.
    static minical* openCalculator();
    // Where a calculator whose window takes `frame` (frame included) opens inside the screen's
    // free part `available`: the first place, from the bottom right corner leftwards, then band by
    // band upwards, where it covers nothing of `occupied` (the column and the drawn objects of the
    // window beneath); the bottom right corner when no place is free. The window's top left,
    // frame included.
    static QPoint openingPlace(QSize frame, QRect available, const QRegion& occupied);
    // The zoom's bound: whether the window, frame included, fits the free area at `factor`.
    bool fitsAtFactor(double factor) const;
    // The layout of the window's controls at the screen's factor.
    const ControlLayout& controls() const { return *layout_; }

    ~minical() override;

    QPushButton* Command1;  // "Carré"
    QPushButton* Command2;  // "Racine carrée"
    QPushButton* Command3;  // "Effacer"
    QLineEdit* Text1;       // the number typed by the pupil
    QLineEdit* Text2;       // the square
    QLineEdit* Text3;       // the square root
    QLineEdit* Text4;       // message line

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    minical();
    void Form_Load();
    void Form_Activate();
    // Reads Text1 into the operand; true when the number fits a double.
    bool readOperand();
    // Shows a message in Text4 and tells it as `pressed` button's news.
    void showMessage(QPushButton* pressed, const QString& message);
    // Shows a result in its box; the box and the button that gave it say it in words.
    void showResult(QLineEdit* box, double value);
    // What the pressed button gave, told to a screen reader (see minical.cpp).
    void tell(QPushButton* pressed, const QString& news);

    // Where this calculator opens over the course window beneath it.
    QPoint openingPlace() const;
    // What the course window beneath the calculator shows (LessonForm::occupiedArea).
    static QRegion occupiedBeneath();
    // Lays the window out again at the factor and keeps it whole inside the free area.
    void applyScale();

    // The window's controls at their twips places, magnified by the screen's factor.
    std::unique_ptr<ControlLayout> layout_;
    // The number last read from Text1.
    double operand_ = 0.0;

    static minical* open_;
};
