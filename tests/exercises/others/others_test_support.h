// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the tests of the other exercises: a fresh run of the program (registry and form
// values), the messages the figures show (seen through the component's seam, box closed at
// once), and the pupil's gestures on the windows' buttons and text boxes.
#pragma once

#include "app_setup.h"
#include "figure_control.h"
#include "form_registry.h"
#include "form_values.h"
#include "register_forms.h"
#include "text_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

struct SeenMessage {
    QString spec;
    QString title;
    QString text;
};

// Every message shown through a figure component from now on; `whileOpen` runs while the box
// would be open (the reset blanks must already show "?" then).
inline QList<SeenMessage> &seenMessages()
{
    static QList<SeenMessage> seen;
    return seen;
}

inline void catchMessages(std::function<void()> whileOpen = {})
{
    seenMessages().clear();
    FigureControl::setMessageHook([whileOpen](FigureControl *, const QString &spec, const QString &title,
                                              const QString &text) {
        seenMessages() << SeenMessage{spec, title, text};
        if (whileOpen)
            whileOpen();
    });
}

// Lets closed windows be destroyed.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A new run of the program: no window open, every form value empty, the forms registered.
inline void freshRun()
{
    resetFormRegistry();
    settle();
    clearAllFormValues();
    registerShellForms();
    registerOtherExerciseForms();
    catchMessages();
}

// Opens a form as the table of contents does and waits until it is the active window.
template <class Form>
Form *openAndActivate(const QString &name)
{
    auto *form = dynamic_cast<Form *>(openForm(name));
    if (form) {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            qWarning("%s did not become active", qPrintable(name));
    }
    return form;
}

// The pupil clicks a box, replaces its text by typing `text` key by key.
inline void typeInto(TextBox *box, const QString &text)
{
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().center());
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar ch : text) {
        if (ch == QChar(0x00B2)) {
            // The "²" key of a French keyboard, left of the digits: it types the character "²".
            QKeyEvent press(QEvent::KeyPress, Qt::Key_twosuperior, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_twosuperior, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        } else {
            QTest::keyClicks(box, QString(ch));
        }
    }
}

inline void click(QPushButton *button)
{
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + " is not visible"));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The texts of some boxes of a control array.
inline QStringList textsOf(const std::map<int, TextBox *> &array, std::initializer_list<int> indices)
{
    QStringList out;
    for (int i : indices)
        out << array.at(i)->text();
    return out;
}
