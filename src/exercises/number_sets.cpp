// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_sets.h"

#include "text/plain_number.h"

#include <QStringList>

#include <cmath>

namespace exercises {

int nextOtherSet(int lastShown, int otherSets)
{
    return otherSets <= 0 ? 0 : lastShown % otherSets + 1;
}

QString writtenNumber(double value)
{
    return QString::fromStdString(text::plainNumber(value)).trimmed();
}

Frame frameFor(double halfWidth, double halfHeight)
{
    const double aspect = double(ExerciseForm::kFigureDesign.width) / ExerciseForm::kFigureDesign.height;
    // Xmin = -x, Xmax = x, whole; the design rectangle is then 2x / aspect tall, centred on the
    // abscissa axis with Ymax written to one decimal above its half (so at most 0.1 off centre).
    const double x = std::ceil(std::max(halfWidth + 1.0, aspect * (halfHeight + 1.1)));
    const double y = std::ceil(x / aspect * 10.0) / 10.0;
    return {x, y};
}

QString frameLine(const Frame &frame)
{
    return QStringLiteral("Position de Roxy: Xmin: %1, Xmax: %2, Ymax: %3")
        .arg(writtenNumber(-frame.xmax), writtenNumber(frame.xmax), writtenNumber(frame.ymax));
}

QList<QPair<QString, QString>> unitMarkerLines(const Frame &frame)
{
    const QString line = QStringLiteral("%1 point de coordonnées (%2,%3) dans le repère Roxy");
    const QString y = writtenNumber(frame.ymax + 1);
    return {{QStringLiteral("u1 point de coordonnées"), line.arg(QStringLiteral("u1"), writtenNumber(-frame.xmax + 1), y)},
            {QStringLiteral("u2 point de coordonnées"), line.arg(QStringLiteral("u2"), writtenNumber(-frame.xmax + 2), y)}};
}

QByteArray withLinesReplaced(const QByteArray &figureText, const QList<QPair<QString, QString>> &replacements)
{
    // The figure texts end their lines with "\n" or "\r\n": each line keeps its own ending.
    QByteArray out;
    out.reserve(figureText.size() + 64);
    qsizetype start = 0;
    while (start < figureText.size()) {
        qsizetype end = figureText.indexOf('\n', start);
        end = end < 0 ? figureText.size() : end + 1;
        QByteArray line = figureText.mid(start, end - start);
        const QString text = QString::fromUtf8(line).trimmed();
        for (const auto &[prefix, replacement] : replacements) {
            if (text.startsWith(prefix)) {
                const qsizetype body = line.size() - (line.endsWith("\r\n") ? 2 : line.endsWith('\n') ? 1 : 0);
                line = replacement.toUtf8() + line.mid(body);
                break;
            }
        }
        out += line;
        start = end;
    }
    return out;
}

} // namespace exercises
