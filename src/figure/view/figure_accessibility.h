// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the plane figure component: the component answers Qt's
// accessibility for itself, with one child per object the pupil can see and point at (drawn,
// defined, named, not an inner object, not listed as out of reach), in definition order, each with
// a French name ("point A", "segment [AB]", "droite d1", "cercle c1", "polygone ABC"), a
// description in the two-decimal display ("A : 2 ; 3", "longueur 4", "centre A, rayon 3") and its
// place on the screen. The component tells it what changed: the children after a construction, an
// "Annuler", a renaming or a run-time line; the focus when a point is chosen or built; the
// description after each keyboard step and at the end of a drag.
#pragma once

#include "figure/figure.h"

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

class GP0Ctl;

namespace figure_accessibility {

// Installs the factory that gives every GP0Ctl its interface (once per run; GP0Ctl calls it).
void install();

// The objects a screen reader is told about, as indices in definition order.
std::vector<int> exposedObjects(const pytha::figure::Figure &figure);
// "point A", "segment [AB]", "droite d1", "cercle c1", "polygone ABC", "arc a1"; a point or a
// segment the figure colours says its colour: "point A, rouge"; a hatched triangle says so,
// "triangle hachuré CDA", its vertices named as the figure draws them.
QString spokenName(const pytha::figure::Figure &figure, int index);
// Where the object is or how big it is, in the two-decimal display: "A : 2 ; 3", "A : 1 ; 0, sur
// (d1)", "longueur 4", "centre A, rayon 3", "passe par A et B", "sommets A, B, C".
QString spokenPlace(const pytha::figure::Figure &figure, int index);
// What is said once when the pupil has built the object: "Point C construit", "Droite d1 construite".
QString builtNote(const pytha::figure::Figure &figure, int index);
// What is said once when "Annuler" takes the object away: "Point C supprimé", "Droite d1 supprimée".
QString removedNote(const pytha::figure::Figure &figure, int index);
// What a screen reader is told: `written` with its numbers as a French voice reads them ("0,85").
QString spoken(const QString &written);

} // namespace figure_accessibility

// The component's side of it: what has been told so far (the children a screen reader knows, their
// names and descriptions as last told, the child that has the accessible focus, a line to say
// once) and the events that tell what changed. A screen reader keeps what it was told and learns a
// change only from its event, so after each evaluation every object whose name or description
// changed tells it, once; while an arrow key repeats, nothing is told until the repeat pauses.
class FigureAccessibility {
public:
    explicit FigureAccessibility(GP0Ctl *figure);
    ~FigureAccessibility();
    FigureAccessibility(const FigureAccessibility &) = delete;
    FigureAccessibility &operator=(const FigureAccessibility &) = delete;

    // The objects exposed now, by serial (the serial stays through a renaming or a redefinition).
    std::vector<long> exposedSerials() const;
    // The child interface of the object with `serial` (made and registered on first use).
    QAccessibleInterface *child(long serial);

    // Tells the screen reader which children came and went since the last call; then, unless
    // `quiet` (a move or an animation is under way), which were renamed and which descriptions
    // changed.
    void sync(bool quiet = false);
    // Tells every object whose description changed since it was last told (DescriptionChanged,
    // one each, the focused object last), then the news held during a move; `moved`: the focused
    // object tells its description anyway (the form's live report may have changed with it).
    void tellChanges(bool moved = false);
    // Gives the accessible focus to the object named `name` ("" takes it back) and says so. A
    // line to say once on that object is then told in one DescriptionChanged.
    void focus(const std::string &name);
    // One keyboard step of the focused point: told at once, or, while the key repeats (a step
    // within a second of the last one), once the steps have paused.
    void stepped(bool repeating);
    // The end of a move: a drag, which told nothing on its way, tells the moved point's
    // description and what changed with it; the keyboard what the end changed (the steps of a
    // repeating key are told when they pause).
    void moveEnded(bool byPointer);
    // A line said once, in one DescriptionChanged of the object when it gets the focus ("Point C
    // construit"); the next event tells its lasting description again.
    void setOnceNote(const std::string &name, const QString &note);
    QString onceNote(long serial) const { return serial == noteSerial_ && noteShown_ ? note_ : QString(); }
    // The figure lost the focus: a line already said is not said again when it comes back.
    void forgetToldNote();
    // Drops a line not told yet (what it spoke of was taken back).
    void dropNote();
    // Tells `news` once, in one DescriptionChanged of the focused object (of the figure when
    // none); the next event tells the lasting description again.
    void announce(const QString &news);
    // News that came during a move: told when the move's changes are (tellChanges), with the
    // focused object's new place in the same change.
    void holdNews(const QString &news);
    QString figureNews() const { return figureNews_; }

    long focusSerial() const { return focusSerial_; }
    // How many focus events the figure has sent so far.
    long focusTells() const { return focusTells_; }

    // Test seam: sees every event the figures send, whether a screen reader listens or not (Qt
    // drops them when none does). nullptr removes it.
    using EventSeam = std::function<void(QAccessibleEvent *)>;
    static void setEventSeam(EventSeam seam);
    // Sends an event to the screen reader and to the seam (the space figure's points too); whether
    // anything would see it.
    static void send(QAccessibleEvent *event);
    static bool anyoneListens();

    std::string focusName() const; // "" when none
    int indexOf(long serial) const; // -1 when the object is gone

private:
    void drop(long serial);
    void clearNote();
    // What the object's description is without the form's live report (the note included).
    QString lastingDescription(long serial);
    void tellDescription(long serial);

    GP0Ctl *figure_;
    std::map<long, QAccessible::Id> children_;
    std::vector<long> told_; // the children last told, and their names then
    std::vector<QString> toldNames_;
    std::map<long, QString> toldDescriptions_; // without the live report
    bool firstSync_ = true; // the children the figure starts with are not news
    long focusSerial_ = -1;
    long focusTells_ = 0;
    long noteSerial_ = -1;
    QString note_;
    bool noteTold_ = false;
    bool noteShown_ = false; // the note is part of the description only while it is told
    QString figureNews_;     // a news the figure itself carries (no object has the focus)
    QStringList heldNews_;   // news not told yet (holdNews)
    void tellHeldNews();
    bool focusing_ = false;  // focus() is telling the changes before the focus itself
    bool newsThisStep_ = false; // news told since the last keyboard step
    bool stepsUntold_ = false;
    QTimer settle_;          // a repeating key paused
    QElapsedTimer lastStep_; // since the last keyboard step
    static constexpr int kSettleMs = 200;
    static constexpr int kRepeatWindowMs = 1000;
};
