// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of contents' picture: a classroom seen from the pupils' benches,
// with the course's title on the blackboard, a bust at its left and the
// teacher's desk in front. The scene is drawn in a 1000 x 600 frame and
// squeezed into the 800 x 600 picture, because the program stretches the
// picture over a wide screen.

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>

#include "random.h"

namespace sommaire {

// Scene frame (logical units) and the size of the written picture (pixels).
inline constexpr double kSceneWidth = 1000.0;
inline constexpr double kSceneHeight = 600.0;
inline constexpr QSize kPictureSize{800, 600};

// One-point perspective: the eye looks straight at the back wall.
inline constexpr QPointF kVanishingPoint{500.0, 280.0};
// Where the back wall meets the floor.
inline constexpr double kFloorTop = 444.0;

// The point seen at height y on the line from `front` to the vanishing point.
QPointF towardVanishingPoint(QPointF front, double y);

// Draws the whole picture.
QImage paintPicture();

// Parts of the scene, drawn back to front on a painter set to the scene frame.
void paintRoom(QPainter& p, Random& random);
void paintClock(QPainter& p);
void paintBlackboard(QPainter& p, Random& random);
void paintBust(QPainter& p, Random& random);
void paintDesk(QPainter& p, Random& random);
void paintBooks(QPainter& p, Random& random);
void paintSetSquareAndApple(QPainter& p);
void paintGlobe(QPainter& p, Random& random);
void paintVignette(QPainter& p);

// Chalk: strokes painted in a transparent layer get a powdery grain, then the
// layer is laid over the slate with a faint dust halo.
void applyChalkGrain(QImage& layer, Random& random);
QImage boxBlur(const QImage& image, int radius);

} // namespace sommaire
