// The small French dialog in which a construction tool asks for what it needs: objects chosen
// from lists of eligible names, numbers, and the new object's name. It checks every field when OK
// is pressed and keeps the dialog open with a clear message until the answers can be used.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// A number typed by the pupil: blanks around it are ignored, and "8.5" and "8,5" both mean 8.5.
// Nothing for anything else (letters, two separators, an empty field, an exponent).
std::optional<double> readPupilNumber(const QString &text);

// The syntax of a name: a letter, then letters, digits and primes (').
bool isNameSyntax(const QString &name);

class ConstructionDialog : public QDialog {
    Q_OBJECT
public:
    ConstructionDialog(const QString &title, const QString &explanation, QWidget *parent);

    // A list of eligible names; `objectName` names the combo box ("choice1", ...). Returns its index.
    int addChoice(const QString &label, const QStringList &names, const QString &preselected,
                  const QString &objectName);
    // A list of labelled options whose answer is the option's index.
    int addOptions(const QString &label, const QStringList &options, int preselected, const QString &objectName);
    enum class NumberRule { Any, Positive };
    // A number field; a positive one refuses zero and negative numbers with `positiveMessage`.
    int addNumber(const QString &label, const QString &initial, NumberRule rule, const QString &objectName,
                  const QString &positiveMessage = {});
    // The new object's name, proposed and editable; `check` answers "" when the name may be used,
    // or the reason why not.
    void addName(const QString &label, const QString &proposal, std::function<QString(const QString &)> check);
    // A last check of the whole answer (two different points, ...), run after the fields' own;
    // it answers "" or the reason. It may also build the object: the dialog closes only on "".
    void setFinalCheck(std::function<QString()> check) { finalCheck_ = std::move(check); }

    QComboBox *choiceBox(int index) const { return choices_.at(static_cast<std::size_t>(index)); }
    QString choice(int index) const;
    int option(int index) const;
    double number(int index) const;
    QString name() const;
    QString errorText() const;

    void accept() override;

private:
    void showError(const QString &message, QWidget *field);

    QFormLayout *form_;
    QLabel *error_;
    std::vector<QComboBox *> choices_;
    struct NumberField {
        QLineEdit *edit;
        NumberRule rule;
        QString label;
        QString positiveMessage;
    };
    std::vector<NumberField> numbers_;
    QLineEdit *name_ = nullptr;
    std::function<QString(const QString &)> nameCheck_;
    std::function<QString()> finalCheck_;
};
