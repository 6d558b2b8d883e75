// SPDX-License-Identifier: GPL-3.0-or-later
// BM_OpenWindow/<form>: what the pupil waits for when a window of the course opens, for every
// form the program registers (the table of contents, the About window and the fifteen lesson
// forms): the window and its controls built, the figure texts read into their components, the
// Load handler with its layout, the window shown maximised offscreen, and its first paint, figure
// components included. The window is closed again outside the timing, and the forms' values are
// cleared, so every iteration is a first opening in a run (ex34 counts its openings).
#include "app_setup.h"
#include "bench_application.h"
#include "course_form.h"
#include "course_forms.h"
#include "figure_control.h"
#include "form_registry.h"
#include "form_values.h"
#include "sommaire.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <benchmark/benchmark.h>

#include <set>

namespace {

void ensureCourse()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    bench::ensureApplication();
    setUpApplication(*qApp);
    registerCourseForms();
    // Messages never open during an opening; a box would wait for the pupil.
    FigureControl::setMessageHook([](FigureControl *, const QString &, const QString &, const QString &) {});
}

// Notes the first paint of each watched widget.
class PaintWatch : public QObject {
public:
    void watch(QWidget *widget)
    {
        m_waiting.insert(widget);
        widget->installEventFilter(this);
    }
    bool done() const { return m_waiting.empty(); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_waiting.erase(static_cast<QWidget *>(object));
        return false;
    }

private:
    std::set<QWidget *> m_waiting;
};

void letClosedWindowsGo()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void openWindow(benchmark::State &state, const QString &name)
{
    ensureCourse();
    if (!isFormRegistered(name)) {
        state.SkipWithError("form not in this build");
        return;
    }
    // The table of contents stays open behind a lesson, as after a jump; for its own figure it
    // is closed first.
    if (name != kTableOfContents)
        showTableOfContents();
    letClosedWindowsGo();
    for (auto _ : state) {
        if (name == kTableOfContents) {
            state.PauseTiming();
            if (CourseForm *open = openedForm(name))
                open->close();
            letClosedWindowsGo();
            state.ResumeTiming();
        }
        CourseForm *form = openForm(name);
        if (!form) {
            state.SkipWithError("the form did not open");
            return;
        }
        // its first paint: the window itself and every figure component it shows
        PaintWatch painted;
        painted.watch(form);
        for (FigureControl *figure : form->findChildren<FigureControl *>())
            if (figure->isVisible())
                painted.watch(figure);
        for (int rounds = 0; !painted.done() && rounds < 1000; ++rounds)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!painted.done()) {
            state.SkipWithError("the window was not painted");
            return;
        }
        state.PauseTiming();
        form->close();
        letClosedWindowsGo();
        clearAllFormValues();
        state.ResumeTiming();
    }
}

// One benchmark per form, in the order of the table of contents' menu.
const bool kRegistered = [] {
    QStringList forms{kTableOfContents, QStringLiteral("apytha")};
    for (const sommaire::MenuItem &item : sommaire::menuItems())
        forms << QString::fromUtf8(item.form);
    for (const QString &form : forms) {
        benchmark::RegisterBenchmark(("BM_OpenWindow/" + form.toStdString()).c_str(),
                                     [form](benchmark::State &state) { openWindow(state, form); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
