// SPDX-License-Identifier: GPL-3.0-or-later
#include "course_style.h"

#include "window_factor.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <cmath>
#include <functional>
#include <memory>

namespace {
// An icon that asks its maker for the real icon on first use, then hands every request to it.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return m_made ? m_icon.isNull() : false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override
    {
        auto *copy = new DeferredIconEngine(m_make);
        copy->m_icon = m_icon;
        copy->m_made = m_made;
        return copy;
    }

private:
    const QIcon &icon()
    {
        if (!m_made) {
            m_made = true;
            m_icon = m_make();
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
    bool m_made = false;
};
} // namespace

CourseStyle::CourseStyle(QStyle *base) : QProxyStyle(base) {}

QIcon CourseStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The option and the widget are only valid during this call: the icon is made from what
    // they say now (the layout direction), the base style being asked later without them.
    const Qt::LayoutDirection direction =
        option ? option->direction : widget ? widget->layoutDirection() : QApplication::layoutDirection();
    QPointer<QStyle> base(baseStyle());
    return QIcon(new DeferredIconEngine([base, icon, direction] {
        if (!base)
            return QIcon();
        QStyleOption now;
        now.direction = direction;
        return base->standardIcon(icon, &now, nullptr);
    }));
}

int CourseStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuPanelWidth:
    case PM_MenuBarItemSpacing:
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin:
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
    case PM_MessageBoxIconSize:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_SubMenuOverlap:
        break;
    default:
        return base;
    }
    const double factor = widget ? windowFactorOf(widget) : 1.0;
    return factor == 1.0 ? base : int(std::lround(base * factor));
}

void CourseStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    // The arrows and check marks of a menu's entries are drawn at fixed sizes: magnified about
    // their place.
    const bool inMenu = qobject_cast<const QMenu *>(widget) != nullptr;
    const bool magnified = element == PE_IndicatorArrowRight || element == PE_IndicatorArrowLeft ||
                           element == PE_IndicatorMenuCheckMark;
    const double factor = inMenu && magnified ? windowFactorOf(widget) : 1.0;
    if (factor == 1.0 || !option || !painter) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    std::unique_ptr<QStyleOption> copy(element == PE_IndicatorMenuCheckMark && qstyleoption_cast<const QStyleOptionMenuItem *>(option)
                                           ? new QStyleOptionMenuItem(*qstyleoption_cast<const QStyleOptionMenuItem *>(option))
                                           : new QStyleOption(*option));
    const QPointF centre = QRectF(option->rect).center();
    QSizeF size = QSizeF(option->rect.size()) / factor;
    copy->rect = QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size).toAlignedRect();
    painter->save();
    painter->translate(centre);
    painter->scale(factor, factor);
    painter->translate(-centre);
    QProxyStyle::drawPrimitive(element, copy.get(), painter, widget);
    painter->restore();
}

void CourseStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // A menu is a window of its own: it takes the font of the window it opens from.
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        magnifyMenu(menu);
    } else if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && !dialog->testAttribute(Qt::WA_SetFont)) {
        // So is a dialog (a question box) that was given no font of its own.
        const double scale = fontScaleOf(dialog);
        if (scale != 1.0)
            dialog->setFont(fontScaledBy(QApplication::font(dialog), scale));
    }
}

void installCourseStyle()
{
    if (dynamic_cast<CourseStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new CourseStyle(QApplication::style()));
}
