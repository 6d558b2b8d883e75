#include "text_box.h"

#include "lesson_form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace exercises {

namespace {
// Characters as the pupil counts them: a surrogate pair is one character.
int characterCount(const QString &text)
{
    int n = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

// The first `count` characters of `text`.
QString leftCharacters(const QString &text, int count)
{
    int i = 0;
    for (int n = 0; n < count && i < text.size(); ++n) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++i;
    }
    return text.left(i);
}

// What the screen shows of a stored text: "\r\n" and a lone "\r" break the line; a final break
// shows nothing.
QString shownText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
} // namespace

QString arrayName(const QString &array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

TextBox::TextBox(const QString &name, Lines lines, QWidget *parent) : QPlainTextEdit(parent), m_lines(lines)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setFont(LessonForm::lessonFont());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(lines == Lines::Several ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WordWrap);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The narrow number boxes hold their longest answers ("28.09", "5.12") only without margins.
    document()->setDocumentMargin(0);
    setViewportMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setTextColour(Qt::black);
    setFixed(false);
    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::takeTypedText);
}

void TextBox::setText(const QString &text)
{
    m_setting = true;
    m_text = text;
    setPlainText(shownText(text));
    m_setting = false;
}

void TextBox::takeTypedText()
{
    if (!m_setting)
        m_text = toPlainText();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    keepStartInView();
}

// A text that fits its box shows from its start, even when the cursor after its last character
// would need one pixel more (the narrow blanks hold "5.12" or "28.09" just so).
void TextBox::keepStartInView()
{
    if (m_lines == Lines::One && textFits())
        horizontalScrollBar()->setValue(0);
}

void TextBox::setFixed(bool fixed)
{
    setReadOnly(fixed);
    setFocusPolicy(fixed ? Qt::NoFocus : Qt::StrongFocus);
    setTextInteractionFlags(fixed ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
    viewport()->setCursor(fixed ? Qt::ArrowCursor : Qt::IBeamCursor);
    // What the pupil types into is white; a fixed text stands on the window's own colour, so
    // that the blanks to fill stand out.
    QPalette p = palette();
    const QColor ground = fixed ? QApplication::palette().color(QPalette::Window) : QColor(Qt::white);
    p.setColor(QPalette::Base, ground);
    p.setColor(QPalette::Disabled, QPalette::Base, ground);
    setPalette(p);
}

void TextBox::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::Disabled, QPalette::Text, colour);
    setPalette(p);
}

QColor TextBox::textColour() const { return palette().color(QPalette::Text); }

bool TextBox::textFits() const
{
    const QRect area = viewport()->rect();
    qreal height = 0;
    qreal width = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        height += layout->boundingRect().height();
        for (int i = 0; i < layout->lineCount(); ++i)
            width = std::max(width, layout->lineAt(i).naturalTextWidth());
    }
    return width <= area.width() + 0.5 && height <= area.height() + 0.5;
}

int TextBox::roomFor(const QString &insertion) const
{
    const int wanted = characterCount(insertion);
    if (m_maxLength <= 0)
        return wanted;
    const int kept = characterCount(m_text) - characterCount(textCursor().selectedText());
    return std::max(0, std::min(wanted, m_maxLength - kept));
}

// A blank that shows its "?" gets the focus with its text selected, so that what the pupil types
// replaces the "?" instead of being refused by a full box.
void TextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    if (isReadOnly() || m_text != QStringLiteral("?"))
        return;
    // after the mouse press has placed the cursor
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && m_text == QStringLiteral("?"))
            selectAll();
    });
    selectAll();
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (m_lines == Lines::One && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    const bool insertsText = !typed.isEmpty() && typed.at(0).isPrint() &&
                             !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (insertsText && roomFor(typed) < characterCount(typed)) {
        event->accept(); // the box is full: the key is refused
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    keepStartInView();
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (!isReadOnly() && !commit.isEmpty() && roomFor(commit) < characterCount(commit)) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(leftCharacters(commit, roomFor(commit)), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
    } else {
        QPlainTextEdit::inputMethodEvent(event);
    }
    keepStartInView();
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    QString text = source->text();
    if (m_lines == Lines::One) {
        // a pasted text with line breaks keeps its first line
        const int end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (end >= 0)
            text.truncate(end);
    }
    text = leftCharacters(text, roomFor(text));
    if (!text.isEmpty())
        textCursor().insertText(text);
    keepStartInView();
}

} // namespace exercises
