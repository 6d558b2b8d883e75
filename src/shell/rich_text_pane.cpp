// SPDX-License-Identifier: GPL-3.0-or-later
#include "rich_text_pane.h"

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

// What the pane lays out at most, whatever the file: a text as high as this at a scale of 1 in the
// narrowest lesson pane, and this many characters. The lesson texts are a few hundred pixels
// high and under 2,000 characters; a text a hundred times longer still lays out in a small part
// of a second, at every scale.
constexpr double kLayoutWidth = 240;
constexpr double kMaxLayoutHeight = 40'000;
constexpr long kMaxLayoutCharacters = 100'000;
constexpr double kTabWidth = 80; // Qt's default tab stop distance

// The width and line spacing a format's letters take on average, in pixels at a scale of 1.
class LetterSizes {
public:
    struct Size {
        double width;
        double lineSpacing;
    };
    const Size &of(const rtf::CharFormat &format)
    {
        const auto key = std::make_tuple(format.fontName, format.halfPoints, format.bold, format.italic);
        auto found = m_sizes.find(key);
        if (found == m_sizes.end()) {
            QTextCharFormat qt = toQt(format, 1.0);
            const QFontMetricsF metrics(qt.font());
            found = m_sizes.emplace(key, Size{std::max(1.0, metrics.averageCharWidth()),
                                              std::max(1.0, metrics.lineSpacing())}).first;
        }
        return found->second;
    }

private:
    std::map<std::tuple<std::string, int, bool, bool>, Size> m_sizes;
};

// The part of `document` the pane lays out: the whole of it, or its beginning up to the bounds
// above (the return value is then true). The height is estimated line by line from the letters'
// average sizes, each line full, since words longer than a line are broken. A word longer than
// kMaxWordLength gets a zero-width space after every kMaxWordLength characters: Qt looks for the
// end of a word on every line it fills, so a word without end would take it a time that grows
// with the square of its length.
constexpr int kMaxWordLength = 32;

bool boundForLayout(const rtf::Document &document, rtf::Document &bounded)
{
    bounded = rtf::Document{};
    bounded.complete = document.complete;
    LetterSizes sizes;
    double height = 0;
    long characters = 0;
    for (const rtf::Paragraph &paragraph : document.paragraphs) {
        rtf::Paragraph &kept = bounded.paragraphs.emplace_back();
        kept.align = paragraph.align;
        double lineWidth = 0;
        double lineSpacing = 0;
        int wordLength = 0;
        // Ends the line being filled; false when it does not fit any more.
        const auto endLine = [&] {
            height += lineSpacing;
            lineWidth = 0;
            return height <= kMaxLayoutHeight;
        };
        for (const rtf::Run &run : paragraph.runs) {
            const LetterSizes::Size &size = sizes.of(run.format);
            lineSpacing = std::max(lineSpacing, size.lineSpacing);
            const std::string &text = run.text;
            std::string shown;
            shown.reserve(text.size());
            for (std::size_t i = 0; i < text.size(); ++i) {
                const auto byte = static_cast<unsigned char>(text[i]);
                if ((byte & 0xC0) == 0x80) {
                    shown += text[i]; // inside a character
                    continue;
                }
                bool fits = ++characters <= kMaxLayoutCharacters;
                const bool lineBreak = byte == 0xE2 && text.compare(i, 3, "\xE2\x80\xA8") == 0; // U+2028
                if (lineBreak) {
                    fits = fits && endLine();
                } else {
                    const double width = byte == '\t' ? kTabWidth : size.width;
                    if (lineWidth + width > kLayoutWidth)
                        fits = fits && endLine();
                    lineWidth += width;
                }
                if (!fits) {
                    if (!shown.empty())
                        kept.runs.push_back(rtf::Run{std::move(shown), run.format});
                    if (kept.runs.empty())
                        bounded.paragraphs.pop_back();
                    return true;
                }
                if (byte == ' ' || byte == '\t' || lineBreak) {
                    wordLength = 0;
                } else if (++wordLength > kMaxWordLength) {
                    shown += "\xE2\x80\x8B"; // U+200B, where a line may break
                    wordLength = 1;
                }
                shown += text[i];
            }
            kept.runs.push_back(rtf::Run{std::move(shown), run.format});
        }
        if (lineSpacing == 0)
            lineSpacing = sizes.of(rtf::CharFormat{}).lineSpacing; // an empty paragraph
        if (!endLine())
            return true; // its last line is the last one shown
    }
    return false;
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
    return QDir::cleanPath(QFileInfo(programFile).absolutePath() + QStringLiteral("/../share/pythagore/lessons"));
}

QString RichTextPane::programLessonFolder()
{
    static const QString folder = [] {
        // /proc/self/exe names the running program's file, whatever started it. A program
        // replaced while it runs reads "<file> (deleted)": its folder is still right.
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        return program.isEmpty() ? QString() : lessonFolderOf(program);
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
    const bool cut = boundForLayout(document, *bounded);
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
        format.setFontPointSize(font().pointSizeF() * m_fontScale);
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
