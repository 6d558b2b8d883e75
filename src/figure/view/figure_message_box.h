// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message box of a figure: a title, a text and one "OK" button, placed over the
// figure at its top or its top right corner as the caller's placement words ask, and sized to
// its text within the figure.
#pragma once

#include "fitted_dialog.h"

class QLabel;
class QPushButton;

class FigureMessageBox : public FittedDialog {
    Q_OBJECT
public:
    enum class Placement { Top, TopRight };

    FigureMessageBox(QWidget *figure, const QString &spec, const QString &title,
                     const QString &text);

    // Reads the placement words: "OK,en haut" -> Top, "OK,en haut,à droite" -> TopRight.
    static Placement placementOf(const QString &spec);

    // Where the box's top left corner goes, in global coordinates, for a figure whose visible
    // part is `figureArea` (global) and a box of `boxSize`.
    static QPoint positionFor(Placement placement, const QRect &figureArea, const QSize &boxSize);

    // The message as the caller gave it, and as the box shows it (without its opening and
    // closing blanks).
    QString text() const;
    QString shownText() const;
    QLabel *label() const { return label_; }

protected:
    void placeOnShow() override;
    void applyMetrics() override;

private:
    QWidget *figure_;
    Placement placement_;
    QString text_;
    QLabel *label_ = nullptr;
    QPushButton *ok_ = nullptr;
};
