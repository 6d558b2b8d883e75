#include "tool_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

std::optional<double> readPupilNumber(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool isNameSyntax(const QString &name)
{
    static const QRegularExpression syntax(QStringLiteral("^[A-Za-z][A-Za-z0-9']*$"));
    return syntax.match(name).hasMatch();
}

ConstructionDialog::ConstructionDialog(const QString &title, const QString &explanation, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);
    if (!explanation.isEmpty()) {
        auto *text = new QLabel(explanation, this);
        text->setWordWrap(true);
        text->setMinimumWidth(300);
        layout->addWidget(text);
    }
    form_ = new QFormLayout;
    form_->setLabelAlignment(Qt::AlignRight);
    layout->addLayout(form_);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("error"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    error_->hide();
    layout->addWidget(error_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ConstructionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int ConstructionDialog::addChoice(const QString &label, const QStringList &names, const QString &preselected,
                                  const QString &objectName)
{
    auto *box = new QComboBox(this);
    box->setObjectName(objectName);
    box->addItems(names);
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
    if (preselected >= 0 && preselected < options.size())
        choices_.back()->setCurrentIndex(preselected);
    return index;
}

int ConstructionDialog::addNumber(const QString &label, const QString &initial, NumberRule rule,
                                  const QString &objectName, const QString &positiveMessage)
{
    auto *edit = new QLineEdit(initial, this);
    edit->setObjectName(objectName);
    edit->setMaxLength(30);
    form_->addRow(label, edit);
    QString plainLabel = label;
    plainLabel.remove(QLatin1Char('&'));
    plainLabel.remove(QLatin1Char(':'));
    numbers_.push_back({edit, rule, plainLabel.trimmed(), positiveMessage});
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
    if (field) {
        field->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
    }
    adjustSize();
}

void ConstructionDialog::accept()
{
    for (QComboBox *box : choices_)
        if (box->currentText().isEmpty()) {
            showError(QStringLiteral("Choisis un objet dans chaque liste."), box);
            return;
        }
    for (const NumberField &field : numbers_) {
        const auto value = readPupilNumber(field.edit->text());
        if (!value) {
            showError(QStringLiteral("« %1 » n'est pas un nombre. Écris un nombre comme 3 ou 8,5.")
                          .arg(field.edit->text().trimmed()),
                      field.edit);
            return;
        }
        if (field.rule == NumberRule::Positive && !(*value > 0)) {
            showError(field.positiveMessage.isEmpty()
                          ? QStringLiteral("%1 doit être un nombre positif, par exemple 3 ou 8,5.").arg(field.label)
                          : field.positiveMessage,
                      field.edit);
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
    if (finalCheck_) {
        const QString reason = finalCheck_();
        if (!reason.isEmpty()) {
            showError(reason, nullptr);
            return;
        }
    }
    QDialog::accept();
}
