// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_control.h"

#include <utility>

#include "figure_message_box.h"

namespace {
FigureControl::MessageHook &messageHook()
{
    // One hook serves every figure in the process; being a function-local static, it is built on
    // the first call, whatever the order of static initialization.
    static FigureControl::MessageHook hook;
    return hook;
}
} // namespace

FigureControl::FigureControl(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

FigureControl::~FigureControl() = default;

void FigureControl::DefineObject(const QString &) {}

double FigureControl::ObjectValue(const QString &, int) { return 0.0; }

int FigureControl::RunTest(const QString &) { return 51; }

void FigureControl::SetFreeReal(double, const QString &) {}

QString FigureControl::MovedObjectName() const { return {}; }

void FigureControl::setDrawingScale(double scale)
{
    // A zero or negative scale leaves the old one in place, and an unchanged scale costs no
    // repaint.
    if (scale <= 0 || scale == drawingScale_)
        return;
    drawingScale_ = scale;
    update();
}

void FigureControl::SetFocus() { setFocus(Qt::OtherFocusReason); }

void FigureControl::setMessageHook(MessageHook hook) { messageHook() = std::move(hook); }

void FigureControl::FigureMessage(const QString &spec, const QString &title, const QString &text)
{
    // Emptied before the box opens, so news set while exec() runs its event loop waits for the
    // next message; news set inside the hook is cleared with the rest.
    const QString news = std::exchange(messageNews_, QString());
    if (messageHook()) {
        messageNews_ = news; // the hook may read it, as a screen reader would
        messageHook()(this, spec, title, text);
        messageNews_.clear();
        return;
    }
    FigureMessageBox box(this, spec, title, text);
    // simplified() turns line breaks into single blanks: text "Bravo" with news "AB = 4" is
    // described as "Bravo. AB = 4".
    if (!news.isEmpty())
        box.setAccessibleDescription(QStringLiteral("%1. %2").arg(box.shownText().simplified(), news));
    box.exec();
}
