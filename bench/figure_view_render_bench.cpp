// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the plane component's drawing: BM_Render/<form> paints each course figure, as
// loaded, into an image of the component's size for a 1920 x 1080 screen, at that screen's drawing
// scale (marks, names and line widths magnified as the course does there); BM_WidgetDragStep/<form>
// is one step of a pupil's drag through the widget: the pointer event, the move and evaluation,
// the move event, and the repaint of the widget offscreen.
#include "figure/figure.h"
#include "figure_painter.h"
#include "gp0ctl.h"
#include "view_transform.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace pytha::figure;

struct FormFigure {
    const char *name;
    int designWidth, designHeight; // twips, from the form's control table
    double k;                      // the component takes k x screen width
};

const std::vector<FormFigure> kFigures = {
    {"pyth1-1", 4452, 4452, 0.5}, {"pyth1-2", 4452, 4452, 0.5}, {"pyth1-3", 4452, 4452, 0.5},
    {"pyth1-4", 4452, 4452, 0.5}, {"pyth2", 4452, 4452, 0.6},   {"pyth3", 4452, 4452, 0.5},
    {"rpyt1", 3732, 2532, 0.6},   {"rpyth2", 4452, 4452, 0.5},  {"ex11", 3732, 2532, 0.5},
    {"ex12", 3732, 2532, 0.5},    {"ex13", 3732, 2532, 0.5},    {"ex21", 3732, 2532, 0.5},
    {"ex22", 3732, 2532, 0.5},    {"ex23", 3732, 2532, 0.5},    {"ex31", 3732, 2532, 0.5},
    {"ex32", 3732, 2532, 0.5},    {"ex34", 3732, 2532, 0.5},
};

// The course's screen scale at 1920 x 1080 and 96 dpi: max(1, min(1920 / 800, 1080 / 600))
// (screenScaleFor in src/shell/screen_scale.h).
constexpr double kScreenScale = 1.8;

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "figure_bench";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends
}

QByteArray readFigure(const char *name)
{
    QFile file(QStringLiteral(PYTHA_SOURCE_DIR "/resources/figures/%1.fig").arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void render(benchmark::State &state, const FormFigure &f)
{
    ensureApplication();
    const QByteArray text = readFigure(f.name);
    if (text.isEmpty()) {
        state.SkipWithError("figure text missing");
        return;
    }
    const Figure figure(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    const QSize size(static_cast<int>(f.k * 1920), 1080);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const QRectF area(0, 0, size.width(), size.height());
    const ViewTransform view = fitFigure(figure, QSize(f.designWidth / 15, f.designHeight / 15), area);
    for (auto _ : state) {
        QPainter painter(&image);
        paintFigure(painter, figure, view, area, {}, kScreenScale);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// One drag step of `point` between two places a few pixels apart, through the widget's own
// handlers, with the repaint done at once (QWidget::repaint) instead of waiting for the event loop.
void widgetDragStep(benchmark::State &state, const FormFigure &f, const char *point)
{
    ensureApplication();
    GP0Ctl widget(readFigure(f.name));
    widget.resize(f.designWidth / 15, f.designHeight / 15);
    widget.setDesignSize(QSize(f.designWidth / 15, f.designHeight / 15));
    widget.resize(static_cast<int>(f.k * 1920), 1080);
    widget.setDrawingScale(kScreenScale);
    widget.show();
    QCoreApplication::processEvents();
    const int index = widget.figure().find(point);
    if (index < 0) {
        state.SkipWithError("point missing");
        return;
    }
    long events = 0;
    QObject::connect(&widget, &FigureControl::EventMobileBougeGP, &widget,
                     [&](int code) { events += code + widget.MovedObjectName().size(); });
    const QPointF start = widget.view().toPixel(std::get<Point>(widget.figure().objects()[static_cast<std::size_t>(index)].value));
    QMouseEvent press(QEvent::MouseButtonPress, start, widget.mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    int k = 0;
    for (auto _ : state) {
        const QPointF at = start + QPointF((k & 1) ? 45.0 : -45.0, (k & 2) ? 30.0 : -30.0);
        ++k;
        QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
        widget.repaint();
    }
    QMouseEvent release(QEvent::MouseButtonRelease, start, widget.mapToGlobal(start), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
    benchmark::DoNotOptimize(events);
}

const bool registered = [] {
    for (const FormFigure &f : kFigures)
        benchmark::RegisterBenchmark((std::string("BM_Render/") + f.name).c_str(),
                                     [f](benchmark::State &s) { render(s, f); })
            ->Unit(benchmark::kMicrosecond);
    for (const auto &[form, point] : std::vector<std::pair<int, const char *>>{{6, "G"}, {6, "B"}, {4, "A"}, {0, "A"}})
        benchmark::RegisterBenchmark((std::string("BM_WidgetDragStep/") + kFigures[static_cast<std::size_t>(form)].name + "/" + point).c_str(),
                                     [f = kFigures[static_cast<std::size_t>(form)], point](benchmark::State &s) { widgetDragStep(s, f, point); })
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
