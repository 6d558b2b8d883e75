// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every window the course opens by name: the table of contents, the About window,
// the lesson forms. It carries the form's name and its Load handler, and tells the form registry
// when its window closes, so that the next opening builds it afresh.
// Every such window is laid out by its ControlLayout at the screen's factor, answers the teacher's
// zoom keys (Ctrl + "+", Ctrl + "-", Ctrl + "0") and lays itself out again when the factor changes.
#pragma once

#include "control_layout.h"

#include <QString>
#include <QWidget>

class CourseForm : public QWidget {
    Q_OBJECT
public:
    explicit CourseForm(const QString &formName, QWidget *parent = nullptr);
    ~CourseForm() override;

    QString formName() const { return m_formName; }
    void setFormName(const QString &name);

    // The Load handler: runs once, after the window and its controls are built and before
    // the window is shown.
    virtual void load() {}

    // Shows the window when it is opened; maximised unless a form says otherwise.
    virtual void present();

    // The Activate handler: runs when the window becomes the active window of the course,
    // at its first showing or coming from another window of the course. Coming back from
    // another program, or from a modal box or a menu of this window, is not an activation.
    virtual void activate() {}

    // The layout of the window's own controls.
    ControlLayout &controls() { return m_controls; }
    const ControlLayout &controls() const { return m_controls; }

    // Lays the window out again at its factor (after a zoom).
    virtual void applyScale();
    // The factor the window is laid out at: the screen's factor with the teacher's zoom, as far as
    // the window still fits at it (a window opened after a zoom that is too large for it is
    // magnified as much as it can be, and never less than without zoom).
    double windowFactor() const;
    // Whether the window still fits the screen at `factor`, the bound of the teacher's zoom: by
    // default its column of controls (or its fixed size) ends inside the client area the screen's
    // free part leaves a window with its frame (available_area.h).
    virtual bool fitsAtFactor(double factor) const;

protected:
    // Accepts the closing and forgets the window in the registry; the window is destroyed
    // once the current event is handled.
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_formName;
    ControlLayout m_controls{this};
};
