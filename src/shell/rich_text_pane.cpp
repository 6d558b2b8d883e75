// SPDX-License-Identifier: GPL-3.0-or-later
#include "rich_text_pane.h"

#include "layout_bound.h"
#include "platform.h"
#include "rtf_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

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

// What the pane lays out at most, whatever the file: a text as high as 40,000 px at a scale of 1
// in the narrowest lesson pane (240 px), and 100,000 characters (layout_bound.h). The lesson
// texts are a few hundred pixels high and under 2,000 characters; a text a hundred times longer
// still lays out in a small part of a second, at every scale.
const rtf::LayoutBounds kLayoutBounds;

// The width and line spacing a format's letters take on average, in pixels at a scale of 1.
class LetterSizes {
public:
    rtf::LetterSize operator()(const rtf::CharFormat &format)
    {
        const auto key = std::make_tuple(format.fontName, format.halfPoints, format.bold, format.italic);
        auto found = m_sizes.find(key);
        if (found == m_sizes.end()) {
            const QFontMetricsF metrics(toQt(format, 1.0).font());
            found = m_sizes.emplace(key, rtf::LetterSize{std::max(1.0, metrics.averageCharWidth()),
                                                         std::max(1.0, metrics.lineSpacing())}).first;
        }
        return found->second;
    }

private:
    std::map<std::tuple<std::string, int, bool, bool>, rtf::LetterSize> m_sizes;
};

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
    // A word longer than the pane is broken where the line ends, never laid out past its edge.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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
    showDocument(rtf::read(text));
    m_status = m_notice.isEmpty() ? Status::Loaded : Status::Incomplete;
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
    if (m_renderPending)
        return; // the text is already on its way back, at the latest scale
    m_scrolled = double(verticalScrollBar()->value()) / std::max(1, verticalScrollBar()->maximum());
    if (!isVisible()) {
        rerender();
        return;
    }
    // A pane on the screen lays its text out again on every change: of fonts, then of size, as
    // the window's layout gives the pane its new place. So the text goes now and comes back at
    // the new scale once that is done, laid out once.
    m_renderPending = true;
    document()->clear();
    QMetaObject::invokeMethod(this, &RichTextPane::rerender, Qt::QueuedConnection);
}

void RichTextPane::rerender()
{
    render();
    verticalScrollBar()->setValue(int(std::lround(m_scrolled * verticalScrollBar()->maximum())));
}

void RichTextPane::showDocument(const rtf::Document &document)
{
    auto bounded = std::make_shared<rtf::Document>();
    LetterSizes sizes;
    const bool cut = rtf::boundForLayout(document, kLayoutBounds, std::ref(sizes), *bounded);
    m_document = std::move(bounded);
    m_notice = cut || !document.complete ? incompleteNotice(m_fileName) : QString();
    render();
}

void RichTextPane::showNotice(const QString &notice)
{
    m_document.reset();
    m_notice = notice;
    render();
}

void RichTextPane::render()
{
    m_renderPending = false;
    QTextDocument *doc = document();
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    bool first = true;
    // Opens the next paragraph; the document starts with an empty one.
    const auto startBlock = [&](const QTextBlockFormat &block, const QTextCharFormat &format) {
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(format);
        } else {
            cursor.insertBlock(block, format);
        }
        first = false;
    };
    if (m_document) {
        for (const rtf::Paragraph &paragraph : m_document->paragraphs) {
            QTextBlockFormat block;
            block.setAlignment(toQt(paragraph.align));
            startBlock(block, QTextCharFormat());
            for (const rtf::Run &run : paragraph.runs)
                cursor.insertText(QString::fromStdString(run.text), toQt(run.format, m_fontScale));
        }
    }
    if (!m_notice.isEmpty()) {
        // In the pane's own font, magnified as the text is; after a text, in red italics.
        QTextCharFormat format;
        const double points = font().pointSizeF() > 0 ? font().pointSizeF() : 12.0; // a font set in pixels
        format.setFontPointSize(points * m_fontScale);
        if (m_document) {
            format.setFontItalic(true);
            format.setForeground(QColor(160, 0, 0));
        }
        if (!first && doc->isEmpty())
            first = true; // nothing shown yet: the notice takes the first line
        startBlock(QTextBlockFormat(), format);
        cursor.insertText(m_notice, format);
    }
    cursor.endEditBlock();
    moveCursor(QTextCursor::Start);
}
