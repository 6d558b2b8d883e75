// SPDX-License-Identifier: GPL-3.0-or-later
// The space figure component: shows a space figure (a "Figure GE0" text), turns its view with the
// view commands bound to digit keys and by dragging with the mouse, and takes the run-time lines
// of the lesson forms through ExecuteCommand. Its own menu (menu button, right click without a
// drag, F10 or the menu key) is numbered like the plane component's and honours the figure's
// "Options interdites".
#pragma once

#include "figure_control.h"
#include "space_figure.h"
#include "space_scene.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

class QMenu;
class QToolButton;

class GE0Ctl : public FigureControl {
    Q_OBJECT
public:
    // The menu button follows the drawing scale as well.
    void setDrawingScale(double scale) override;
    explicit GE0Ctl(const QString &figureText = QString(), QWidget *parent = nullptr);
    ~GE0Ctl() override;

    // Replaces the figure by the one of `text`, in its initial view.
    void setFigureText(const QString &text);
    QString figureText() const { return text_; }
    // Lines of the figure text that could not be taken (none for the program's figure).
    const std::vector<pytha::space::SpaceDiagnostic> &diagnostics() const { return diagnostics_; }

    // Runs a run-time line: an appearance line ("Objet dessinable G,particularités:noir"), the
    // key-command line ("Exécuter 1 fois la ou les commandes associées à la touche 1"), or an
    // object line. A turn is finished, every step painted, when this returns. A line that cannot
    // be read changes nothing (lastLineError() tells why).
    void ExecuteCommand(const QString &line) override;
    QString lastLineError() const { return lastError_; }

    // Runs the view commands bound to a digit key, as when the pupil presses it.
    void runKey(int key, int times = 1);

    const pytha::space::SpaceFigure &figure() const { return figure_; }
    // What the view shows now (space_scene.h) in viewArea(): worked out once for each state of the
    // figure, its view and that area, and shared until the next change (a screen reader asks every
    // point after a turn).
    const pytha::space::Scene &scene() const;
    // How many times scene() has worked it out.
    int sceneBuilds() const { return sceneBuilds_; }
    pytha::space::ViewAngles view() const { return figure_.view(); }

    // How long each step of a turn stays on the screen. One setting for every component; tests set
    // it to 0.
    static void setStepPause(int milliseconds);
    static int stepPause();

    // Paint events so far (a turn paints each of its steps once).
    int paintCount() const { return paintCount_; }

    // The component's menu as the pupil would get it now (entries withheld by "Options
    // interdites" are left out). The caller owns it.
    QMenu *createMenu(QWidget *parent = nullptr);
    // Paths ("1", "1-1", "1-1-2", ...) of the entries of that menu, for tests and help.
    QStringList menuPaths();

    // The part of the component the pupil sees: the component cut by its parents (the component
    // is as tall as the screen, its lower part lies below the window).
    QRect viewArea() const;

    QSize sizeHint() const override { return {480, 540}; }

    // The name of the view shown, as a screen reader hears it after a turn: "vue de face du plan
    // ACG", "vue mémorisée", "vue tournée : -5° autour de oz, inclinaison 20°"; "" at first.
    QString viewName() const { return viewName_; }
    // The arrow keys turn the view by this angle (degrees), in kArrowTurnSteps painted steps:
    // left and right about oz, up and down about the horizontal axis of the screen.
    static constexpr double kArrowTurnDegrees = 15;
    static constexpr int kArrowTurnSteps = 3;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void turnTo(const std::vector<pytha::space::ViewAngles> &steps);
    void turnByArrow(int key);
    // The view changed (a turn, a drag): its name, told to a screen reader.
    void setViewName(const QString &name);
    // `onFirstEntry`: opened from the keyboard, the menu opens with its first entry chosen.
    void showMenuAt(const QPoint &globalPos, bool onFirstEntry = false);
    void showHelp();

    QString text_;
    pytha::space::SpaceFigure figure_;
    std::vector<pytha::space::SpaceDiagnostic> diagnostics_;
    QString lastError_;
    int paintCount_ = 0;
    bool turning_ = false;
    bool dragging_ = false;
    bool dragMoved_ = false;
    Qt::MouseButton dragButton_ = Qt::RightButton;
    QPoint dragStart_;
    QPoint dragLast_;
    QToolButton *menuButton_ = nullptr;
    QString viewName_;
    // scene(): what it was worked out for. Lines and the figure text mark it stale; a view or an
    // area other than the one it was made for is seen by comparing them.
    mutable pytha::space::Scene scene_;
    mutable bool sceneStale_ = true;
    mutable pytha::space::ViewAngles sceneView_;
    mutable QRect sceneArea_;
    mutable int sceneBuilds_ = 0;
};
