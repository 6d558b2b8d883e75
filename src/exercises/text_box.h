// The text boxes of the exercise windows: no border, one line or several, fixed (the pupil
// cannot type into it) or typed into with a greatest number of characters, with their own text
// colour. A box keeps its text exactly as it was set or typed ("réciproque du théorème de
// Pythagore,\r\n" stays so); on the screen "\r\n" only breaks the line, and a final one shows
// nothing more.
#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QString>

namespace exercises {

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class Lines { One, Several };

    TextBox(const QString &name, Lines lines, QWidget *parent = nullptr);

    // The text as set by the program or as typed by the pupil.
    QString text() const { return m_text; }
    void setText(const QString &text);

    // The greatest number of characters the pupil can type (0: no limit); "²" counts one.
    void setMaxLength(int characters) { m_maxLength = characters; }
    int maxLength() const { return m_maxLength; }

    // A fixed box cannot be typed into, and Tab passes it by.
    void setFixed(bool fixed);
    bool isFixed() const { return isReadOnly(); }

    void setTextColour(const QColor &colour);
    QColor textColour() const;

    // Whether the whole text shows in the box, nothing cut at the right or the bottom.
    bool textFits() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // How many characters of `insertion` still fit over the current selection.
    int roomFor(const QString &insertion) const;
    void takeTypedText();
    void keepStartInView();

    Lines m_lines;
    QString m_text;
    int m_maxLength = 0;
    bool m_setting = false;
};

// "Text1(4)": the name of element `index` of the control array `array`, as the forms name it.
QString arrayName(const QString &array, int index);

} // namespace exercises
