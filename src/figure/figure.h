// SPDX-License-Identifier: GPL-3.0-or-later
// The plane figure engine as the lessons and the component widget see it: a live figure built from
// a figure text, with the component operations, the pupil's construction and move API, and read
// access for drawing. Plain C++: no Qt.
#pragma once

#include "diagnostics.h"
#include "figure_builder.h"
#include "figure_model.h"
#include "limits.h"
#include "object.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pytha::figure {

// Codes of runTest.
inline constexpr int kTestHolds = 0;       // the statement holds
inline constexpr int kTestNoObject = 51;   // an object named in the line does not exist
inline constexpr int kTestFalse = 52;      // the statement is false (or cannot be decided right now)
inline constexpr int kTestUnreadable = 53; // the test line cannot be read (a diagnostic is recorded)
inline constexpr int kTestWrongKind = 56;  // the object exists but is not of the kind named

// The frame line "Position de Roxy: Xmin: x1, Xmax: x2, Ymax: y" and the frame's appearance.
struct FrameSettings {
    double xmin = -5;
    double xmax = 5;
    double ymax = 5;
    bool grid = false;       // "avec quadrillage"
    bool axesDrawn = false;  // the frame's appearance lacks "non dessiné"
    Colour colour = Colour::Default;
};

struct MoveResult {
    bool moved = false; // the object's place or value changed
    int index = -1;     // the object that was asked to move
};

class Figure {
public:
    Figure();                                 // only the component's own objects
    explicit Figure(std::string_view text);   // load(text)

    // Builds the live figure from a figure text, replacing everything. Unreadable lines are recorded
    // in diagnostics() and skipped.
    void load(std::string_view text);

    // --- Component operations ---------------------------------------------------------------
    // Runs one run-time line: appearance, lock, sticking line, or any object line (segment, length,
    // construction use). An unreadable or impossible line changes nothing and is recorded.
    void executeCommand(std::string_view line);
    // Adds or redefines (in place) the object of an object line; false when not taken (recorded).
    bool defineObject(std::string_view line);
    // Value of a length (units of Roxy) or a real; nothing when the name is unknown, is not a number,
    // or cannot be computed right now. Never NaN.
    std::optional<double> objectValue(std::string_view name) const;
    // 0, 51, 52, 53 or 56 (see above). An object that exists but cannot be computed right now
    // exists (0; "de genre point" by its kind); orthogonality and equality on it answer 52.
    int runTest(std::string_view line);
    // Gives the free real its value and recomputes; not a pupil move. False when not taken.
    bool setFreeReal(double value, std::string_view name);
    // The name of the free object of the pupil's last move ("" before any).
    const std::string &movedObjectName() const { return movedName_; }

    // --- Moves (pupil's drags and keys) ------------------------------------------------------
    // Whether the pupil may move this object: free, not locked, not forbidden, not internal.
    bool isPupilMovable(int index) const;
    // Moves a free point towards `target`: a free point goes there, a whole-coordinate point to the
    // nearest whole coordinates, a point on a line, circle or segment to the projection of the target.
    // Recomputes and, when it moved, records it as movedObjectName().
    MoveResult moveFreePoint(int index, Point target);
    // Sets a free real by the pupil (slider or keys); same rules.
    MoveResult moveFreeReal(int index, double value);
    // Changes a free real by `steps` keyboard steps ("Pas de pilotage au clavier").
    MoveResult stepFreeReal(int index, int steps);

    // --- Pupil's construction tools ----------------------------------------------------------
    // Adds an object of the pupil's (forms: line_forms.h). Refuses a name that is taken or that
    // the lessons use at run time. Returns its index or -1 (the reason in `error`).
    int definePupilObject(std::string_view line, std::string *error = nullptr);
    // Where a new free object of the pupil's starts, by its parameters (see Construction) ...
    bool setStartParameters(int index, double first, double second = 0);
    // ... or, for a point, at the place nearest to `target` that it can take (the projection of a
    // click on its line or circle). Neither is a move of the pupil's: no moved name is recorded.
    bool placePupilPoint(int index, Point target);
    // A program's move of a point the pupil may move (isPupilMovable) to the place nearest to
    // `target` that it can take; not a move of the pupil's: no moved name is recorded.
    bool placeMovablePoint(int index, Point target);
    // Removes a pupil's object and everything built on it; false for any other object.
    bool removePupilObject(int index);
    // Gives a pupil's object (not a segment: its name follows its end points) a new name that
    // isNameFreeForPupil accepts. Its place, definition, value, dependents and serial (for "Annuler")
    // stay; a segment named by its end points, "[AB]" or "[BA]", built on a renamed point A becomes
    // "[XB]" or "[BX]". False, with the reason in `error`, for any other object or name.
    bool renamePupilObject(int index, std::string_view name, std::string *error = nullptr);
    // "Annuler la dernière construction": removes the pupil's last object. False when there is none.
    bool undoLastPupilObject();
    // Whether `name` may be given to a new object of the pupil's.
    bool isNameFreeForPupil(std::string_view name) const;
    // Proposed name for a new object: points A, B, ... (then A1, B1, ...); lines d1, d2, ...;
    // circles c1, c2, ...; polygons p1, ...; arcs a1, ...; reals k1, ...; lengths l1, .... Skips taken
    // names and the names the lessons define at run time (a10, b10, c10, ba, bc, ca0, t1).
    std::string nextFreeName(Kind kind) const;

    // --- Read access -------------------------------------------------------------------------
    const ObjectList &objects() const { return model_.objects(); }
    int find(std::string_view name) const { return model_.find(name); }
    const FrameSettings &frame() const { return frame_; }
    bool anglesInDegrees() const { return anglesInDegrees_; }
    const std::vector<std::string> &forbiddenObjectNames() const { return forbiddenNames_; }
    const std::vector<std::string> &withheldOptions() const { return withheldOptions_; }
    const ConstructionTable &constructions() const { return constructions_; }
    // Everything not taken since load: reader, builder and run-time lines (the most recent kMaxDiagnostics).
    const std::vector<Diagnostic> &diagnostics() const { return diagnostics_; }

private:
    void diagnose(int line, std::string_view text, std::string reason);
    int defineFrom(const ObjectSpec &spec, Origin origin, std::string &error);
    void applyStatement(const struct NumberedStatement &s);
    void updateFrame();
    bool stick(std::string_view point, std::string_view target, std::string &error);
    MoveResult setParameters(int index, double first, double second, bool pupil);

    FigureModel model_;
    ConstructionTable constructions_;
    FrameSettings frame_;
    bool anglesInDegrees_ = false;
    std::vector<std::string> forbiddenNames_;
    std::vector<std::string> withheldOptions_;
    std::vector<Diagnostic> diagnostics_;
    std::string movedName_;
    std::size_t useObjects_ = 0; // objects that construction uses created since load
};

} // namespace pytha::figure
