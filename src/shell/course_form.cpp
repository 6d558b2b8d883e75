// SPDX-License-Identifier: GPL-3.0-or-later
#include "course_form.h"

#include "available_area.h"
#include "form_registry.h"
#include "screen_scale.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWindow>

namespace {
// Follows which window of the course is active, to raise Activate only on a change of window.
// Windows of other programs (no focus window), modal boxes and pop-ups do not count.
QPointer<QWindow> &currentWindow()
{
    static QPointer<QWindow> window;
    return window;
}

bool countsAsActivation(const QWindow *window)
{
    if (!window || window->modality() != Qt::NonModal)
        return false;
    const Qt::WindowType type = window->type();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

void focusWindowChanged(QWindow *window)
{
    if (!countsAsActivation(window) || currentWindow() == window)
        return;
    currentWindow() = window;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window) {
            if (auto *form = qobject_cast<CourseForm *>(widget))
                form->activate();
            return;
        }
    }
}

void followActiveWindow()
{
    static bool connected = false;
    if (connected || !qApp)
        return;
    connected = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &focusWindowChanged);
}
}

CourseForm::CourseForm(const QString &formName, QWidget *parent)
    : QWidget(parent, Qt::Window), m_formName(formName)
{
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose);
    followActiveWindow();
    teacher_zoom::installKeys(this, [this](double factor) { return fitsAtFactor(factor); });
    connect(ScaleChanges::instance(), &ScaleChanges::changed, this, &CourseForm::applyScale);
}

CourseForm::~CourseForm()
{
    formWindowGone(this);
}

void CourseForm::setFormName(const QString &name)
{
    m_formName = name;
    setObjectName(name);
}

double CourseForm::windowFactor() const
{
    return teacher_zoom::factorThatFits([this](double factor) { return fitsAtFactor(factor); });
}

void CourseForm::applyScale()
{
    m_controls.apply(windowFactor());
    // A window that grew (the About window) stays whole inside the screen's free area.
    if (isVisible())
        keepInside(this);
}

bool CourseForm::fitsAtFactor(double factor) const
{
    // The client area of a window that takes the screen's free area, title bar and frame included.
    const QSize screen = largestClientSize(this);
    const QSize fixed = m_controls.fixedWindowSizeAt(factor);
    if (!fixed.isEmpty())
        return fixed.width() <= screen.width() && fixed.height() <= screen.height();
    const QRect column = m_controls.controlsAt(factor);
    return column.isEmpty() || (column.right() < screen.width() && column.bottom() < screen.height());
}

void CourseForm::present()
{
    showMaximized();
}

void CourseForm::closeEvent(QCloseEvent *event)
{
    formWindowGone(this);
    event->accept();
}
