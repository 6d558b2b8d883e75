// SPDX-License-Identifier: GPL-3.0-or-later
// The text box of the course's windows: borderless, one line or several, typed into or fixed,
// with its own text and background colours and a click signal that also works when the pupil
// cannot type into it.
// A box keeps its text exactly as set or typed ("le triangle ABC est rectangle en B. \r\n" stays
// so); on the screen "\r\n" (or a lone "\r") only breaks the line, a final break shows nothing
// more, and a one-line box shows its other breaks as blanks.
// What each window wants of its boxes it switches on or off:
// - a greatest number of characters, counted as the pupil sees them ("²" or a character beyond
//   the BMP counts one), whatever way the text comes in (keys, paste, input method);
// - a blank that still shows "?" selects it when it gets the focus (Tab or click), so what the
//   pupil types replaces it; Tab into any box may also select its whole text, as in a dialog;
// - a text that its design font would cut may be set a little smaller, just enough to show whole;
// - a fixed box may still be reached by Tab, to be read again (a statement) or pressed with Space
//   or Return (a value cell the pupil chooses), with a frame that shows it has the focus.
// A box shows its selection only while it has the focus.
#pragma once

#include <QColor>
#include <QFont>
#include <QPlainTextEdit>
#include <QString>

// The "?" a blank shows until the pupil fills it.
inline const QString kBlank = QStringLiteral("?");

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class Lines { One, Several };

    // A box in the lessons' font, white with black text and no margin around it, typed into,
    // without undo or context menu, that selects its "?" on focus, its whole text on Tab, and
    // shrinks a text that its font would cut.
    TextBox(const QString &name, Lines lines, QWidget *parent = nullptr);

    // The text as set by the program or as typed by the pupil.
    QString text() const { return m_text; }
    void setText(const QString &text);

    // The greatest number of characters the pupil can type (0: no limit).
    void setMaxLength(int characters) { m_maxLength = characters; }
    int maxLength() const { return m_maxLength; }

    // A fixed box: the pupil cannot type into it, nor select in it, and Tab passes it by.
    void setFixed(bool fixed);
    bool isFixed() const { return isReadOnly(); }

    // A fixed box that Tab also reaches, so that a screen reader reads it again: the pupil still
    // cannot type into it; the arrows move a caret through its text. Call after setFixed.
    void setReadable(bool on);
    // A fixed box that Tab reaches and that Space or Return press as a click; a screen reader sees
    // a button with a press action, named by its accessible name and its text ("a² : 54.76").
    // Call after setFixed.
    void setPressable(bool on);
    bool isPressable() const { return m_pressable; }
    // The pupil pressed the box from the keyboard or through a screen reader's press action.
    void press() { emit clicked(); }

    // Each line centred in the box rather than at its left.
    void setCentred(bool centred);

    void setTextColour(const QColor &colour);
    void setBackground(const QColor &colour);
    QColor textColour() const;
    QColor background() const;

    // Whether a blank that shows "?" selects it when it gets the focus.
    void setSelectsBlank(bool on) { m_selectsBlank = on; }
    // Whether Tab into the box selects its whole text.
    void setSelectsAllOnTab(bool on) { m_selectsAllOnTab = on; }

    // Whether a text that the design font would cut is set smaller (never below
    // kSmallestPointSize). Off, the box keeps whatever font it is given.
    void setShrinksToFit(bool on);
    static constexpr double kSmallestPointSize = 8.0;
    // Off, a box whose font is magnified for a larger screen may still set a text that just fits
    // its box at the design size down to this share of the magnified size, so that it shows whole.
    static constexpr double kLargestMagnifiedShrink = 0.94;

    // The box's font before fitting, as designed for an 800 x 600 screen.
    void setDesignFont(const QFont &font);
    QFont designFont() const { return m_designFont; }
    // What the design font (and the smallest size it is fitted down to) is multiplied by: the
    // screen's font scale, set by the window's layout (screen_scale.h). 1 by default.
    void setFontScale(double scale);
    double fontScale() const { return m_fontScale; }

    // Whether the whole text shows in the box, nothing cut at the right or the bottom: no row
    // wider than the box by half a pixel or more (blanks at the end of a row need not show), and
    // the rows up to the last that is not blank within its height (one row always shows).
    bool textFits() const { return fitsWith(font(), 0.5); }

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
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Whether the text in `font` fits with rows at most `slack` pixels wider than the box.
    bool fitsWith(const QFont &font, qreal slack) const;
    void fitFont();
    // How many characters of `insertion` may still be typed over the current selection.
    int roomFor(const QString &insertion) const;
    void takeTypedText();
    void keepStartInView();
    bool showsBlank() const;

    Lines m_lines;
    QString m_text;
    int m_maxLength = 0;
    bool m_setting = false;
    bool m_pressed = false;
    bool m_selectsBlank = true;
    bool m_selectsAllOnTab = true;
    bool m_shrinksToFit = true;
    bool m_readable = false;
    bool m_pressable = false;
    QFont m_designFont;
    double m_fontScale = 1.0;
};

// "Text1(4)": the name of element `index` of the control array `array`, as the forms name it.
QString arrayName(const QString &array, int index);
