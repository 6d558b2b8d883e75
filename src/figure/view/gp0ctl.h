// SPDX-License-Identifier: GPL-3.0-or-later
// The plane figure component GP0Ctl: a widget over one live plane figure, built from its figure
// text, that draws it, lets the pupil drag and construct, and answers the lesson forms.
// Painting only reads the model; mouse, keys and menus only change it.
#pragma once

#include "drag_controller.h"
#include "figure_accessibility.h"
#include "figure/figure.h"
#include "figure_control.h"
#include "tool_catalogue.h"
#include "view_transform.h"

#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <QString>

#include <map>
#include <optional>
#include <string>

class QMenu;
class QMenuBar;

class GP0Ctl : public FigureControl {
    Q_OBJECT
public:
    // Builds the live figure from its text (a figure text of the course, "Figure GP0" ...).
    explicit GP0Ctl(const QString &figureText, QWidget *parent = nullptr);
    explicit GP0Ctl(const QByteArray &utf8FigureText, QWidget *parent = nullptr);
    ~GP0Ctl() override;

    // --- Component operations -----------------------------------------------------------------
    void ExecuteCommand(const QString &line) override; // runs the line and repaints at once
    void DefineObject(const QString &line) override;
    double ObjectValue(const QString &name, int unused = 0) override; // 0 when unknown or undefined
    int RunTest(const QString &line) override;
    void SetFreeReal(double value, const QString &name) override; // repaints at once
    QString MovedObjectName() const override;
    void holdScreenReaderNews(bool hold) override;
    void tellScreenReader(const QString &news) override;

    // The component's size in its form's design (pixels): the frame line's view is given for it.
    // Without it the frame line's view is taken as square.
    void setDesignSize(QSize size);
    // The menu bar's spacing follows the drawing scale too (its font follows the window's).
    void setDrawingScale(double scale) override;
    QSize designSize() const { return designSize_; }

    // --- For the forms' layout, the tests and the renderings ----------------------------------
    const pytha::figure::Figure &figure() const { return figure_; }
    // The view in use; fitted again first if the visible part changed since (a hidden widget gets
    // no resize event until it is shown).
    const ViewTransform &view() const;
    // The part of the widget the pupil sees, below the menu bar and down to the bottom of the
    // window's client area (the component is as tall as the screen; its lower part is hidden).
    QRect visibleArea() const;
    // Fits the figure into the visible part again (design.md's view rule); "Recentrer la figure".
    void recentre();
    QMenuBar *toolMenuBar() const { return menuBar_; }
    // The point chosen with Tab (ring around it), "" when none.
    QString selectedPoint() const { return QString::fromStdString(selected_); }
    // Runs a tool of the component's menu as if chosen there; `click` is where the pupil clicked
    // (widget pixels) when it was chosen from the context menu.
    void runTool(ToolId id, std::optional<QPointF> click = std::nullopt);
    // What a screen reader has been told of the figure's objects (figure_accessibility.h).
    FigureAccessibility &accessibility() const { return access_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void init();
    void rebuildMenus();
    void styleMenuBar();
    void fitView() const;
    void ensureFitted() const;
    void endMove();
    void showHelp();
    // F10 and the menu key: the first menu of the bar opens with its first entry chosen.
    bool openMenuFromKeyboard();
    bool hasPupilConstruction() const;
    void updateUndoEntry(QMenu *menu); // "Annuler" is offered only when there is something to undo
    // The points Tab goes through: drawn points the pupil may move, in definition order.
    std::vector<std::string> tabPoints() const;
    // Chooses the next point; `tell` gives it the accessible focus at once (else the caller does).
    bool selectNext(bool forward, bool tell = true);
    // The objects changed (a line, a construction, a move that made one undefined): tell it.
    // During a move, its end (or while the form holds the news) only the children are told; the
    // names and descriptions when it has ended.
    void objectsChanged() { access_.sync(drag_.active() || newsHeld_ || endingMove_); }
    // The points on a line, a circle or a segment that the pupil may move and that stand in view:
    // taken before a move or a run-time line, so that keepInView can bring back those it took
    // out of view (all but `moved`, the point the pupil moves himself).
    std::vector<int> carriedPointsInView() const;
    void keepInView(const std::vector<int> &wereInView, const std::string &moved = {});

    pytha::figure::Figure figure_;
    QSize designSize_;
    mutable ViewTransform view_;
    mutable QRect fittedArea_; // the visible part the view was fitted to
    QMenuBar *menuBar_ = nullptr;
    QWidget *watchedWindow_ = nullptr;
    DragController drag_;
    bool keyboardMove_ = false;
    std::map<std::string, QString> pupilLines_; // the line of each object the tools built
    std::string selected_;
    std::string hovered_;
    bool newsHeld_ = false;
    bool endingMove_ = false; // the form answers the end of a move
    mutable FigureAccessibility access_{this};
};
