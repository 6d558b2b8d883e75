// The text boxes of the other exercises: borderless, one line or several, read-only or typed
// into, with an optional greatest number of characters, their own text and background colours,
// and a click signal that also works when the box is read-only.
// A box keeps its text exactly as set ("le triangle ABC est rectangle en B. \r\n" stays so); a
// line break "\r\n" only breaks the line on the screen, and a final one shows nothing more.
#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QString>

namespace others {

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class Lines { One, Several };

    TextBox(const QString &name, Lines lines, QWidget *parent = nullptr);

    // The text as set by the program or as typed by the pupil.
    QString text() const { return m_text; }
    void setText(const QString &text);

    // The greatest number of characters the pupil can type (0: no limit). Each character counts
    // one, "²" as well as a letter.
    void setMaxLength(int characters) { m_maxLength = characters; }
    int maxLength() const { return m_maxLength; }

    // A fixed box: the pupil cannot type into it and Tab passes it by.
    void setFixed(bool fixed);
    bool isFixed() const { return isReadOnly(); }

    void setTextColour(const QColor &colour);
    void setBackground(const QColor &colour);
    QColor textColour() const;
    QColor background() const;

    // Whether the whole text shows in the box without being cut.
    bool textFits() const;

signals:
    // The pupil clicked the box (pressed and released the left button over it).
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // How many characters of `insertion` may still be typed over the current selection.
    int roomFor(const QString &insertion) const;
    void takeTypedText();

    Lines m_lines;
    QString m_text;
    int m_maxLength = 0;
    bool m_setting = false;
    bool m_pressed = false;
};

// "Text1(4)": the name of element `index` of the control array `array`.
QString arrayName(const QString &array, int index);

} // namespace others
