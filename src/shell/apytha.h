// SPDX-License-Identifier: GPL-3.0-or-later
// The About window `apytha`: a small fixed window with a few lines about the course.
// It lives independently of the table of contents; at most one is open.
#pragma once

#include "course_form.h"

class QPlainTextEdit;

class apytha : public CourseForm {
    Q_OBJECT
public:
    explicit apytha(QWidget *parent = nullptr);

    // The nine lines of Text1, each ended by "\r\n".
    static QString text();

    // Shown at the system's place for a new window, at its fixed size, not maximised.
    void present() override;

    QPlainTextEdit *text1() const { return m_text1; }

private:
    QPlainTextEdit *m_text1;
};
