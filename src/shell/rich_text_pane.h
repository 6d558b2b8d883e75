// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson text pane `RichTextBox1`: a read-only, scrollable view of an RTF file given by its
// bare name, read when the window is built. The file is looked up in the working folder first;
// only when no file of that name is there, in the lesson folder installed with the program
// (`<program's folder>/../share/pythagore/lessons`, which the build also fills). No other place
// is ever read. A missing or unreadable file, or one that is not RTF, shows a short French notice
// instead of the lesson text; a file cut short, or a text far longer than any lesson, shows its
// beginning and a line saying so.
#pragma once

#include <QString>
#include <QTextEdit>

#include <memory>

class QStyle;

namespace rtf {
struct Document;
}

class RichTextPane : public QTextEdit {
    Q_OBJECT
public:
    enum class Status { Loaded, Incomplete, Missing, Unreadable };

    explicit RichTextPane(const QString &bareFileName, QWidget *parent = nullptr);

    Status status() const { return m_status; }
    QString fileName() const { return m_fileName; }
    // The file that was read or found unreadable; empty when none was found.
    QString filePath() const { return m_filePath; }

    // Files larger than this are not read: the lesson texts are a few kilobytes, and a text of
    // this size is still shown and read aloud by a screen reader without delay.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    // The lesson folder found relative to the program's own file (empty if the system cannot
    // tell where that file is). Only the system's record of the running program is used, never
    // argv[0], PATH or any other variable a caller could choose.
    static QString programLessonFolder();
    // The same rule for a given program file: `<its folder>/../share/pythagore/lessons`, or on
    // Windows the program's folder itself.
    static QString lessonFolderOf(const QString &programFile);

    // Notices shown in place of the text, and the line added after a text cut short.
    static QString missingNotice(const QString &fileName);
    static QString unreadableNotice(const QString &fileName);
    static QString incompleteNotice(const QString &fileName);

    // Replaces the pane's text by an RTF document: as much of it as the pane lays out (a text
    // far longer than any lesson is cut), followed by the incomplete notice when it is cut or
    // the document is cut short.
    void showDocument(const rtf::Document &document);

    // What the document's point sizes are multiplied by: the screen's font scale, set by the
    // window's layout (screen_scale.h). 1 by default; the text and its notice are shown again at
    // the new size (on the next event when the pane is on the screen).
    void setFontScale(double scale);
    double fontScale() const { return m_fontScale; }

private:
    void load();
    QString findFile() const;
    void showNotice(const QString &notice);
    // Fills the text document from m_document and m_notice at the font scale.
    void render();
    // The same, keeping the part of the text in view.
    void rerender();

    QString m_fileName;
    QString m_filePath;
    Status m_status = Status::Missing;
    std::shared_ptr<const rtf::Document> m_document; // the text shown, when it is a document
    QString m_notice; // shown in place of the text, or after it when a document is cut
    double m_fontScale = 1.0;
    bool m_renderPending = false; // the text is shown again at the new scale on the next event
    double m_scrolled = 0;        // how far down the text was scrolled, from 0 to 1
    QStyle *m_scrollBarStyle = nullptr; // the scroll bar's, when magnified (a child of the pane)
};
