// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_message_box.h"

#include "available_area.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {
constexpr int kMargin = 12;

// The part of the figure that the pupil sees, in global coordinates: the figure is as tall as
// the screen and partly hidden below its window.
QRect visibleArea(const QWidget *figure)
{
    QRect area(figure->mapToGlobal(QPoint(0, 0)), figure->size());
    if (const QWidget *win = figure->window()) {
        const QRect client(win->mapToGlobal(QPoint(0, 0)), win->size());
        area = area.intersected(client);
    }
    if (const QScreen *screen = figure->screen())
        area = area.intersected(availableArea());
    return area;
}
} // namespace

// Every size of the box follows the height of one row of its text, so a larger font gives a box
// larger in proportion. The text keeps one row when the figure is wide enough for it; otherwise
// it breaks at blanks to the figure's width. It is shown without the blanks that open or close
// it, so every row starts at the same margin.
FigureMessageBox::FigureMessageBox(QWidget *figure, const QString &spec, const QString &title,
                                   const QString &text)
    : FittedDialog(figure, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      figure_(figure), placement_(placementOf(spec)), text_(text)
{
    setWindowTitle(title);
    setModal(true);
    // The figure's font, magnified with its window (FittedDialog): the box's sizes follow it.

    label_ = new QLabel(text.trimmed(), this);
    label_->setTextFormat(Qt::PlainText);
    QFont f = label_->font();
    f.setPointSizeF(f.pointSizeF() * 1.25);
    label_->setFont(f);
    const QFontMetrics metrics(f);
    const int row = metrics.height();
    const int sideMargin = row;

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    ok_->setMinimumWidth(row * 9 / 2);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // As wide as the text on one row, and no wider than the figure leaves room for.
    int room = row * 26;
    if (figure) {
        const QRect area = visibleArea(figure);
        const int across = area.isEmpty() ? figure->width() : area.width();
        // The window frame takes a few pixels more on either side.
        room = across - 2 * kMargin - 2 * sideMargin - row / 4;
    }
    room = std::max(room, row * 4);
    const int oneRow = metrics.horizontalAdvance(label_->text()) + 1;
    const int width = std::min(std::max(oneRow, row * 8), room);
    label_->setWordWrap(oneRow > width);
    label_->setFixedSize(width, label_->wordWrap() ? label_->heightForWidth(width) : row);

    body()->addWidget(label_);
    buttonRow()->addWidget(ok_, 0, Qt::AlignHCenter);
    applyMetrics();
}

void FigureMessageBox::applyMetrics()
{
    FittedDialog::applyMetrics();
    if (!label_)
        return;
    // Every margin follows a row of the message's own (larger) font.
    const int row = QFontMetrics(label_->font()).height();
    layout()->setContentsMargins(row, row, row, row * 7 / 8);
    layout()->setSpacing(row * 3 / 4);
}

FigureMessageBox::Placement FigureMessageBox::placementOf(const QString &spec)
{
    const QStringList words = spec.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &w : words) {
        if (w.trimmed() == QStringLiteral("à droite"))
            return Placement::TopRight;
    }
    return Placement::Top;
}

QPoint FigureMessageBox::positionFor(Placement placement, const QRect &figureArea,
                                     const QSize &boxSize)
{
    const int top = figureArea.top() + kMargin;
    if (placement == Placement::TopRight)
        return {figureArea.right() - kMargin - boxSize.width() + 1, top};
    return {figureArea.left() + (figureArea.width() - boxSize.width()) / 2, top};
}

QString FigureMessageBox::text() const { return text_; }

QString FigureMessageBox::shownText() const { return label_->text(); }

void FigureMessageBox::placeOnShow()
{
    if (!figure_)
        return;
    // In the part of the figure that the pupil sees.
    const QRect area = visibleArea(figure_);
    if (area.isEmpty())
        return;
    QPoint pos = positionFor(placement_, area, frameGeometry().size());
    // The window frame adds a title bar above the client area: keep the whole box on screen.
    pos.setX(std::max(pos.x(), area.left()));
    move(pos);
}
