#include "lesson_controls.h"

#include "lesson_form.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

TextBox::TextBox(const QString &name, Lines lines, QWidget *parent) : QTextEdit(parent), m_lines(lines)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setFont(LessonForm::lessonFont());
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setLineWrapMode(lines == Lines::Several ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    document()->setDocumentMargin(1);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_setting)
            m_text = toPlainText();
    });
}

void TextBox::setText(const QString &text)
{
    m_setting = true;
    m_text = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (m_lines == Lines::One)
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    setPlainText(shown);
    applyAlignment();
    m_setting = false;
}

void TextBox::setCentred(bool centred)
{
    m_alignment = centred ? Qt::AlignHCenter : Qt::AlignLeft;
    applyAlignment();
}

void TextBox::applyAlignment()
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(m_alignment);
    document()->setDefaultTextOption(option);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(m_alignment);
    const bool wasSetting = m_setting;
    m_setting = true;
    cursor.mergeBlockFormat(format);
    m_setting = wasSetting;
}

void TextBox::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

void TextBox::setBackground(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

QColor TextBox::textColour() const { return palette().color(QPalette::Text); }

QColor TextBox::background() const { return palette().color(QPalette::Base); }

// A one-line box takes no line break: Enter does nothing, as in a one-line text box.
void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (m_lines == Lines::One && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

QPushButton *addButton(LessonForm *form, const QString &name, const QString &caption, const TwipsRect &place,
                       bool lessonFont)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    if (lessonFont)
        button->setFont(LessonForm::lessonFont());
    form->place(button, place);
    return button;
}

TextBox *addTextBox(LessonForm *form, const QString &name, const TwipsRect &place, TextBox::Lines lines)
{
    auto *box = new TextBox(name, lines);
    form->place(box, place);
    return box;
}

QString arrayName(const QString &array, int index)
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}
