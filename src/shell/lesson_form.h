// SPDX-License-Identifier: GPL-3.0-or-later
// The frame every lesson window shares: caption, full screen, figure components on the
// right-hand part of the screen, other controls at their design places in twips, and the
// way back to the table of contents whenever the window closes.
// Lesson forms derive from LessonForm and fill in the Load, Activate and Unload hooks.
#pragma once

#include "course_form.h"
#include "form_values.h"
#include "twips.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRegion>

#include <set>

class RichTextPane;

class LessonForm : public CourseForm {
    Q_OBJECT
public:
    // figureWidthFactor is k: the share of the screen's width the figures take at load.
    // A form that cannot be moved keeps its restored place on the screen (see moveEvent).
    LessonForm(const QString &formName, const QString &caption, float figureWidthFactor, bool movable,
               QWidget *parent = nullptr);

    // "MS Sans Serif" at 9.6 points: the design font of the lesson forms' text boxes (and of the
    // buttons of the lessons with a text pane); it resolves to the substitute family.
    static QFont lessonFont();

    float figureWidthFactor() const { return m_k; }
    bool isMovable() const { return m_movable; }

    // Adds a figure component at its design place; the load layout moves and sizes it.
    // Figures are laid out in the order they were added.
    void addFigure(QWidget *figure, const TwipsRect &design);
    // Places any other control at its design rectangle in twips, magnified by the screen's factor
    // (screen_scale.h) now and whenever the factor changes.
    void place(QWidget *control, const TwipsRect &design);
    // Gives a control its design font (the size designed for 800 x 600), magnified likewise.
    void setControlFont(QWidget *control, const QFont &design);
    // The lesson text pane `RichTextBox1`, loading the bare file name from the working folder.
    RichTextPane *addLessonText(const QString &bareFileName, const TwipsRect &design);

    // The common load layout: restored window = the screen's free area, frame included; each
    // figure k x the window's width wide (the screen's when the window covers it), screen height
    // tall, at left (1 - k) x that width, its top kept. A window given another size later is laid
    // out again so.
    void layOutFrame();

    // Lays the controls out again at the current factor and gives the figures their drawing scale.
    void applyScale() override;
    // The bound of the teacher's zoom: the column of controls reaches into the figures no further
    // than without zoom, and ends above the bottom of the client area of the maximised window.
    bool fitsAtFactor(double factor) const override;

    // What the window shows that another window placed over it would hide, in global
    // coordinates: its column of controls (the shown ones and those its later steps show) and
    // what its figures draw (points, lines, names, grid)
    // inside its client area.
    QRegion occupiedArea() const;

    // Load runs the frame's layout, then onLoad(). A form whose Load must do something before
    // the layout overrides load() and calls layOutFrame() itself.
    void load() override;

    // "SUITE": closes this form (its Unload shows the table of contents), then shows the
    // target, by default the table of contents.
    void suite(const QString &target = QString());
    // "REFAIRE": closes this form, then opens the target afresh, by default this same form.
    void refaire(const QString &target = QString());

    // This form's values that outlive its window (empty the first time in a run).
    template <class T>
    T &values()
    {
        return formValues<T>(formName());
    }

protected:
    // Hooks of the lesson: Load (before the window is shown), Activate (see
    // CourseForm::activate), Unload (as the window closes, by any path; the frame then shows
    // the table of contents, and the closing cannot be cancelled).
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onUnload() {}

    void activate() override { onActivate(); }
    // What the window showed since it was loaded or since the last call, as a screen reader hears
    // it with the message that ends a step: the new lines read in order (a blank as "…"), then
    // the new buttons ("Nouveaux boutons : SUITE, REFAIRE."); "" when nothing came. `between`
    // goes between two lines.
    QString takeShownNews(const QString &between = QStringLiteral(" "));
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Figure {
        QWidget *widget;
        TwipsRect design;
    };
    void layOutFigures();

    float m_k;
    bool m_movable;
    QList<Figure> m_figures;
    QPoint m_restoredPos;
    bool m_snapPending = false;
    bool m_snapIssued = false;
    std::set<const QWidget *> m_shownBefore; // what showed at the last step's end
};
