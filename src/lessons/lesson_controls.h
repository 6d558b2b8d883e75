// The controls the lesson forms are made of: buttons and text boxes with the lessons' font,
// at their design places in twips, named as in the forms so that they can be found by name.
#pragma once

#include "twips.h"

#include <QColor>
#include <QPushButton>
#include <QString>
#include <QTextEdit>

class LessonForm;

// A text box of a lesson form: no border, one line or several, read-only or not, with its own
// text and background colours. It keeps the text exactly as it was set ("BC\r\n" stays
// "BC\r\n"), and what the pupil types replaces it.
class TextBox : public QTextEdit {
    Q_OBJECT
public:
    enum class Lines { One, Several };

    TextBox(const QString &name, Lines lines, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    void setCentred(bool centred);
    void setTextColour(const QColor &colour);
    void setBackground(const QColor &colour);
    QColor textColour() const;
    QColor background() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyAlignment();

    Lines m_lines;
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_setting = false;
};

// A button with its caption, placed at its design rectangle. With lessonFont it uses the
// lessons' "MS Sans Serif" 9.6 points, otherwise the system's dialog font.
QPushButton *addButton(LessonForm *form, const QString &name, const QString &caption, const TwipsRect &place,
                       bool lessonFont = true);

// A text box in the lessons' font, placed at its design rectangle.
TextBox *addTextBox(LessonForm *form, const QString &name, const TwipsRect &place,
                    TextBox::Lines lines = TextBox::Lines::One);

// The name of element `index` of a control array: "Text1(4)".
QString arrayName(const QString &array, int index);
