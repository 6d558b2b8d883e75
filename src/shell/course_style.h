// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style: the platform's own, except that the icons of the style's standard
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
};

// Makes CourseStyle the application's style, around the style it has.
void installCourseStyle();
