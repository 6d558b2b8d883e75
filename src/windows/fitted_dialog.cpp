// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitted_dialog.h"

#include "available_area.h"
#include "window_factor.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

FittedDialog::FittedDialog(QWidget *opener, Qt::WindowFlags flags)
    : QDialog(opener ? opener->window() : nullptr, flags)
{
    auto *outer = new QVBoxLayout(this);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("dialogBody"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->viewport()->setAutoFillBackground(false);
    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    body_ = new QVBoxLayout(content_);
    body_->setContentsMargins(0, 0, 0, 0);
    scroll_->setWidget(content_);
    outer->addWidget(scroll_);
    buttons_ = new QHBoxLayout;
    outer->addLayout(buttons_);
    // Neither grows by itself: the dialog's size is set by fitToArea.
    scroll_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Not as tall as its scroll bar asks: as tall as the body, or what fitToArea leaves it.
    scroll_->setMinimumHeight(1);
    // The font of the window it opens from, magnified with it (a dialog takes no font from it).
    if (opener)
        setFont(opener->font());
    applyMetrics();
}

int FittedDialog::row() const { return QFontMetrics(font()).height(); }

void FittedDialog::applyMetrics()
{
    if (!body_)
        return;
    const int r = row();
    if (auto *outer = qobject_cast<QVBoxLayout *>(layout())) {
        outer->setContentsMargins(r, r * 3 / 4, r, r * 3 / 4);
        outer->setSpacing(r * 2 / 3);
    }
    body_->setSpacing(r * 2 / 3);
    buttons_->setSpacing(r / 2);
}

int FittedDialog::textWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    const int room = largestClientSize(this).width() - margins.left() - margins.right();
    return std::max(row() * 4, std::min(int(std::lround(textRows_ * row())), room));
}

int FittedDialog::titleWidth() const
{
    // The window manager draws the title in a font of its own, often bold and at the desktop's
    // size, whatever the window's factor: the larger of it and the dialog's font is measured.
    QFont title = QApplication::font();
    title.setBold(true);
    QFont own = font();
    own.setBold(true);
    const QFontMetrics desktop(title), dialog(own);
    const int text = std::max(desktop.horizontalAdvance(windowTitle()), dialog.horizontalAdvance(windowTitle()));
    // Room for the window's icon and its three buttons, and a little air on either side.
    return text + 6 * std::max(desktop.height(), row() / 2) + 2 * row();
}

bool FittedDialog::scrolls() const
{
    return content_->height() > scroll_->viewport()->height();
}

QSize FittedDialog::fittedSize() const
{
    QLayout *outer = layout();
    const QMargins margins = outer->contentsMargins();
    const QSize room = largestClientSize(this);
    const int sides = margins.left() + margins.right();
    const int bodyWidth = std::max(content_->sizeHint().width(), content_->minimumSizeHint().width());
    const int buttonsWidth = buttons_->sizeHint().width();
    int width = std::max({bodyWidth + sides, buttonsWidth + sides, titleWidth()});
    width = std::min(width, room.width());
    const int innerWidth = width - sides;
    auto bodyHeight = [this](int w) {
        return content_->hasHeightForWidth() ? content_->heightForWidth(w) : content_->sizeHint().height();
    };
    const int rest = margins.top() + margins.bottom() + outer->spacing() + buttons_->sizeHint().height();
    int height = bodyHeight(innerWidth) + rest;
    if (height > room.height()) {
        // The body scrolls, beside its scroll bar.
        const int bar = scroll_->verticalScrollBar()->sizeHint().width();
        height = std::min(bodyHeight(innerWidth - bar) + rest, room.height());
    }
    return QSize(width, height);
}

QSize FittedDialog::sizeHint() const
{
    return layout() && content_ ? fittedSize() : QDialog::sizeHint();
}

void FittedDialog::fitToArea()
{
    applyMetrics();
    // Wrapped texts take their width before the body is measured.
    for (QLabel *label : content_->findChildren<QLabel *>())
        if (label->wordWrap() && label->maximumWidth() == QWIDGETSIZE_MAX)
            label->setMinimumWidth(textWidth());
    layout()->activate();
    const QSize size = fittedSize();
    setMinimumSize(std::min(size.width(), row() * 8), std::min(size.height(), row() * 6));
    resize(size);
    keepInside(this);
}

void FittedDialog::setVisible(bool visible)
{
    if (visible && !isVisible())
        fitToArea();
    QDialog::setVisible(visible);
    if (visible) {
        placeOnShow();
        keepInside(this);
    }
}

void FittedDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyMetrics();
}
