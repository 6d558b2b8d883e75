// SPDX-License-Identifier: GPL-3.0-or-later
// The small French dialog in which a construction tool asks for what it needs: objects chosen
// from lists of eligible names, numbers, and the new object's name. It checks every field when OK
// is pressed and keeps the dialog open with a clear message until the answers can be used.
#pragma once

#include "fitted_dialog.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// Tells the pupil why a tool cannot be used yet, in a small box with one "OK" button.
void showRefusal(const QString &title, const QString &text, QWidget *parent);

// Asks the pupil a question in a small box with two French buttons, "Oui" (object name "yes") and
// "Non" ("no", the default). True for "Oui".
bool askYesNo(const QString &title, const QString &text, const QString &question, QWidget *parent);

// A number typed by the pupil: blanks around it are ignored, and "8.5" and "8,5" both mean 8.5.
// Nothing for anything else (letters, two separators, an empty field, an exponent).
std::optional<double> readPupilNumber(const QString &text);

// The syntax of a name: a letter, then letters, digits and primes (').
bool isNameSyntax(const QString &name);

// It grows with its font and its title, and scrolls its fields when taller than the screen's free
// area (FittedDialog).
class ConstructionDialog : public FittedDialog {
    Q_OBJECT
public:
    ConstructionDialog(const QString &title, const QString &explanation, QWidget *parent);

    // A list of eligible names; `objectName` names the combo box ("choice1", ...). Returns its index.
    int addChoice(const QString &label, const QStringList &names, const QString &preselected,
                  const QString &objectName);
    // A straight line: chosen in `lines` (lines and segments), or given by two of `points` through
    // the list's last entry, "la droite passant par deux points", which shows two lists of points
    // ("<objectName>Point1", "<objectName>Point2"). Returns the index for lineChoice.
    int addLineChoice(const QString &label, const QStringList &lines, const QStringList &points,
                      const QString &preselected, const QString &objectName);
    // The list's entry that gives a line by two points.
    static QString twoPointsEntry();
    // A list of labelled options whose answer is the option's index.
    int addOptions(const QString &label, const QStringList &options, int preselected, const QString &objectName);
    enum class NumberRule { Any, Positive };
    // A number field; `what` says what the number is ("le rayon du cercle") in the messages that
    // refuse an empty field, a text that is not a number and, for a positive one, zero or less.
    int addNumber(const QString &label, const QString &initial, NumberRule rule, const QString &objectName,
                  const QString &what);
    // The new object's name, proposed and editable; `check` answers "" when the name may be used,
    // or the reason why not.
    void addName(const QString &label, const QString &proposal, std::function<QString(const QString &)> check);
    // A last check of the whole answer (two different points, ...), run after the fields' own;
    // it answers "" or the reason. It may also build the object: the dialog closes only on "".
    void setFinalCheck(std::function<QString()> check) { finalCheck_ = std::move(check); }

    QComboBox *choiceBox(int index) const { return choices_.at(static_cast<std::size_t>(index)); }
    QString choice(int index) const;
    // The line of field `index` as the figure language writes it: "d1", "[AB]" or "(AB)".
    QString lineChoice(int index) const;
    // The two points of field `index` when the line is given by two points; empty otherwise.
    QStringList linePoints(int index) const;
    int option(int index) const;
    double number(int index) const;
    QString name() const;
    QString errorText() const;

    // A dialog that only explains why the tool cannot be used yet: one "OK" button.
    void showOnlyOk();

    void accept() override;

    // The field the pupil fills first, which has the focus when the dialog opens: the first empty
    // number or name field, else the first number, else the first list, else the name.
    QWidget *firstFieldToFill() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showError(const QString &message, QWidget *field);

    QFormLayout *form_;
    QLabel *error_;
    std::vector<QComboBox *> choices_;
    struct LineField {
        QComboBox *line;
        QComboBox *first = nullptr; // the two points, when the figure has two
        QComboBox *second = nullptr;
    };
    std::vector<LineField> lines_;
    QDialogButtonBox *buttons_ = nullptr;
    struct NumberField {
        QLineEdit *edit;
        NumberRule rule;
        QString what;
    };
    std::vector<NumberField> numbers_;
    QLineEdit *name_ = nullptr;
    std::function<QString(const QString &)> nameCheck_;
    std::function<QString()> finalCheck_;
};
