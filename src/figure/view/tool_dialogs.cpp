// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

// Reads and checks what the pupil types, and runs the modal boxes that ask for it. A caller adds
// fields to a ConstructionDialog, keeps the index each add method returns, runs the dialog, then
// reads the answers by those indices. Lists and options share one numbering, while line fields and
// numbers each have their own. Pressing OK leads to accept, which stops at the first bad answer,
// shows it through showError and leaves the dialog open. The caller's final check comes last, once
// each field has passed its own.
std::optional<double> readPupilNumber(const QString &text)
{
    QString t = text.trimmed();
    // Done before the match, so the pattern knows a single separator: "8,5" becomes "8.5", while
    // "1,234.5" becomes "1.234.5" and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A long enough run of digits matches the pattern and still overflows a double.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Only unaccented ASCII letters count: "A1'" passes, "É" and "1A" do not.
bool isNameSyntax(const QString &name)
{
    static const QRegularExpression syntax(QStringLiteral("^[A-Za-z][A-Za-z0-9']*$"));
    return syntax.match(name).hasMatch();
}

ConstructionDialog::ConstructionDialog(const QString &title, const QString &explanation, QWidget *parent)
    : FittedDialog(parent)
{
    setWindowTitle(title);
    setModal(true);
    setTextWidthInRows(20);
    if (!explanation.isEmpty()) {
        auto *text = new QLabel(explanation, this);
        text->setWordWrap(true);
        body()->addWidget(text);
    }
    // The form is empty at this point; the add methods append their rows to it later, and they
    // stay above the error label because the layout order is set here.
    form_ = new QFormLayout;
    form_->setLabelAlignment(Qt::AlignRight);
    body()->addLayout(form_);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("error"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    // Hidden until the first refusal; errorText relies on this visibility to tell whether there is
    // a message.
    error_->hide();
    body()->addWidget(error_);
    body()->addStretch(1);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &ConstructionDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttonRow()->addWidget(buttons_);
}

QWidget *ConstructionDialog::firstFieldToFill() const
{
    for (const NumberField &field : numbers_)
        if (field.edit->text().trimmed().isEmpty())
            return field.edit;
    if (name_ && name_->text().trimmed().isEmpty())
        return name_;
    if (!numbers_.empty())
        return numbers_.front().edit;
    if (!choices_.empty())
        return choices_.front();
    // Reached when there are no numbers and no lists: a name already filled in, or null when the
    // dialog has no field at all, as in showRefusal.
    return name_;
}

void ConstructionDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QWidget *field = firstFieldToFill()) {
        field->setFocus(Qt::OtherFocusReason);
        // With the text selected, the pupil's first keystroke replaces a proposed value.
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
    }
}

void ConstructionDialog::showOnlyOk()
{
    buttons_->button(QDialogButtonBox::Cancel)->hide();
}

// Reuses the construction dialog without any field, so accept finds nothing to check and OK closes
// it at once. The call blocks until then.
void showRefusal(const QString &title, const QString &text, QWidget *parent)
{
    ConstructionDialog d(title, text, parent);
    d.showOnlyOk();
    d.exec();
}

bool askYesNo(const QString &title, const QString &text, const QString &question, QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    // Gives the box the font of the window it belongs to, which may differ from the application's.
    if (parent)
        box.setFont(parent->font());
    box.setInformativeText(question);
    QPushButton *yes = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    yes->setObjectName(QStringLiteral("yes"));
    no->setObjectName(QStringLiteral("no"));
    box.setDefaultButton(no);
    // Closing the box or pressing Escape then counts as "Non", so only a click on "Oui" or its
    // keyboard equivalent gives true.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QString ConstructionDialog::twoPointsEntry() { return QStringLiteral("la droite passant par deux points"); }

// The main list is also registered in choices_, so accept checks it for emptiness, but the result
// indexes lines_. After one addChoice, the first line field is 0 here and 1 among the choices; the
// two numbers must not be mixed.
int ConstructionDialog::addLineChoice(const QString &label, const QStringList &lines, const QStringList &points,
                                      const QString &preselected, const QString &objectName)
{
    QStringList entries = lines;
    // With fewer than two points the extra entry is left out, and the field's two point lists stay
    // null, which linePoints tests.
    const bool byPoints = points.size() >= 2;
    if (byPoints)
        entries << twoPointsEntry();
    const int index = addChoice(label, entries, preselected, objectName);
    LineField field{choices_.back()};
    if (byPoints) {
        auto pointList = [&](const QString &rowLabel, const QString &name, int selected) {
            auto *box = new QComboBox(this);
            box->setObjectName(name);
            box->addItems(points);
            box->setCurrentIndex(selected);
            form_->addRow(rowLabel, box);
            return box;
        };
        // Starting on entries 0 and 1 proposes two different points from the outset, provided the
        // names differ.
        field.first = pointList(QStringLiteral("Premier point de la droite :"), objectName + QStringLiteral("Point1"), 0);
        field.second = pointList(QStringLiteral("Second point de la droite :"), objectName + QStringLiteral("Point2"), 1);
        // The slot outlives this call, so it captures copies of the pointers and not the local
        // `field`.
        QComboBox *line = field.line, *first = field.first, *second = field.second;
        auto showPoints = [this, line, first, second] {
            const bool shown = line->currentText() == twoPointsEntry();
            form_->setRowVisible(first, shown);
            form_->setRowVisible(second, shown);
            // Before the dialog is shown there is no size to adjust; afterwards, showing or hiding
            // two rows changes the height needed.
            if (isVisible())
                fitToArea();
        };
        connect(line, &QComboBox::currentIndexChanged, this, showPoints);
        // The selection was made before the connection, so the rows need this first call. They
        // start visible when `lines` is empty, since the two-point entry is then the only one.
        showPoints();
    }
    lines_.push_back(field);
    (void)index;
    return static_cast<int>(lines_.size()) - 1;
}

// Points A and B give "(AB)"; an entry picked from the list is returned exactly as it was listed.
QString ConstructionDialog::lineChoice(int index) const
{
    const LineField &field = lines_.at(static_cast<std::size_t>(index));
    const QStringList two = linePoints(index);
    if (two.size() == 2)
        return QLatin1Char('(') + two[0] + two[1] + QLatin1Char(')');
    return field.line->currentText();
}

QStringList ConstructionDialog::linePoints(int index) const
{
    const LineField &field = lines_.at(static_cast<std::size_t>(index));
    // The point lists keep their selection while hidden, so the main list decides whether they
    // count.
    if (!field.first || field.line->currentText() != twoPointsEntry())
        return {};
    return {field.first->currentText(), field.second->currentText()};
}

int ConstructionDialog::addChoice(const QString &label, const QStringList &names, const QString &preselected,
                                  const QString &objectName)
{
    auto *box = new QComboBox(this);
    box->setObjectName(objectName);
    box->addItems(names);
    // A name missing from the list gives -1, and the combo box stays on its first entry, or on
    // none when the list is empty.
    const int at = names.indexOf(preselected);
    if (at >= 0)
        box->setCurrentIndex(at);
    form_->addRow(label, box);
    choices_.push_back(box);
    return static_cast<int>(choices_.size()) - 1;
}

int ConstructionDialog::addOptions(const QString &label, const QStringList &options, int preselected,
                                   const QString &objectName)
{
    const int index = addChoice(label, options, QString(), objectName);
    // An index out of range is ignored and the first option stays selected.
    if (preselected >= 0 && preselected < options.size())
        choices_.back()->setCurrentIndex(preselected);
    return index;
}

int ConstructionDialog::addNumber(const QString &label, const QString &initial, NumberRule rule,
                                  const QString &objectName, const QString &what)
{
    auto *edit = new QLineEdit(initial, this);
    edit->setObjectName(objectName);
    edit->setMaxLength(30);
    form_->addRow(label, edit);
    numbers_.push_back({edit, rule, what});
    return static_cast<int>(numbers_.size()) - 1;
}

void ConstructionDialog::addName(const QString &label, const QString &proposal,
                                 std::function<QString(const QString &)> check)
{
    name_ = new QLineEdit(proposal, this);
    name_->setObjectName(QStringLiteral("name"));
    name_->setMaxLength(20);
    form_->addRow(label, name_);
    nameCheck_ = std::move(check);
}

QString ConstructionDialog::choice(int index) const { return choices_.at(static_cast<std::size_t>(index))->currentText(); }

int ConstructionDialog::option(int index) const { return choices_.at(static_cast<std::size_t>(index))->currentIndex(); }

// Unreadable text gives 0, which looks like a real answer. Rely on the value only once the number
// checks have passed: in the final check or after the dialog was accepted.
double ConstructionDialog::number(int index) const
{
    return readPupilNumber(numbers_.at(static_cast<std::size_t>(index)).edit->text()).value_or(0);
}

QString ConstructionDialog::name() const { return name_ ? name_->text().trimmed() : QString(); }

QString ConstructionDialog::errorText() const { return error_->isVisible() ? error_->text() : QString(); }

void ConstructionDialog::showError(const QString &message, QWidget *field)
{
    error_->setText(message);
    error_->show();
    // A refusal by the final check concerns the whole answer and names no field, so the focus
    // stays where it was.
    if (field) {
        field->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
    }
    // The message may have added lines to the dialog, so the size is adjusted after the text is
    // set.
    fitToArea();
}

void ConstructionDialog::accept()
{
    for (QComboBox *box : choices_)
        if (box->currentText().isEmpty()) {
            showError(QStringLiteral("Une liste est vide : choisis un objet dans chaque liste."), box);
            return;
        }
    // linePoints is empty for a line picked from the list, so only lines given by two points are
    // compared.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const QStringList two = linePoints(static_cast<int>(i));
        if (two.size() == 2 && two[0] == two[1]) {
            showError(QStringLiteral("Une droite passe par deux points différents : choisis deux points différents."),
                      lines_[i].second);
            return;
        }
    }
    for (const NumberField &field : numbers_) {
        const QString typed = field.edit->text().trimmed();
        const bool positive = field.rule == NumberRule::Positive;
        const QString kind = positive ? QStringLiteral("un nombre positif, comme 3 ou 8,5")
                                      : QStringLiteral("un nombre, comme -2, 3 ou 8,5");
        const QString ask = QStringLiteral("Écris %1 : %2.").arg(field.what, kind);
        const auto value = readPupilNumber(typed);
        if (typed.isEmpty()) {
            showError(ask, field.edit);
            return;
        }
        if (!value) {
            // Both arguments are substituted in one pass, so a "%2" typed by the pupil appears as
            // typed.
            showError(QStringLiteral("« %1 » n'est pas un nombre. %2").arg(typed, ask), field.edit);
            return;
        }
        // For "0" with `what` "le rayon du cercle", the message starts "Le rayon du cercle doit
        // être plus grand que 0".
        if (positive && !(*value > 0)) {
            QString what = field.what;
            if (!what.isEmpty())
                what[0] = what[0].toUpper();
            showError(QStringLiteral("%1 doit être plus grand que 0 : écris %2.").arg(what, kind), field.edit);
            return;
        }
    }
    if (name_ && nameCheck_) {
        const QString reason = nameCheck_(name());
        if (!reason.isEmpty()) {
            showError(reason, name_);
            return;
        }
    }
    // Must stay last: this check may build the object, and no later test may refuse an answer
    // whose object already exists.
    if (finalCheck_) {
        const QString reason = finalCheck_();
        if (!reason.isEmpty()) {
            showError(reason, nullptr);
            return;
        }
    }
    QDialog::accept();
}
