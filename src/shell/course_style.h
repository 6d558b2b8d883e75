// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style: the platform's own, magnified in each window by the window's factor where
// the platform's sizes do not follow the font (window_factor.h): the menus' fonts, margins, icons,
// check marks and sub-menu arrows, the spacing of a menu bar's entries, the icons of the dialogs'
// buttons, and a dialog given no font of its own. Besides, the icons of the style's standard
// pixmaps are read from their files the first time they are drawn, not when a widget asks for
// them. Reading a standard icon (the menu bar's extension arrow, built with every menu bar)
// makes Qt look through every image format plugin it has, which costs the table of contents a
// few milliseconds before its first paint; the arrow is only drawn when the menu bar is too
// narrow for its menus.
#pragma once

#include <QProxyStyle>

class CourseStyle : public QProxyStyle {
public:
    // Wraps `base` (the application's style when it is null) and takes it over.
    explicit CourseStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    using QProxyStyle::polish;
    void polish(QWidget *widget) override;
};

// Makes CourseStyle the application's style, around the style it has.
void installCourseStyle();
