// Benchmarks of the space figure component with the cuboid of exercise ex33:
//   BM_Render/ex33     paints the whole figure (scene, faces, hidden parts, names) into a
//                      960 x 1080 image, the size of the component on a 1920 x 1080 screen;
//   BM_TurnStep/ex33   one painted step of a "vue de face" turn of the component, shown
//                      offscreen at 960 x 1080 with no pause between steps.
// The benchmarks make their own QApplication (offscreen) unless the program's main has made one.
#include "ge0ctl.h"
#include "space_painter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "space_render_bench";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

QString ex33Text()
{
    QFile f(QStringLiteral(":/figures/ex33.fig"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

void BM_Render(benchmark::State &state)
{
    ensureApplication();
    const QString text = ex33Text();
    if (text.isEmpty()) {
        state.SkipWithError("the figure :/figures/ex33.fig is not embedded");
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    const pytha::space::SpaceFigure figure = pytha::space::SpaceFigure::fromText(
        std::string_view(utf8.constData(), size_t(utf8.size())), nullptr);
    QImage image(960, 1080, QImage::Format_ARGB32_Premultiplied);
    const QRectF area(0, 0, 960, 1080);
    for (auto _ : state) {
        QPainter painter(&image);
        pytha::space::paintFigure(painter, figure, area);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Render)->Name("BM_Render/ex33")->Unit(benchmark::kMillisecond);

void BM_TurnStep(benchmark::State &state)
{
    ensureApplication();
    GE0Ctl::setStepPause(0);
    GE0Ctl figure(ex33Text());
    figure.resize(960, 1080);
    figure.show();
    QCoreApplication::processEvents();
    const QString line = QStringLiteral(
        "Exécuter 1 fois la ou les commandes associées à la touche %1");
    int key = 1;
    int64_t steps = 0;
    for (auto _ : state) {
        const int before = figure.paintCount();
        figure.ExecuteCommand(line.arg(key)); // ten painted steps
        steps += figure.paintCount() - before;
        key = key == 1 ? 2 : 1;
    }
    // Time of one step (seconds): the iterations' time divided among the steps painted.
    state.counters["per_step"] = benchmark::Counter(
        double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TurnStep)->Name("BM_TurnStep/ex33")->Unit(benchmark::kMillisecond);

} // namespace
