// SPDX-License-Identifier: GPL-3.0-or-later
// The one interface through which a lesson form talks to a figure, plane or space.
// Forms hold a FigureControl and use only these operations and the move event; the plane
// component (GP0Ctl) and the space component (GE0Ctl) implement them.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class FigureControl : public QWidget {
    Q_OBJECT
    // What the component's drawing sizes that do not follow the widget's size (letters, point
    // marks, line widths, hatching, the message box) are multiplied by: the window's screen
    // factor, set by the window's layout. 1 draws them as designed for an 800 x 600 screen.
    Q_PROPERTY(double drawingScale READ drawingScale WRITE setDrawingScale)
public:
    explicit FigureControl(QWidget *parent = nullptr);
    ~FigureControl() override;

    // Runs one run-time line of the figure language and redraws. Nothing is returned: a line
    // that cannot be read changes nothing.
    virtual void ExecuteCommand(const QString &line) = 0;

    // Adds (or redefines) the object named by the line's first word. Plane figures only; the
    // space component ignores it.
    virtual void DefineObject(const QString &line);

    // Current value of a length object, in units of the figure's frame. A name that is not a
    // number-valued object, or a value that cannot be computed right now, gives 0 (never NaN),
    // so a form that prints it prints a number. The second argument is always 0.
    virtual double ObjectValue(const QString &name, int unused = 0);

    // Runs a test line: 0 holds, 51 an object is missing, 52 false, 56 not of the kind named.
    // The space component has no tests and answers 51.
    virtual int RunTest(const QString &line);

    // Gives the free real `name` the value; dependent objects follow at once. Plane only.
    virtual void SetFreeReal(double value, const QString &name);

    // Name of the free object the pupil is moving or moved last ("" before any move).
    virtual QString MovedObjectName() const;

    // Shows the modal message box over the figure: title, text and one "OK" button, at the top
    // ("OK,en haut") or the top right ("OK,en haut,à droite") of the figure. Returns when the
    // box is closed.
    void FigureMessage(const QString &spec, const QString &title, const QString &text);
    // What the step that ends with the next message produced (conclusion lines, new buttons),
    // heard with that message: the box's accessible description is its text, then this; what
    // the box shows stays the message. Said once (the message takes it).
    void setMessageNews(const QString &news) { messageNews_ = news; }
    QString messageNews() const { return messageNews_; }

    // Keyboard focus to the figure.
    void SetFocus();

    // While held, a screen reader is told which objects come and go, but no name or description
    // change: the caller plays run-time lines (an animation) whose frames are no news. Releasing
    // it tells each object that changed, once. Plane only.
    virtual void holdScreenReaderNews(bool) {}
    // Tells a screen reader `news` once ("Ligne 5 du tableau : …", "Point C supprimé"), in one
    // description change of the figure's focused object (of the figure when none has the focus),
    // once the focus has settled (after a move that is under way, once it ends); the next event
    // tells its lasting description again. Plane only.
    virtual void tellScreenReader(const QString &) {}

    // Test seam: when set, FigureMessage calls the hook instead of opening the box; the hook sees
    // every message (the figure, spec, title, text). Pass nullptr to restore the real box.
    using MessageHook = std::function<void(FigureControl *figure, const QString &spec,
                                           const QString &title, const QString &text)>;
    static void setMessageHook(MessageHook hook);

    // What a screen reader hears after a finished move or a keyboard step, besides the moved
    // point's place: a lesson's live lengths ("AB = 4.12, AC = 3"). Asked once per finished move,
    // never at each step of a drag.
    void setMoveReport(std::function<QString()> report) { moveReport_ = std::move(report); }
    QString moveReport() const { return moveReport_ ? moveReport_() : QString(); }

    double drawingScale() const { return drawingScale_; }
    virtual void setDrawingScale(double scale);

signals:
    // Raised while the pupil moves a free object: 16 at each step of the move, 0 once at its end.
    // Moves made by run-time lines never raise it.
    void EventMobileBougeGP(int code);
    // Raised after "Annuler" removed the pupil's last construction and what was built on it.
    void constructionUndone();

private:
    std::function<QString()> moveReport_;
    QString messageNews_;
    double drawingScale_ = 1.0;
};
