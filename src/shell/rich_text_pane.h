// The lesson text pane `RichTextBox1`: a read-only, scrollable view of an RTF file given by its
// bare name and read from the working folder when the window is built. A missing or unreadable
// file shows a short French notice instead of the lesson text.
#pragma once

#include <QString>
#include <QTextEdit>

#include <memory>

namespace rtf {
struct Document;
}

class RichTextPane : public QTextEdit {
    Q_OBJECT
public:
    enum class Status { Loaded, Missing, Unreadable };

    explicit RichTextPane(const QString &bareFileName, QWidget *parent = nullptr);

    Status status() const { return m_status; }
    QString fileName() const { return m_fileName; }

    // Files larger than this are not read (the lesson texts are a few kilobytes).
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

    // Notices shown in place of the text.
    static QString missingNotice(const QString &fileName);
    static QString unreadableNotice(const QString &fileName);

    // Replaces the pane's text by an RTF document.
    void showDocument(const rtf::Document &document);

    // What the document's point sizes are multiplied by: the screen's font scale, set by the
    // window's layout (screen_scale.h). 1 by default; the text is shown again at the new size.
    void setFontScale(double scale);
    double fontScale() const { return m_fontScale; }

private:
    void load();
    void showNotice(const QString &notice);

    QString m_fileName;
    Status m_status = Status::Missing;
    std::shared_ptr<const rtf::Document> m_document; // the text shown, when it is a document
    double m_fontScale = 1.0;
};
