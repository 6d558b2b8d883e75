// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog of the course that stays whole on its screen at every size and zoom.
//
// It is opened from a widget of a course window and takes that window's magnified font; every
// size of the dialog (its margins, spacings, the width of its texts) follows one row of that font,
// so that a larger font gives a dialog larger in proportion. It is as wide as its contents and its
// title, and no wider than the screen's free area. What it says (its body) scrolls when the whole
// dialog would be taller than the free area; its buttons stay below, always in view. It opens
// whole inside the free area.
#pragma once

#include <QBoxLayout>
#include <QDialog>

class QScrollArea;

class FittedDialog : public QDialog {
    Q_OBJECT
public:
    explicit FittedDialog(QWidget *opener, Qt::WindowFlags flags = Qt::WindowFlags());

    // What the dialog says and asks: laid out from top to bottom, scrolled when too tall.
    QVBoxLayout *body() const { return body_; }
    // The row of buttons under the body.
    QHBoxLayout *buttonRow() const { return buttons_; }

    // The height of one row of the dialog's font, in pixels: the unit of its sizes.
    int row() const;
    // The width, in rows of its font, that the body's wrapped texts take when the free area
    // allows it (the body's own width may be larger).
    void setTextWidthInRows(double rows) { textRows_ = rows; }
    // The width of the body's wrapped texts, in pixels, for the free area of the moment.
    int textWidth() const;
    // The width the window's title needs in its title bar, with the bar's buttons.
    int titleWidth() const;

    // Sizes the dialog to its contents, its title and the free area, and keeps it inside the area.
    void fitToArea();
    // Whether the body scrolls (the dialog would otherwise be taller than the free area).
    bool scrolls() const;
    QScrollArea *scrollArea() const { return scroll_; }

    void setVisible(bool visible) override;
    // The size fitToArea gives: the contents' and the title's, within the free area.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    // Where the dialog goes when shown, frame included, before it is kept inside the free area
    // (by default where Qt puts it, centred on the window it was opened from).
    virtual void placeOnShow() {}

    // Sets the margins and spacings from row(); a dialog with other proportions overrides it.
    virtual void applyMetrics();

private:
    QSize fittedSize() const;
    QScrollArea *scroll_ = nullptr;
    QWidget *content_ = nullptr;
    QVBoxLayout *body_ = nullptr;
    QHBoxLayout *buttons_ = nullptr;
    double textRows_ = 26;
};
