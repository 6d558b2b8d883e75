#include "figure_message_box.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 12;
}

FigureMessageBox::FigureMessageBox(QWidget *figure, const QString &spec, const QString &title,
                                   const QString &text)
    : QDialog(figure ? figure->window() : nullptr,
              Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      figure_(figure), placement_(placementOf(spec))
{
    setWindowTitle(title);
    setModal(true);
    // The box is as large, and its text as large, as the figure's window is magnified.
    const QVariant scale = figure ? figure->property("drawingScale") : QVariant();
    const double k = scale.isValid() && scale.toDouble() > 0 ? scale.toDouble() : 1.0;
    auto px = [k](int pixels) { return int(std::lround(pixels * k)); };
    if (figure)
        setFont(figure->font());

    label_ = new QLabel(text, this);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setMinimumWidth(px(220));
    label_->setMaximumWidth(px(520));
    QFont f = label_->font();
    f.setPointSizeF(f.pointSizeF() * 1.25);
    label_->setFont(f);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    ok_->setMinimumWidth(px(90));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(20), px(16), px(20), px(14));
    layout->setSpacing(px(14));
    layout->addWidget(label_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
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

QString FigureMessageBox::text() const { return label_->text(); }

void FigureMessageBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!figure_)
        return;
    // The figure is as tall as the screen and partly hidden below the window: place the box in
    // the part of the figure that the pupil sees.
    QRect area(figure_->mapToGlobal(QPoint(0, 0)), figure_->size());
    if (QWidget *win = figure_->window()) {
        const QRect client(win->mapToGlobal(QPoint(0, 0)), win->size());
        area = area.intersected(client);
    }
    if (QScreen *screen = figure_->screen())
        area = area.intersected(screen->availableGeometry());
    if (area.isEmpty())
        return;
    QPoint pos = positionFor(placement_, area, frameGeometry().size());
    // The window frame adds a title bar above the client area: keep the whole box on screen.
    pos.setX(std::max(pos.x(), area.left()));
    move(pos);
}
