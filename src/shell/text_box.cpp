// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_box.h"

#include "screen_reader.h"

#include "lesson_form.h"
#include "screen_scale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QPainter>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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

// What the screen shows of a stored text: "\r\n" and a lone "\r" break the line; one final
// break shows nothing; a one-line box shows its other breaks as blanks.
// A length and its value never part where a text wraps: the blanks on either side of "=" do not
// break ("BC = 8.5" stays on one row). The box's text keeps its plain blanks.
QString withUnbreakableEquals(QString text)
{
    static const QRegularExpression around(QStringLiteral(" (?==)|(?<==) "));
    return text.replace(around, QString(QChar::Nbsp));
}

QString shownText(QString text, TextBox::Lines lines)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (lines == TextBox::Lines::One)
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    else
        text = withUnbreakableEquals(text);
    return text;
}

// A box the pupil presses (TextBox::setPressable): a button with a press action, whose name says
// what the box is and what it shows.
class PressableBoxAccessible : public QAccessibleWidget {
public:
    explicit PressableBoxAccessible(TextBox *box) : QAccessibleWidget(box, QAccessible::Button) {}

    TextBox *box() const { return static_cast<TextBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString shown = box()->text().simplified();
            const QString name = box()->accessibleName();
            return screen_reader::spoken(name.isEmpty()      ? shown
                                         : shown.isEmpty() ? name
                                                           : QStringLiteral("%1 : %2").arg(name, shown));
        }
        if (t == QAccessible::Value)
            return box()->text().simplified();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == QAccessibleActionInterface::pressAction())
            box()->press();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == QAccessibleActionInterface::pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface *pressableBoxFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TextBox") && object && static_cast<TextBox *>(object)->isPressable())
        return new PressableBoxAccessible(static_cast<TextBox *>(object));
    return nullptr;
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}
} // namespace

QString arrayName(const QString &array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

TextBox::TextBox(const QString &name, Lines lines, QWidget *parent) : QPlainTextEdit(parent), m_lines(lines)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    m_designFont = LessonForm::lessonFont();
    setFont(m_designFont);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(lines == Lines::Several ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    // The pupil's undo and the standard context menu (in the system's language) are not offered.
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    document()->setDocumentMargin(0);
    setViewportMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setBackground(Qt::white);
    setTextColour(Qt::black);
    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::takeTypedText);
}

void TextBox::setText(const QString &text)
{
    m_setting = true;
    m_text = text;
    setPlainText(shownText(text, m_lines));
    m_setting = false;
    fitFont();
}

void TextBox::takeTypedText()
{
    if (m_setting)
        return;
    m_text = toPlainText();
    fitFont();
}

void TextBox::setFixed(bool fixed)
{
    setReadOnly(fixed);
    setFocusPolicy(fixed ? Qt::NoFocus : Qt::StrongFocus);
    setTextInteractionFlags(fixed ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
    // The arrow cursor on a fixed text: there is nothing to select or type there.
    viewport()->setCursor(fixed ? Qt::ArrowCursor : Qt::IBeamCursor);
}

void TextBox::setReadable(bool on)
{
    m_readable = on;
    if (!isReadOnly())
        return;
    setFocusPolicy(on || m_pressable ? Qt::StrongFocus : Qt::NoFocus);
    setTextInteractionFlags(on ? textInteractionFlags() | Qt::TextSelectableByKeyboard
                               : textInteractionFlags() & ~Qt::TextSelectableByKeyboard);
}

void TextBox::setPressable(bool on)
{
    static const bool installed = [] {
        QAccessible::installFactory(pressableBoxFactory);
        return true;
    }();
    (void)installed;
    m_pressable = on;
    if (isReadOnly())
        setFocusPolicy(on || m_readable ? Qt::StrongFocus : Qt::NoFocus);
    // an interface made before (a text box's) gives way to the button's
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

void TextBox::setCentred(bool centred)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
}

void TextBox::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::Disabled, QPalette::Text, colour);
    setPalette(p);
}

void TextBox::setBackground(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Disabled, QPalette::Base, colour);
    setPalette(p);
}

QColor TextBox::textColour() const { return palette().color(QPalette::Text); }
QColor TextBox::background() const { return palette().color(QPalette::Base); }

bool TextBox::fitsWith(const QFont &font, qreal slack) const
{
    const qreal margin = document()->documentMargin();
    const qreal width = viewport()->width() - 2 * margin;
    const qreal height = viewport()->height() - 2 * margin;
    const QFontMetricsF metrics(font);
    QStringList lines = shownText(m_text, m_lines).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    int rows = 0;
    for (const QString &line : std::as_const(lines)) {
        if (m_lines == Lines::One) {
            rows = 1;
            if (metrics.horizontalAdvance(withoutTrailingBlanks(line)) > width + slack)
                return false;
            continue;
        }
        // Wrapped as the box wraps it; blanks at the end of a row hang.
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(wordWrapMode());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            ++rows;
            if (metrics.horizontalAdvance(withoutTrailingBlanks(line.mid(row.textStart(), row.textLength()))) >
                width + slack)
                return false;
        }
        layout.endLayout();
    }
    return rows * metrics.lineSpacing() <= height + 0.5 || rows <= 1;
}

void TextBox::setShrinksToFit(bool on)
{
    m_shrinksToFit = on;
    if (!on && font() != scaledFont(m_designFont, m_fontScale))
        setFont(scaledFont(m_designFont, m_fontScale));
    fitFont();
}

void TextBox::setDesignFont(const QFont &font)
{
    m_designFont = font;
    if (!m_shrinksToFit)
        setFont(scaledFont(font, m_fontScale));
    fitFont();
}

void TextBox::setFontScale(double scale)
{
    if (scale <= 0 || scale == m_fontScale)
        return;
    m_fontScale = scale;
    setDesignFont(m_designFont);
}

void TextBox::fitFont()
{
    if (!m_shrinksToFit) {
        if (m_fontScale == 1.0)
            return; // the font as given
        // A box that keeps its design font keeps it magnified too; but letters do not grow
        // exactly in proportion (their widths are rounded to pixels at each size), so a text
        // that just fits its box at the design size is set at most a few percent smaller there.
        QFont font = scaledFont(m_designFont, m_fontScale);
        if (viewport()->width() > 0) {
            const double smallest = font.pointSizeF() * kLargestMagnifiedShrink;
            for (double size = font.pointSizeF(); size > smallest && !fitsWith(font, 0.01);) {
                size = std::max(smallest, size - 0.05 * m_fontScale);
                font.setPointSizeF(size);
            }
            if (!fitsWith(font, 0.01))
                font = scaledFont(m_designFont, m_fontScale);
        }
        if (font != this->font())
            setFont(font);
        return;
    }
    QFont font = scaledFont(m_designFont, m_fontScale);
    if (viewport()->width() > 0) {
        // Set smaller until nothing at all is cut.
        const double smallest = kSmallestPointSize * m_fontScale;
        for (double size = font.pointSizeF(); size > smallest && !fitsWith(font, 0.01);) {
            size = std::max(smallest, size - 0.1 * m_fontScale);
            font.setPointSizeF(size);
        }
    }
    if (font != this->font())
        setFont(font);
}

void TextBox::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    fitFont();
}

// A text that fits its box shows from its start, even when the caret after its last character
// would need one pixel more (the narrow blanks hold "5.12" or "28.09" just so).
void TextBox::keepStartInView()
{
    if (m_lines == Lines::One && textFits())
        horizontalScrollBar()->setValue(0);
}

int TextBox::roomFor(const QString &insertion) const
{
    const int wanted = characterCount(insertion);
    if (m_maxLength <= 0)
        return wanted;
    const int kept = characterCount(m_text) - characterCount(textCursor().selectedText());
    return std::max(0, std::min(wanted, m_maxLength - kept));
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_pressable && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (!event->isAutoRepeat())
            press();
        event->accept();
        return;
    }
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // A one-line box takes no line break: Enter does nothing.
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
        // A pasted text with line breaks keeps its first line.
        const int end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (end >= 0)
            text.truncate(end);
    }
    text = leftCharacters(text, roomFor(text));
    if (!text.isEmpty())
        textCursor().insertText(text);
    keepStartInView();
}

bool TextBox::showsBlank() const { return m_selectsBlank && !isReadOnly() && m_text == kBlank; }

void TextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    if (m_readable || m_pressable)
        viewport()->update(); // the focus frame
    if (isReadOnly())
        return;
    // By the keyboard here; by a click, once the button is released (see mouseReleaseEvent),
    // as the press places the caret.
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if ((byTab && m_selectsAllOnTab) || (event->reason() != Qt::MouseFocusReason && showsBlank()))
        selectAll();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (m_readable || m_pressable)
        viewport()->update();
    // The focus went to another control: what was selected here shows no more. (A window that
    // goes to the back keeps it, as the pupil comes back to it.)
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
        textCursor().hasSelection()) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    keepStartInView();
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    // A fixed box that Tab reaches shows the focus, as it has no caret to show it: a tint of the
    // highlight over the whole box and a bar along its bottom edge. Its text starts at the box's
    // left edge, so a frame there would be drawn over the first letter.
    if (isReadOnly() && (m_readable || m_pressable) && hasFocus()) {
        QPainter painter(viewport());
        QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
        const QRect all = viewport()->rect();
        const int bar = std::max(2, int(std::lround(2 * m_fontScale)));
        painter.fillRect(all.adjusted(0, all.height() - bar, 0, 0), highlight);
        highlight.setAlpha(56);
        painter.fillRect(all, highlight);
    }
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QPlainTextEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    // A click into a blank that still shows "?" selects it, so that typing replaces it.
    if (showsBlank() && !textCursor().hasSelection())
        selectAll();
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (viewport()->rect().contains(event->position().toPoint()))
            emit clicked();
    }
}
