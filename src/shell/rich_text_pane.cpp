// SPDX-License-Identifier: GPL-3.0-or-later
#include "rich_text_pane.h"

#include "platform.h"
#include "rtf_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>

#include <cmath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
Qt::Alignment toQt(rtf::Align align)
{
    switch (align) {
    case rtf::Align::Center:
        return Qt::AlignHCenter;
    case rtf::Align::Right:
        return Qt::AlignRight;
    case rtf::Align::Justify:
        return Qt::AlignJustify;
    case rtf::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat toQt(const rtf::CharFormat &format, double scale)
{
    QTextCharFormat out;
    if (!format.fontName.empty())
        out.setFontFamilies({QString::fromStdString(format.fontName)});
    out.setFontPointSize(format.halfPoints / 2.0 * scale);
    out.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    out.setFontItalic(format.italic);
    out.setFontUnderline(format.underline);
    if (format.colour)
        out.setForeground(QColor(format.colour->red, format.colour->green, format.colour->blue));
    return out;
}

// A bare file name: no folder part, nothing that leads out of the working folder.
bool isBareName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}
}

RichTextPane::RichTextPane(const QString &bareFileName, QWidget *parent)
    : QTextEdit(parent), m_fileName(bareFileName)
{
    setObjectName(QStringLiteral("RichTextBox1"));
    setReadOnly(true);
    // Selectable by the mouse, without a blinking caret in a text the pupil cannot change.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    load();
}

QString RichTextPane::missingNotice(const QString &fileName)
{
    return QStringLiteral("Texte de la leçon introuvable : %1").arg(fileName);
}

QString RichTextPane::unreadableNotice(const QString &fileName)
{
    return QStringLiteral("Texte de la leçon illisible : %1").arg(fileName);
}

QString RichTextPane::incompleteNotice(const QString &fileName)
{
    return QStringLiteral("Texte de la leçon incomplet : %1").arg(fileName);
}

QString RichTextPane::lessonFolderOf(const QString &programFile)
{
    return platform::dataFolderOf(QFileInfo(programFile).absolutePath(), QStringLiteral("lessons"));
}

QString RichTextPane::programLessonFolder()
{
    static const QString folder = [] {
        const QString program = platform::programFolder();
        return program.isEmpty() ? QString() : platform::dataFolderOf(program, QStringLiteral("lessons"));
    }();
    return folder;
}

namespace {
// Anything by that name, even a link to nowhere or a folder: it stands for the file and stops
// the search, so a text the teacher put there is never silently replaced by another.
bool isThere(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}
}

QString RichTextPane::findFile() const
{
    const QString local = QDir::current().filePath(m_fileName);
    if (isThere(QFileInfo(local)))
        return local;
    const QString folder = programLessonFolder();
    if (folder.isEmpty())
        return QString();
    const QString installed = QDir(folder).filePath(m_fileName);
    return isThere(QFileInfo(installed)) ? installed : QString();
}

void RichTextPane::load()
{
    if (!isBareName(m_fileName)) {
        m_status = Status::Missing;
        showNotice(missingNotice(m_fileName));
        return;
    }
    m_filePath = findFile();
    if (m_filePath.isEmpty()) {
        m_status = Status::Missing;
        showNotice(missingNotice(m_fileName));
        return;
    }
    // Only a regular file is read: a folder, a device or a pipe would fail or never end.
    const QFileInfo info(m_filePath);
    QFile file(m_filePath);
    if (!info.isFile() || info.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly)) {
        m_status = Status::Unreadable;
        showNotice(unreadableNotice(m_fileName));
        return;
    }
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    // An empty file, plain text or any other format would show as garbled symbols or nothing.
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxFileBytes || !rtf::startsAsRtf(text)) {
        m_status = Status::Unreadable;
        showNotice(unreadableNotice(m_fileName));
        return;
    }
    const rtf::Document document = rtf::read(text);
    showDocument(document);
    if (document.complete) {
        m_status = Status::Loaded;
    } else {
        m_status = Status::Incomplete;
        appendNotice(incompleteNotice(m_fileName));
    }
}

namespace {
// The pane's scroll bar as wide as its text is magnified: the style's widths times a factor.
class MagnifiedScrollBarStyle : public QProxyStyle {
public:
    explicit MagnifiedScrollBarStyle(double factor)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_factor(factor)
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ScrollBarExtent || metric == PM_ScrollBarSliderMin)
            return int(std::lround(base * m_factor));
        return base;
    }

private:
    double m_factor;
};
}

void RichTextPane::setFontScale(double scale)
{
    if (scale <= 0 || scale == m_fontScale)
        return;
    m_fontScale = scale;
    // The scroll bar follows in pixels: the font scale times what Qt gives points at this dpi.
    const double factor = scale * logicalDpiY() / 96.0;
    QStyle *old = m_scrollBarStyle;
    m_scrollBarStyle = nullptr;
    if (factor > 1.01) {
        m_scrollBarStyle = new MagnifiedScrollBarStyle(factor);
        m_scrollBarStyle->setParent(this); // deleted after the scroll bar, a widget child
    }
    verticalScrollBar()->setStyle(m_scrollBarStyle ? m_scrollBarStyle : QApplication::style());
    delete old;
    if (m_document) {
        const std::shared_ptr<const rtf::Document> shown = m_document;
        const int scrolled = verticalScrollBar()->value();
        const int range = std::max(1, verticalScrollBar()->maximum());
        showDocument(*shown);
        verticalScrollBar()->setValue(scrolled * verticalScrollBar()->maximum() / range);
    }
}

void RichTextPane::showDocument(const rtf::Document &document)
{
    if (m_document.get() != &document)
        m_document = std::make_shared<const rtf::Document>(document);
    QTextDocument *doc = this->document();
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    bool first = true;
    for (const rtf::Paragraph &paragraph : document.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(toQt(paragraph.align));
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const rtf::Run &run : paragraph.runs)
            cursor.insertText(QString::fromStdString(run.text), toQt(run.format, m_fontScale));
    }
    cursor.endEditBlock();
    moveCursor(QTextCursor::Start);
}

void RichTextPane::showNotice(const QString &notice)
{
    m_document.reset();
    setPlainText(notice);
}

void RichTextPane::appendNotice(const QString &notice)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontItalic(true);
    format.setForeground(QColor(160, 0, 0));
    if (!document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), format);
    cursor.insertText(notice, format);
    moveCursor(QTextCursor::Start);
}
