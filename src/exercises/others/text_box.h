// The text boxes of the other exercises: borderless, one line or several, read-only or typed
// into, with an optional greatest number of characters, their own text and background colours,
// and a click signal that also works when the box is read-only.
// A blank that still shows "?" selects it when it gets the focus, so what the pupil types
// replaces it; Tab into a box selects its whole text, as in a dialog.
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

    // Whether the whole text shows in the box without being cut (trailing blanks and blank last
    // lines need not show).
    bool textFits() const { return fitsWith(font()); }

    // The design font of the text boxes is "MS Sans Serif" at 9.6 points. The windows were drawn
    // for that narrow bitmap font; its plain substitute (Liberation Sans, Arial's widths) is about
    // a sixth wider. Where a window's texts were drawn too tight for it (ex33, ex34), the window
    // uses this narrow cut of the same family, Liberation Sans Narrow, whose widths are those of
    // MS Sans Serif; the plain substitute stands in when it is missing.
    static QFont narrowFont();

    // The box's font before fitting. A text that would still be cut at that size is set a little
    // smaller, just enough to show whole (never below kSmallestPointSize).
    void setDesignFont(const QFont &font);
    QFont designFont() const { return m_designFont; }
    static constexpr double kSmallestPointSize = 6.5;

signals:
    // The pupil clicked the box (pressed and released the left button over it).
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool fitsWith(const QFont &font) const;
    void fitFont();
    // How many characters of `insertion` may still be typed over the current selection.
    int roomFor(const QString &insertion) const;
    void takeTypedText();

    Lines m_lines;
    QString m_text;
    int m_maxLength = 0;
    bool m_setting = false;
    bool m_pressed = false;
    QFont m_designFont;
};

// "Text1(4)": the name of element `index` of the control array `array`.
QString arrayName(const QString &array, int index);

} // namespace others
