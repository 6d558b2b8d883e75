// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_transform.h"

#include <algorithm>
#include <cmath>
#include <variant>

using namespace pytha::figure;

QRectF ViewTransform::worldRect(const QRectF &pixels) const
{
    const Point a = toWorld(pixels.bottomLeft());
    const Point b = toWorld(pixels.topRight());
    return QRectF(a.x, a.y, b.x - a.x, b.y - a.y);
}

ViewTransform ViewTransform::fit(const QRectF &world, const QRectF &pixels, double margin)
{
    ViewTransform t;
    const double w = std::max(world.width(), 1e-6);
    const double h = std::max(world.height(), 1e-6);
    const double availW = std::max(pixels.width() - 2 * margin, 1.0);
    const double availH = std::max(pixels.height() - 2 * margin, 1.0);
    t.scale = std::min(availW / w, availH / h);
    const double cx = world.x() + world.width() / 2;
    const double cy = world.y() + world.height() / 2;
    const QPointF centre = pixels.center();
    t.offsetX = centre.x() - t.scale * cx;
    t.offsetY = centre.y() + t.scale * cy;
    return t;
}

QRectF designRectangle(const FrameSettings &frame, QSize designSize)
{
    const double width = frame.xmax > frame.xmin ? frame.xmax - frame.xmin : 10.0;
    const double xmin = frame.xmax > frame.xmin ? frame.xmin : -5.0;
    double height = width;
    if (designSize.width() > 0 && designSize.height() > 0)
        height = width * designSize.height() / designSize.width();
    return QRectF(xmin, frame.ymax - height, width, height);
}

std::optional<QRectF> drawnPointsBounds(const Figure &figure, const std::optional<QRectF> &within)
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    auto add = [&](const Point &p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        if (within && !(p.x >= within->left() && p.x <= within->right() && p.y >= within->top() &&
                        p.y <= within->bottom())) // y of the rectangle is its bottom
            return;
        if (!any) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
            any = true;
            return;
        }
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    };
    for (const Object &o : figure.objects()) {
        if (o.appearance.hidden || o.internal || o.origin == Origin::Component)
            continue;
        // A drawn polygon or segment counts by its corners and ends, hidden points or not.
        if (o.kind == Kind::Point) {
            if (const Point *p = std::get_if<Point>(&o.value))
                add(*p);
        } else if (o.kind == Kind::Polygon) {
            if (const Polygon *poly = std::get_if<Polygon>(&o.value))
                for (const Point &p : poly->vertices)
                    add(p);
        } else if (o.kind == Kind::Segment) {
            if (const Segment *s = std::get_if<Segment>(&o.value)) {
                add(s->a);
                add(s->b);
            }
        }
    }
    if (!any)
        return std::nullopt;
    return QRectF(x0, y0, x1 - x0, y1 - y0);
}

ViewTransform fitFigure(const Figure &figure, QSize designSize, const QRectF &visible)
{
    QRectF world = designRectangle(figure.frame(), designSize);
    if (!std::isfinite(world.width()) || !std::isfinite(world.height())) // a frame line too wide for a double
        world = designRectangle(FrameSettings{}, designSize);
    // A point farther than kFarPoints times the design rectangle's larger side from it would shrink
    // the figure to a dot: it is left out of the fit (the painter draws what of its lines crosses
    // the view). So the view is at most 2 kFarPoints + 1 times the design rectangle.
    constexpr double kFarPoints = 10;
    const double reach = kFarPoints * std::max(world.width(), world.height());
    const QRectF within = world.adjusted(-reach, -reach, reach, reach);
    if (const auto points = drawnPointsBounds(figure, within)) {
        const double left = std::min(world.left(), points->left());
        const double right = std::max(world.right(), points->right());
        const double bottom = std::min(world.top(), points->top()); // y of the rectangle is its bottom
        const double top = std::max(world.bottom(), points->bottom());
        world = QRectF(left, bottom, right - left, top - bottom);
    }
    // Room for a name and a thick mark beyond the outermost points.
    const double margin = std::clamp(std::min(visible.width(), visible.height()) * 0.045, 10.0, 32.0);
    return ViewTransform::fit(world, visible, margin);
}
