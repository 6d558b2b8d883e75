// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the lessons' tests: opening a lesson as the table of contents does, the messages the
// figures show (seen through the component's test seam), the lessons' controls by name, and the
// pupil's drags with the mouse on a figure.
#pragma once

#include "app_setup.h"
#include "course_form.h"
#include "figure_control.h"
#include "form_registry.h"
#include "form_values.h"
#include "gp0ctl.h"
#include "lesson_controls.h"
#include "lesson_forms.h"
#include "text/two_decimals.h"
#include "view_test_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <cmath>

struct ShownMessage {
    QString figure; // the objectName of the figure that showed it
    QString spec;
    QString title;
    QString text;
};

inline QList<ShownMessage> &shownMessages()
{
    static QList<ShownMessage> messages;
    return messages;
}

// Every test starts from a fresh run: no window, no form value, the lessons registered, the
// messages seen and closed through the seam.
inline void freshRun()
{
    static bool setUp = false;
    if (!setUp) {
        setUpApplication(*qApp);
        setUp = true;
    }
    resetFormRegistry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearAllFormValues();
    registerShellForms();
    registerLessonForms();
    shownMessages().clear();
    FigureControl::setMessageHook([](FigureControl *figure, const QString &spec, const QString &title,
                                     const QString &text) {
        shownMessages().append({figure->objectName(), spec, title, text});
    });
}

// Opens a form as the table of contents does: the table closes, the form opens.
template <class Form>
Form *openLesson(const QString &name)
{
    if (CourseForm *toc = openedForm(kTableOfContents))
        toc->close();
    auto *form = dynamic_cast<Form *>(openForm(name));
    if (form)
        (void)QTest::qWaitForWindowExposed(form);
    return form;
}

inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline GP0Ctl *plane(FigureControl *figure) { return dynamic_cast<GP0Ctl *>(figure); }

inline pytha::figure::Point pointOf(GP0Ctl *figure, const char *name)
{
    const int i = figure->figure().find(name);
    if (i < 0)
        return {NAN, NAN};
    const auto &value = figure->figure().objects()[static_cast<std::size_t>(i)].value;
    if (const auto *p = std::get_if<pytha::figure::Point>(&value))
        return *p;
    return {NAN, NAN};
}

inline const pytha::figure::Appearance &appearanceOf(GP0Ctl *figure, const char *name)
{
    static const pytha::figure::Appearance none;
    const int i = figure->figure().find(name);
    return i < 0 ? none : figure->figure().objects()[static_cast<std::size_t>(i)].appearance;
}

inline void sendMouse(QWidget *widget, QEvent::Type type, QPointF pos, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The pixel at which the pupil must let the point go so that the component puts it exactly at
// `target`, given the offset it keeps between the pointer and the point it picked up (`grab`).
inline QPointF pixelFor(const ViewTransform &view, pytha::figure::Point target, pytha::figure::Point grab)
{
    QPointF pixel = view.toPixel({target.x - grab.x, target.y - grab.y});
    for (int axis = 0; axis < 2; ++axis) {
        for (int tries = 0; tries < 64; ++tries) {
            const pytha::figure::Point w = view.toWorld(pixel);
            const double got = axis == 0 ? w.x + grab.x : w.y + grab.y;
            const double want = axis == 0 ? target.x : target.y;
            if (got == want)
                break;
            double &c = axis == 0 ? pixel.rx() : pixel.ry();
            const bool up = axis == 0 ? got < want : got > want; // pixel ordinates grow downwards
            c = std::nextafter(c, up ? INFINITY : -INFINITY);
        }
    }
    return pixel;
}

// A pupil's drag of the point `name` with the mouse: pressed on the point, moved in `steps`
// steps to `target` (figure units), let go there. `beforeRelease` runs while the button is still down.
inline void drag(GP0Ctl *figure, const char *name, pytha::figure::Point target, int steps = 4,
                 const std::function<void()> &beforeRelease = {})
{
    const ViewTransform view = figure->view();
    const pytha::figure::Point from = pointOf(figure, name);
    const QPointF press = view.toPixel(from);
    const pytha::figure::Point under = view.toWorld(press);
    const pytha::figure::Point grab{from.x - under.x, from.y - under.y};
    sendMouse(figure, QEvent::MouseButtonPress, press, Qt::LeftButton);
    const QPointF end = pixelFor(view, target, grab);
    for (int i = 1; i < steps; ++i)
        sendMouse(figure, QEvent::MouseMove, press + (end - press) * (double(i) / steps), Qt::LeftButton);
    sendMouse(figure, QEvent::MouseMove, end, Qt::LeftButton);
    if (beforeRelease)
        beforeRelease();
    sendMouse(figure, QEvent::MouseButtonRelease, end, Qt::NoButton);
}

inline double distance(pytha::figure::Point p, pytha::figure::Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

inline QString shownNumber(double value) { return QString::fromStdString(text::twoDecimals(value)); }
