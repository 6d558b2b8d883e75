// SPDX-License-Identifier: GPL-3.0-or-later
// What the plane component shows: every course figure rendered as loaded (PNG files in the build
// folder), the view rule of the frame line on several screens, the appearance words in pixels,
// the component operations that repaint at once, and the message box over the figure.
#include "figure_message_box.h"
#include "figure_painter.h"
#include "gp0ctl.h"
#include "view_clipping.h"
#include "view_test_support.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <variant>

using namespace pytha::figure;

namespace {

// Looks an object up by name and copies its position. When the name is not found, or the object
// holds no Point (a construction that does not exist, for instance), both coordinates are NaN, and
// NaN fails any comparison with < or >.
Point pointOf(const GP0Ctl &f, const char *name)
{
    const int i = f.figure().find(name);
    const auto *p = i < 0 ? nullptr : std::get_if<Point>(&f.figure().objects()[static_cast<std::size_t>(i)].value);
    return p ? *p : Point{NAN, NAN};
}

// grab() paints the widget into a pixmap even when it was never shown, and first delivers the
// resize event that Qt holds back for a hidden widget. Tests that only call resize() must
// therefore render before they read view(). RGB32 drops the alpha channel, so the colours read
// back are opaque.
QImage render(GP0Ctl &f) { return f.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// toPoint() rounds to the nearest pixel: (10.6, 4.2) reads pixel (11, 4). The position has to lie
// inside the image, since Qt answers with an invalid colour outside it.
QColor pixel(const QImage &image, QPointF at) { return image.pixelColor(at.toPoint()); }

// Leaves a small tolerance for blended edges: (246, 246, 246) still counts as white, while (245,
// 255, 255) counts as ink.
bool isWhite(const QColor &c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }

// Dominant hue family of a pixel.
bool looksYellow(const QColor &c) { return c.red() > 200 && c.green() > 160 && c.blue() < 170; }
// The colour expected for "ciel", (0, 166, 237), passes. The blue bounds, above 200 here and below
// 170 in looksYellow, keep a pixel from matching both families.
bool looksSky(const QColor &c) { return c.blue() > 200 && c.green() > 150 && c.red() < 170; }

// How many pixels of the image are not white inside `rect`.
int inked(const QImage &image, const QRect &rect)
{
    int n = 0;
    // A box that reaches past the image is cut to it. If nothing is left, bottom() is top() - 1,
    // the loops do not run and the count is 0, so a probe wholly off the image reads as blank.
    // QRect's right() and bottom() are inclusive, hence the <= in both loops.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!isWhite(image.pixelColor(x, y)))
                ++n;
    return n;
}

// Wraps object lines in a complete figure text whose frame runs from -5 to 5 across with 5 at the
// top. The frame itself is "non dessiné", so that ink found by a test comes from its own objects.
// Callers end their lines with a line break; the one added here then leaves an empty line before
// "Commentaire".
QByteArray smallFigure(const QByteArray &objects)
{
    return "Figure GP0\r\nNuméro de version: 2\r\n\r\nPosition de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\r\n"
           "Objet dessinable Roxy, particularités: rouge, non dessiné\r\n\r\n" +
           objects + "\r\nCommentaire\r\n\r\nFin de la figure";
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data slot once per row of
// that table. The tests keep no state in the class: each builds its own control, so they can be
// run singly or in another order.
class Gp0ctlViewTest : public QObject {
    Q_OBJECT
private slots:
    void renderEveryFigure_data();
    void renderEveryFigure();
    void pyth2SquaresOutsideTheTriangle();
    void rpyt1GridAndSegments();
    void ex11SegmentAndUnitMarker();
    void ex31Triangle();
    void viewRuleOnScreens_data();
    void viewRuleOnScreens();
    void viewFollowsWindowClientArea();
    void appearanceWords_data();
    void appearanceWords();
    void hatchingSlants();
    void namesAndMarks_data();
    void namesAndMarks();
    void dashedLineHasGaps();
    void linesAreClippedToTheView();
    void farObjectsAreCutToTheView_data();
    void farObjectsAreCutToTheView();
    void chordsOfHugeCircles_data();
    void chordsOfHugeCircles();
    void recentreLeavesFarPointsOut_data();
    void recentreLeavesFarPointsOut();
    void gridFarFromTheOrigin();
    void executeCommandRepaintsAtOnce();
    void setFreeRealRepaintsAtOnce();
    void objectValueNeverNaN();
    void runTestCodes();
    void messageBoxOverTheFigure();
};

void Gp0ctlViewTest::renderEveryFigure_data()
{
    QTest::addColumn<QString>("name");
    for (const CourseFigure &f : courseFigures())
        QTest::newRow(f.name) << QString::fromLatin1(f.name);
}

void Gp0ctlViewTest::renderEveryFigure()
{
    QFETCH(QString, name);
    auto f = makeFigure(name);
    // An empty figure would also load without diagnostics and pass the loop below, so objects are
    // required first.
    QVERIFY(!f->figure().objects().empty());
    QCOMPARE(int(f->figure().diagnostics().size()), 0);
    f->show();
    const QImage image = render(*f);
    // The width is truncated to whole pixels: a factor of 0.5 would give 960 x 1080. The image is
    // measured in device pixels, so the comparison holds at a device pixel ratio of 1.
    QCOMPARE(image.size(), QSize(int(courseFigure(name).widthFactor * 1920), 1080));
    const QString dir = QStringLiteral(PYTHA_BUILD_DIR "/figures");
    // save() does not create folders and would return false without this one; mkpath() also
    // succeeds when the folder is already there.
    QDir().mkpath(dir);
    QVERIFY(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    // every drawn point lies inside the visible part, clear of its edges
    const QRectF visible = QRectF(f->visibleArea()).adjusted(4, 4, -4, -4);
    for (const Object &o : f->figure().objects()) {
        // Points that are hidden, internal or made by the component itself are not part of what
        // the view has to show.
        if (o.kind != Kind::Point || o.appearance.hidden || o.internal || o.origin == Origin::Component)
            continue;
        // A point whose construction has no solution holds no Point value and is passed over.
        if (const Point *p = std::get_if<Point>(&o.value))
            QVERIFY2(visible.contains(f->view().toPixel(*p)), o.name.c_str());
    }
}

void Gp0ctlViewTest::pyth2SquaresOutsideTheTriangle()
{
    auto f = makeFigure("pyth2");
    f->show();
    const QImage image = render(*f);
    // Averages the vertices and converts the result to pixels. For a square or rectangle this is
    // the centre: (0,0), (2,0), (2,2), (0,2) give (1,1). For a triangle it is the centroid, which
    // lies inside. The name must exist and hold a Polygon, because neither is checked before use.
    auto centreOf = [&](const char *polygon) {
        const auto &o = f->figure().objects()[static_cast<std::size_t>(f->figure().find(polygon))];
        const Polygon &p = std::get<Polygon>(o.value);
        Point c{0, 0};
        for (const Point &v : p.vertices)
            c = {c.x + v.x / p.vertices.size(), c.y + v.y / p.vertices.size()};
        return f->view().toPixel(c);
    };
    QVERIFY(looksYellow(pixel(image, centreOf("c2"))));  // the square on AB
    QVERIFY(looksSky(pixel(image, centreOf("c"))));      // the square on AC
    QVERIFY(looksSky(pixel(image, centreOf("p"))));      // the square on BC: a sky blue rectangle
    QVERIFY(looksYellow(pixel(image, centreOf("r2")))); // and a yellow one
    QVERIFY(isWhite(pixel(image, centreOf("tr"))));      // the triangle itself stays white
    // the squares stand outside the triangle: their centres are not inside it
    const Polygon &tr = std::get<Polygon>(f->figure().objects()[static_cast<std::size_t>(f->figure().find("tr"))].value);
    // Triangle and centres are both compared in pixels. The flip of the y axis between units and
    // pixels changes nothing about which points are inside.
    QPolygonF triangle;
    for (const Point &v : tr.vertices)
        triangle << f->view().toPixel(v);
    for (const char *square : {"c2", "c", "p", "r2"})
        QVERIFY2(!triangle.containsPoint(centreOf(square), Qt::OddEvenFill), square);
}

void Gp0ctlViewTest::rpyt1GridAndSegments()
{
    auto f = makeFigure("rpyt1");
    f->show();
    const QImage image = render(*f);
    // a grid line at a whole abscissa, away from every object: light grey-blue, not white
    const QPointF onGrid = f->view().toPixel({3, -2.5});
    // The abscissa is floored, not rounded: a grid line at 412.6 is painted in column 412, while
    // toPoint() would read column 413 and could find white. The ordinate -2.5 lies midway between
    // two horizontal lines, so only the vertical line at 3 can give the colour.
    const QColor grid = image.pixelColor(int(std::floor(onGrid.x())), int(onGrid.y())); // lines sit on whole pixels
    QVERIFY2(!isWhite(grid) && grid.red() > 180, qPrintable(grid.name()));
    QVERIFY(isWhite(pixel(image, f->view().toPixel({3.5, -2.5})))); // between two grid lines
    // nine coloured segments at the top: the middle of each is in its colour
    int coloured = 0;
    for (const Object &o : f->figure().objects()) {
        if (o.kind != Kind::Segment || o.appearance.hidden)
            continue;
        const Segment &s = std::get<Segment>(o.value);
        // Both ends must be at 8 or higher; a segment that merely reaches up there is left out.
        if (s.a.y < 8 || s.b.y < 8) // the unit marker and the lower segments
            continue;
        const QColor c = pixel(image, f->view().toPixel({(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2}));
        // The spread between the strongest and the weakest channel tells colour from grey: a grey
        // pixel gives 0, a red of (218, 0, 0) gives 218. Black segments and the pale grid
        // therefore do not count.
        if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80)
            ++coloured;
    }
    QVERIFY2(coloured >= 9, qPrintable(QString::number(coloured)));
}

void Gp0ctlViewTest::ex11SegmentAndUnitMarker()
{
    auto f = makeFigure("ex11");
    f->show();
    const QImage image = render(*f);
    const QPointF mid = f->view().toPixel({-1, 0}); // middle of [AB]
    QVERIFY(!isWhite(pixel(image, mid)));
    // the letter u stands above the unit segment, whose ends carry thin marks and no names
    const QPointF u = f->view().toPixel(pointOf(*f, "u"));
    // The box is 20 pixels wide and covers the rows from 28 to 7 above the point. It stops short
    // of the point itself, so a mark drawn there cannot pass for the letter.
    QVERIFY(inked(image, QRect(int(u.x()) - 10, int(u.y()) - 28, 20, 22)) > 10);
    QVERIFY(!isWhite(pixel(image, f->view().toPixel({-3.5, 6}))));
    QVERIFY(f->visibleArea().contains(u.toPoint()));
}

void Gp0ctlViewTest::ex31Triangle()
{
    auto f = makeFigure("ex31");
    f->show();
    const QImage image = render(*f);
    // Counts the triangles that were checked. Without it the test would pass on a figure with no
    // drawn triangle, as the loop would test nothing.
    int polygons = 0;
    for (const Object &o : f->figure().objects())
        if (const Polygon *p = std::get_if<Polygon>(&o.value); p && !o.appearance.hidden && p->vertices.size() == 3) {
            ++polygons;
            for (std::size_t i = 0; i < 3; ++i) { // each side is drawn
                // The remainder closes the outline: for i = 2 the side runs from vertex 2 back to
                // vertex 0.
                const Point a = p->vertices[i], b = p->vertices[(i + 1) % 3];
                QVERIFY(!isWhite(pixel(image, f->view().toPixel({(a.x + b.x) / 2, (a.y + b.y) / 2}))));
            }
        }
    QVERIFY(polygons >= 1);
}

void Gp0ctlViewTest::viewRuleOnScreens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("screen");
    // Six figures on three screens give 18 rows. Figure and screen are both in the row name, so a
    // failure tells which pair broke.
    for (const char *name : {"ex11", "ex13", "ex21", "pyth2", "rpyt1", "ex34"})
        for (QSize s : {QSize(1920, 1080), QSize(1366, 768), QSize(1024, 768)})
            QTest::newRow(qPrintable(QString("%1 %2x%3").arg(name).arg(s.width()).arg(s.height())))
                << QString::fromLatin1(name) << s;
}

void Gp0ctlViewTest::viewRuleOnScreens()
{
    QFETCH(QString, name);
    QFETCH(QSize, screen);
    // The lesson window: its client area is the screen less a title bar; the component is as tall as
    // the screen, so its lowest part is hidden below the window.
    QWidget window;
    // The 30 pixels stand for the title bar. On a 1366 x 768 screen the client area is 738 high
    // while the component keeps 768, which leaves its last 30 rows below the window.
    window.resize(screen.width(), screen.height() - 30);
    const CourseFigure &cf = courseFigure(name);
    // The control is a child of the window, which deletes it; the window must outlive each use of
    // f.
    auto *f = new GP0Ctl(courseFigureText(name), &window);
    const QSize design(cf.designWidth / 15, cf.designHeight / 15);
    f->setDesignSize(design);
    // Sets the component against the right edge: with a width factor of 0.5 on a 1366 pixel screen
    // it starts at 683 and is 683 wide.
    f->setGeometry(int((1 - cf.widthFactor) * screen.width()), 0, int(cf.widthFactor * screen.width()), screen.height());
    window.show();
    const QRect visible = f->visibleArea();
    // bottom() is the last visible row, not the row after it: for a client area 738 high it is
    // 737, where the component's own last row is 767. A view computed from the component's full
    // height would fail here.
    QCOMPARE(visible.bottom(), window.height() - 1);
    const QString dir = QStringLiteral(PYTHA_BUILD_DIR "/figures/windows");
    QDir().mkpath(dir);
    window.grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(screen.width()).arg(screen.height()));
    const QRectF inner = QRectF(visible).adjusted(4, 4, -4, -4);
    // the design rectangle of the frame line is in view...
    const QRectF world = designRectangle(f->figure().frame(), design);
    // Two opposite corners are enough. The view has one scale and two offsets and does not rotate,
    // so the rectangle between them is in view as well.
    for (Point corner : {Point{world.left(), world.top()}, Point{world.right(), world.bottom()}})
        QVERIFY(inner.contains(f->view().toPixel(corner)));
    // ...and every drawn point, also those outside it (the unit markers above Ymax)
    for (const Object &o : f->figure().objects())
        if (o.kind == Kind::Point && !o.appearance.hidden && o.origin != Origin::Component && !o.internal)
            if (const Point *p = std::get_if<Point>(&o.value))
                QVERIFY2(inner.contains(f->view().toPixel(*p)), o.name.c_str());
    // one scale, centred: the figure fills the limiting direction
    const QRectF drawn = QRectF(f->view().toPixel({world.left(), world.bottom()}), f->view().toPixel({world.right(), world.top()}));
    // Only the limiting direction has to be filled, so one of the two is enough; a wide flat
    // figure may leave much of the height empty. In drawn, the corner with the larger y comes
    // first because pixel rows count downwards, which keeps the height positive.
    QVERIFY(drawn.width() > visible.width() * 0.5 || drawn.height() > visible.height() * 0.5);
}

void Gp0ctlViewTest::viewFollowsWindowClientArea()
{
    QWidget window;
    window.resize(1366, 700);
    auto *f = new GP0Ctl(courseFigureText("ex11"), &window);
    f->setDesignSize(QSize(249, 169));
    f->setGeometry(683, 0, 683, 768);
    window.show();
    // At this moment 700 of the component's 768 rows can be seen.
    const double before = f->view().scale;
    window.resize(1366, 500); // less of the component is seen: the figure shrinks to stay in view
    // Only the window changed size; the component keeps its 683 x 768 geometry and gets no resize
    // of its own. The view has to follow the window all the same, and without a turn of the event
    // loop.
    QVERIFY(f->view().scale < before);
    // The component starts at row 0 of the window, so its rows can be compared directly with the
    // window's height of 500.
    const QPointF u = f->view().toPixel(pointOf(*f, "u1"));
    QVERIFY(u.y() > 0 && u.y() < 500);
}

void Gp0ctlViewTest::appearanceWords_data()
{
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<QColor>("expected"); // at the middle of the segment from (-2,0) to (2,0)
    QTest::newRow("rouge") << QByteArray("rouge") << QColor(218, 0, 0);
    QTest::newRow("vert") << QByteArray("vert") << QColor(0, 150, 40);
    QTest::newRow("bleu") << QByteArray("bleu") << QColor(0, 70, 220);
    QTest::newRow("jaune") << QByteArray("jaune") << QColor(242, 196, 0);
    QTest::newRow("ciel") << QByteArray("ciel") << QColor(0, 166, 237);
    QTest::newRow("rose") << QByteArray("rose") << QColor(236, 64, 160);
    QTest::newRow("noir") << QByteArray("noir") << QColor(0, 0, 0);
    // The colour word is given too, but hiding wins: the probe finds the white background.
    QTest::newRow("non dessiné") << QByteArray("rouge, non dessiné") << QColor(255, 255, 255);
}

void Gp0ctlViewTest::appearanceWords()
{
    QFETCH(QByteArray, words);
    QFETCH(QColor, expected);
    GP0Ctl f{smallFigure("A point de coordonnées (-2,0) dans le repère Roxy\r\n"
                         "B point de coordonnées (2,0) dans le repère Roxy\r\nSegment [AB]\r\n")};
    f.resize(400, 400);
    // The segment was written [AB] and is addressed as [BA]: both orders must name the same
    // object, or the colour would not reach it.
    f.ExecuteCommand(" Objet dessinable [BA], particularités:" + QString::fromUtf8(words));
    const QImage image = render(f);
    // The probe is on the segment, 1.5 units from B and 2.5 from A, so neither the end marks nor
    // the names can colour it.
    const QColor c = pixel(image, f.view().toPixel({0.5, 0}));
    // Each channel may be off by up to 29, which allows for blending at the line's edge: for
    // "rouge" a red of 189 to 247 passes, with green and blue at most 29.
    QVERIFY2(std::abs(c.red() - expected.red()) < 30 && std::abs(c.green() - expected.green()) < 30 &&
                 std::abs(c.blue() - expected.blue()) < 30,
             qPrintable(c.name()));
}

void Gp0ctlViewTest::hatchingSlants()
{
    GP0Ctl f{smallFigure("A point de coordonnées (-3,-3) dans le repère Roxy\r\n"
                         "B point de coordonnées (3,-3) dans le repère Roxy\r\n"
                         "C point de coordonnées (3,3) dans le repère Roxy\r\n"
                         "D point de coordonnées (-3,3) dans le repère Roxy\r\n"
                         "t10 polygone ABCD\r\n   Objet dessinable t10, particularités: hachures diagonales, non dessiné\r\n")};
    f.resize(400, 400);
    // The box is the middle 100 x 100 pixels of the control. The sides of the square and the names
    // at its corners lie outside it, so ink in the box can only be hatching.
    QVERIFY(inked(render(f), QRect(150, 150, 100, 100)) == 0); // hidden
    f.ExecuteCommand(" Objet dessinable t10, particularités:hachures diagonales");
    const QImage straight = render(f);
    f.ExecuteCommand(" Objet dessinable t10, particularités:hachures diagonales inverses");
    const QImage inverse = render(f);
    QVERIFY(inked(straight, QRect(150, 150, 100, 100)) > 300);
    QVERIFY(inked(inverse, QRect(150, 150, 100, 100)) > 300);
    // The two counts alone would also be met by the same slant painted twice; the images have to
    // differ.
    QVERIFY(straight != inverse);
    f.ExecuteCommand(" Objet dessinable t10, particularités:non dessiné");
    // Exactly 0 shows that the hatching is gone again and that nothing of the earlier painting
    // remains.
    QCOMPARE(inked(render(f), QRect(150, 150, 100, 100)), 0);
}

void Gp0ctlViewTest::namesAndMarks_data()
{
    QTest::addColumn<QByteArray>("words");
    // These columns act as flags: 1 means that letters are expected in the box, 0 that it stays
    // almost free of ink.
    QTest::addColumn<int>("left");   // ink in the box left of the point, right of it, above it
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("above");
    QTest::addColumn<bool>("mark");
    QTest::newRow("default: above right") << QByteArray("rouge") << 0 << 1 << 0 << true;
    QTest::newRow("nom à gauche") << QByteArray("nom à gauche") << 1 << 0 << 0 << true;
    QTest::newRow("nom à droite") << QByteArray("nom à droite") << 0 << 1 << 0 << true;
    QTest::newRow("nom au-dessus") << QByteArray("nom au-dessus, marque non dessinée") << 0 << 0 << 1 << false;
    QTest::newRow("nom non dessiné") << QByteArray("nom non dessiné, marque épaisse") << 0 << 0 << 0 << true;
    QTest::newRow("non dessiné") << QByteArray("non dessiné") << 0 << 0 << 0 << false;
}

void Gp0ctlViewTest::namesAndMarks()
{
    QFETCH(QByteArray, words);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, above);
    QFETCH(bool, mark);
    GP0Ctl f{smallFigure("W point de coordonnées (0,0) dans le repère Roxy\r\n   Objet dessinable W, particularités: " +
                         words + "\r\n")};
    f.resize(400, 400);
    const QImage image = render(f);
    const QPoint p = f.view().toPixel({0, 0}).toPoint();
    // The boxes leave the point itself out: this one ends 7 pixels left of it, the next starts 6
    // pixels right of it, and the third ends 9 pixels above it. A mark is looked for separately,
    // in the 3 x 3 pixels around the point. Up to 5 stray pixels do not count as a name.
    QCOMPARE(inked(image, QRect(p.x() - 30, p.y() - 16, 24, 14)) > 5, bool(left));   // left, at mid-height and above
    QCOMPARE(inked(image, QRect(p.x() + 6, p.y() - 22, 24, 20)) > 5, bool(right));
    QCOMPARE(inked(image, QRect(p.x() - 6, p.y() - 26, 12, 18)) > 5, bool(above) || false);
    QCOMPARE(inked(image, QRect(p.x() - 1, p.y() - 1, 3, 3)) > 0, mark);
}

void Gp0ctlViewTest::dashedLineHasGaps()
{
    GP0Ctl f{smallFigure("A point de coordonnées (-4,0) dans le repère Roxy\r\n"
                         "   Objet dessinable A, particularités: marque non dessinée, nom non dessiné\r\n"
                         "B point de coordonnées (4,0) dans le repère Roxy\r\n"
                         "   Objet dessinable B, particularités: marque non dessinée, nom non dessiné\r\n"
                         "Segment [AB]\r\n")};
    f.resize(400, 400);
    // Counts the white pixels along the row of the segment, from one unit after A to one unit
    // before B. A single row is enough because the segment is horizontal. The picture is rendered
    // anew on each call, so the same probe serves before and after the style changes.
    auto gaps = [&] {
        const QImage image = render(f);
        const QPointF a = f.view().toPixel({-3, 0}), b = f.view().toPixel({3, 0});
        int white = 0;
        for (int x = int(a.x()); x <= int(b.x()); ++x)
            white += isWhite(image.pixelColor(x, int(std::round(a.y())))) ? 1 : 0;
        return white;
    };
    QCOMPARE(gaps(), 0);
    f.ExecuteCommand("Objet dessinable [AB], particularités: tireté");
    // A solid line gives 0, so the white pixels can come only from the dashes.
    QVERIFY(gaps() > 20);
}

void Gp0ctlViewTest::linesAreClippedToTheView()
{
    GP0Ctl f{smallFigure("A point de coordonnées (0,0) dans le repère Roxy\r\n"
                         "B point de coordonnées (1,1) dans le repère Roxy\r\n"
                         "d1 droite passant par A et B\r\n")};
    // Either definition gives a slanting line through the origin, rising or falling, which has to
    // leave a square view at both top and bottom.
    if (f.figure().find("d1") < 0) // the figure texts write lines as perpendiculars: use one
        f.ExecuteCommand("d1 droite perpendiculaire à (AB) passant par A");
    f.resize(400, 400);
    const QImage image = render(f);
    // the line reaches both edges of the view
    const int y0 = 0;
    bool topInked = false, bottomInked = false;
    for (int x = 0; x < image.width(); ++x) {
        // Reads one row inside the top edge, and below one row inside the bottom edge, so the
        // outermost rows have no say.
        topInked = topInked || !isWhite(image.pixelColor(x, f.visibleArea().top() + 1 + y0));
        bottomInked = bottomInked || !isWhite(image.pixelColor(x, image.height() - 2));
    }
    QVERIFY(topInked && bottomInked);
}

// Objects that reach far beyond the view are drawn where they cross it. Far points are hidden, so
// that only the lines, the circle or the surface can ink the probes.
void Gp0ctlViewTest::farObjectsAreCutToTheView_data()
{
    QTest::addColumn<QByteArray>("objects");
    QTest::addColumn<QList<QPointF>>("inked"); // units
    QTest::addColumn<QList<QPointF>>("blank");
    // Placed right after the line that defines F, since an appearance line refers to an object
    // already defined.
    const QByteArray hideF = "   Objet dessinable F, particularités: non dessiné\r\n";
    // The slope is 0.5 in 10000000, so at x = 4.5 the segment has risen by about 0.0000002 units
    // and is still on the row probed at y = 0.
    QTest::newRow("segment to a far point")
        << "A point de coordonnées (0,0) dans le repère Roxy\r\nF point de coordonnées (10000000,0.5) dans le repère Roxy\r\n" +
               hideF + "Segment [AF]\r\n"
        << QList<QPointF>{{2, 0}, {4.5, 0}} << QList<QPointF>{{-2, 0}};
    // F and G stand on the vertical x = 10000000; the perpendicular through F is the axis y = 0,
    // although neither point is near the view.
    QTest::newRow("line through far points")
        << "F point de coordonnées (10000000,0) dans le repère Roxy\r\nG point de coordonnées (10000000,1) dans le repère Roxy\r\n" +
               hideF + "   Objet dessinable G, particularités: non dessiné\r\nd1 droite perpendiculaire à (FG) passant par F\r\n"
        << QList<QPointF>{{-4.5, 0}, {0, 0}, {4.5, 0}} << QList<QPointF>{{0, 1}};
    // The top of the circle touches the origin. At x = 4.5 it has dropped by 4.5² / (2 · 1e9),
    // about 1e-8 units, so it looks like a straight line there.
    QTest::newRow("circle of radius 1e9 through the view")
        << "F point de coordonnées (0,-1000000000) dans le repère Roxy\r\n" + hideF +
               "c1 cercle de centre F et de rayon 1000000000 (unité Uoxy)\r\n"
        << QList<QPointF>{{-4.5, 0}, {0, 0}, {4.5, 0}} << QList<QPointF>{{0, 1}, {0, -1}};
    // Counterclockwise from E to B the arc passes over the top of the circle, through the origin.
    // The probes at -3 and 3 lie on the same circle but beyond the ends and must stay blank.
    QTest::newRow("arc of a circle of radius 1e9, ends in the view")
        << "F point de coordonnées (0,-1000000000) dans le repère Roxy\r\n" + hideF +
               "E point de coordonnées (2,0) dans le repère Roxy\r\nB point de coordonnées (-2,0) dans le repère Roxy\r\n"
               "   Objet dessinable E, particularités: non dessiné\r\n   Objet dessinable B, particularités: non dessiné\r\n"
               "a1 arc d'origine E et d'extrémité B sur un cercle de centre F\r\n"
        << QList<QPointF>{{-1.5, 0}, {0, 0}, {1.5, 0}} << QList<QPointF>{{-3, 0}, {3, 0}};
    // Circles so large that their part in the view is a straight line (and the angles of their points
    // cannot be told apart), through the origin: the vertical line x = 0.
    for (const char *far : {"100000000000000000", "1000000000000000000000000000000000000000000000000000000000000"})
        QTest::newRow(qPrintable(QStringLiteral("circle of centre (%1, 0) through the origin").arg(far)))
            << "F point de coordonnées (" + QByteArray(far) + ",0) dans le repère Roxy\r\n" + hideF +
                   "c1 cercle de centre F passant par o\r\n"
            << QList<QPointF>{{0, -4.5}, {0, 0}, {0, 3}} << QList<QPointF>{{1, 0}, {-1, 0}};
    // The sides AF and BF are almost vertical: at y = 4.5 they have moved inwards by only about
    // 0.0000002 units. So (-2.9, 4.5) is still filled, and 4 units to either side is outside.
    QTest::newRow("polygon with a far vertex, filled")
        << "A point de coordonnées (-3,-3) dans le repère Roxy\r\nB point de coordonnées (3,-3) dans le repère Roxy\r\n"
               "F point de coordonnées (0,100000000) dans le repère Roxy\r\n" + hideF +
               "p1 polygone ABF\r\n   Objet dessinable p1, particularités: ciel, rempli avec la couleur du bord\r\n"
        << QList<QPointF>{{0, 0}, {0, 4.5}, {-2.9, 4.5}} << QList<QPointF>{{-4, 0}, {4, 0}};
}

void Gp0ctlViewTest::farObjectsAreCutToTheView()
{
    QFETCH(QByteArray, objects);
    QFETCH(QList<QPointF>, inked);
    QFETCH(QList<QPointF>, blank);
    // The fetched list named inked hides the helper of the same name in this function, which is
    // why the lambda below calls ::inked.
    const QList<QPointF> inkedProbes = inked, blankProbes = blank;
    GP0Ctl f{smallFigure(objects)};
    QCOMPARE(int(f.figure().diagnostics().size()), 0);
    f.resize(400, 400);
    const QImage image = render(f);
    const double scale = f.view().scale;
    // In 400 pixels a view that took in a point at 10000000 would have a scale near 0.00004.
    QVERIFY2(scale > 30, qPrintable(QString::number(scale))); // the far points do not shrink the view
    auto inkAround = [&](QPointF world) {
        // The probe is a box of 5 x 5 pixels around the point, so a line up to two pixels off
        // still counts. At a scale above 30 this is less than 0.07 units, far below the distance
        // between inked and blank probes.
        const QPoint at = f.view().toPixel({world.x(), world.y()}).toPoint();
        return ::inked(image, QRect(at - QPoint(2, 2), QSize(5, 5)));
    };
    for (const QPointF &p : inkedProbes)
        QVERIFY2(inkAround(p) > 0, qPrintable(QStringLiteral("(%1, %2) blank").arg(p.x()).arg(p.y())));
    for (const QPointF &p : blankProbes)
        QVERIFY2(inkAround(p) == 0, qPrintable(QStringLiteral("(%1, %2) inked").arg(p.x()).arg(p.y())));
}

// The part in a 10-unit view of circles of any finite size, as straight pieces in counterclockwise order.
void Gp0ctlViewTest::chordsOfHugeCircles_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<QList<QLineF>>("pieces");
    const double pi = 3.141592653589793, all = 2 * pi;
    // 1e154 squared is 1e308 and still fits in a double; 1e300 squared is infinite. The rows hold
    // only if the chords are found without relying on the square of the radius. Counterclockwise,
    // a circle is going down at its leftmost point and left at its topmost, which sets the
    // direction of the expected pieces.
    for (double r : {1e17, 1e100, 1e154, 1e300, 1.7e308}) {
        QTest::newRow(qPrintable(QStringLiteral("centre (%1, 0) through the origin").arg(r)))
            << QPointF(r, 0) << r << 0.0 << all << QList<QLineF>{{0, 5, 0, -5}};
        QTest::newRow(qPrintable(QStringLiteral("centre (0, -%1) through the origin").arg(r)))
            << QPointF(0, -r) << r << 0.0 << all << QList<QLineF>{{5, 0, -5, 0}};
    }
    QTest::newRow("centre (-1e200, 3), through (0, 3)") << QPointF(-1e200, 3) << 1e200 << 0.0 << all
                                                       << QList<QLineF>{{0, -5, 0, 5}};
    // Near 1e100 neighbouring doubles are about 2e84 apart, so the smallest possible change of the
    // radius carries the circle far past the view.
    QTest::newRow("one step short of the origin: far out of view")
        << QPointF(1e100, 0) << std::nextafter(1e100, 0.0) << 0.0 << all << QList<QLineF>{};
    // At a radius of 1e9 an angle of 1e-9 is one unit of length. The arc starts 2e-9 before the
    // top, at x = 2, and its sweep of 4e-9 ends at x = -2.
    QTest::newRow("radius 1e9, an arc ending at x = 2 and x = -2")
        << QPointF(0, -1e9) << 1e9 << pi / 2 - 2e-9 << 4e-9 << QList<QLineF>{{2, 0, -2, 0}};
    // The arc starts at x = -1, goes all the way round and ends at x = 2, leaving the gap from 2
    // to -1. The pieces are expected in the order met across the view, from x = 5 to x = -5, and
    // not from the start of the arc.
    QTest::newRow("radius 1e9, an arc with its gap in the view")
        << QPointF(0, -1e9) << 1e9 << pi / 2 + 1e-9 << all - 3e-9 << QList<QLineF>{{5, 0, 2, 0}, {-1, 0, -5, 0}};
    // The arc covers one radian from the bottom of the circle, while the view is at its top.
    QTest::newRow("radius 1e100, an arc away from the view")
        << QPointF(0, -1e100) << 1e100 << -pi / 2 << 1.0 << QList<QLineF>{};
}

void Gp0ctlViewTest::chordsOfHugeCircles()
{
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(double, from);
    QFETCH(double, sweep);
    QFETCH(QList<QLineF>, pieces);
    const WorldRect view{-5, -5, 5, 5};
    const auto found = visibleChords({centre.x(), centre.y()}, radius, view, from, sweep);
    // The counts are compared first, because the loop indexes found by the expected pieces.
    QCOMPARE(int(found.size()), int(pieces.size()));
    auto near = [](pytha::figure::Point a, QPointF b) { return std::hypot(a.x - b.x(), a.y - b.y()) < 1e-6; };
    for (int i = 0; i < pieces.size(); ++i) {
        QVERIFY2(near(found[i].first, pieces[i].p1()), qPrintable(QStringLiteral("%1: from (%2, %3)").arg(i).arg(found[i].first.x).arg(found[i].first.y)));
        QVERIFY2(near(found[i].second, pieces[i].p2()), qPrintable(QStringLiteral("%1: to (%2, %3)").arg(i).arg(found[i].second.x).arg(found[i].second.y)));
    }
}

// "Recentrer la figure" fits the figure's own points; a point far away (a construction gone far,
// a coordinate near the largest double) is left out instead of shrinking everything to a dot.
void Gp0ctlViewTest::recentreLeavesFarPointsOut_data()
{
    QTest::addColumn<QByteArray>("far");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("at 60 units: fitted") << QByteArray("60") << true;
    QTest::newRow("at 5e5 units: left out") << QByteArray("500000") << false;
    QTest::newRow("at 1e7 units: left out") << QByteArray("10000000") << false;
    // Written out as a 1 followed by 300 zeros. It is still a finite double, but arithmetic that
    // squares it overflows.
    QTest::newRow("at 1e300 units: left out") << "1" + QByteArray(300, '0') << false;
}

void Gp0ctlViewTest::recentreLeavesFarPointsOut()
{
    QFETCH(QByteArray, far);
    QFETCH(bool, fitted);
    const QByteArray points = "A point de coordonnées (0,0) dans le repère Roxy\r\nB point de coordonnées (3,1) dans le repère Roxy\r\n";
    // The same two near points without the far one. Its view is the reference: a point left out
    // must change neither scale nor offset.
    GP0Ctl plain{smallFigure(points)};
    GP0Ctl f{smallFigure(points + "F point de coordonnées (" + far + ",0.5) dans le repère Roxy\r\nSegment [AF]\r\n")};
    QCOMPARE(int(f.figure().diagnostics().size()), 0);
    for (GP0Ctl *w : {&plain, &f}) {
        w->resize(400, 400);
        w->show();
        w->recentre();
    }
    const ViewTransform &view = f.view();
    // Checked before the positions, since a scale or offset that had overflowed would make the
    // pixel comparisons below meaningless.
    QVERIFY(std::isfinite(view.scale) && std::isfinite(view.offsetX) && std::isfinite(view.offsetY));
    const QRectF visible(f.visibleArea());
    QVERIFY(visible.contains(view.toPixel({0, 0})) && visible.contains(view.toPixel({3, 1})));
    // Both directions matter: the point at 60 units has to be in view, so leaving out whatever
    // lies outside the frame would fail too.
    QCOMPARE(visible.contains(view.toPixel({far.toDouble(), 0.5})), fitted);
    if (!fitted) {
        QCOMPARE(view.scale, plain.view().scale);
        QCOMPARE(view.offsetX, plain.view().offsetX);
        // and the segment to the far point still crosses the view
        const QImage image = render(f);
        const QPoint right = view.toPixel({4.5, 0}).toPoint();
        QVERIFY(inked(image, QRect(right - QPoint(2, 2), QSize(5, 5))) > 0);
    }
}

// A frame line far from the origin, where one grid step is below a double's own step there: the
// grid is drawn and the painting ends.
void Gp0ctlViewTest::gridFarFromTheOrigin()
{
    // Near 1e17 neighbouring doubles are 16 apart. Adding a grid step of 1 gives the same number
    // back, so a loop that advances by adding the step would not end. The right edge itself is
    // read as 1e17 + 96.
    GP0Ctl f{QByteArray("Figure GP0\r\nNuméro de version: 2\r\n\r\n"
                        "Position de Roxy: Xmin: 100000000000000000, Xmax: 100000000000000100, Ymax: 5\r\n"
                        "Objet dessinable Roxy, particularités: avec quadrillage, non dessiné\r\n\r\n"
                        "Commentaire\r\n\r\nFin de la figure")};
    QCOMPARE(int(f.figure().diagnostics().size()), 0);
    // The frame line has both "avec quadrillage" and "non dessiné": hiding the axes must not
    // switch the grid off.
    QVERIFY(f.figure().frame().grid);
    f.resize(400, 400);
    const QImage image = render(f);
    // More than 400 pixels is more than a single line across the 400 pixel wide view.
    QVERIFY(inked(image, f.visibleArea()) > 400);
}

void Gp0ctlViewTest::executeCommandRepaintsAtOnce()
{
    auto f = makeFigure("pyth1-4");
    f->show();
    // Lets the first paint happen before the counter is installed, so it is not counted.
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    int paints = 0;
    // Counts the paint events that reach the control. Returning false passes each event on, so the
    // control still paints itself.
    struct Counter : QObject {
        int *n;
        explicit Counter(int *count) : n(count) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++*n;
            return false;
        }
    } counter(&paints);
    f->installEventFilter(&counter);
    const QStringList colours{"rouge", "vert", "bleu", "noir", "rose"};
    // The command has no space after "dessinable" and one too many at its end; it has to be
    // accepted in this form.
    for (const QString &c : colours)
        f->ExecuteCommand("Objet dessinable[BC], particularités: " + c + " ");
    // update() would only post a paint and merge several requests into one, leaving the count at 0
    // here. Five commands giving five paints needs a repaint inside each call.
    QCOMPARE(paints, colours.size()); // one frame per line, without returning to the event loop
    f->removeEventFilter(&counter);
}

void Gp0ctlViewTest::setFreeRealRepaintsAtOnce()
{
    auto f = makeFigure("pyth3");
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QVERIFY(f->figure().find("k1") >= 0);
    int paints = 0;
    struct Counter : QObject {
        int *n;
        explicit Counter(int *count) : n(count) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++*n;
            return false;
        }
    } counter(&paints);
    f->installEventFilter(&counter);
    QList<int> events;
    connect(f.get(), &FigureControl::EventMobileBougeGP, this, [&](int code) { events << code; });
    const Point before = pointOf(*f, "T10");
    for (int k = 1; k <= 4; ++k)
        f->SetFreeReal(0.25 * k, "k1");
    // The four values 0.25, 0.5, 0.75 and 1 each bring one paint within the call, as for commands.
    QCOMPARE(paints, 4);
    QVERIFY(events.isEmpty()); // not a pupil's move
    const Point after = pointOf(*f, "T10");
    // T10 is built on k1, so its change of place shows that the dependent objects were recomputed
    // and not merely repainted.
    QVERIFY(before.x != after.x || before.y != after.y);
    f->removeEventFilter(&counter);
}

void Gp0ctlViewTest::objectValueNeverNaN()
{
    GP0Ctl f{smallFigure("A point libre\r\n   Objet libre A, paramètres: -3, 0\r\n"
                         "B point de coordonnées (3,0) dans le repère Roxy\r\n"
                         "c1 cercle de centre A et de rayon 1 (unité Uoxy)\r\n"
                         "c2 cercle de centre B et de rayon 1 (unité Uoxy)\r\n"
                         "C point d'intersection 1 des cercles c1 et c2\r\n"
                         "l longueur du segment [AC] (unité de longueur Uoxy)\r\n"
                         "e longueur du segment [AB] (unité de longueur Uoxy)\r\n")};
    // From (-3, 0) to (3, 0) is 6 units. The two circles have radius 1 and so span only 2 of them,
    // which keeps C without a position.
    QCOMPARE(f.ObjectValue("e"), 6.0);
    QCOMPARE(f.ObjectValue("l"), 0.0);    // circles that do not meet: no C, no length, but no NaN
    QCOMPARE(f.ObjectValue("nothing"), 0.0);
    QCOMPARE(f.ObjectValue("A"), 0.0);    // a point has no number
    // Existence asks whether the object is defined, not whether it can be constructed: C passes
    // although its circles do not meet.
    QCOMPARE(f.RunTest("Teste existence d'un objet C de genre point"), 0);
    // A comparison with a length that has no value gives its own code, different from the 51 that
    // a test found false gives in runTestCodes.
    QCOMPARE(f.RunTest("Teste égalité de l et 1"), 52);
    f.DefineObject("b10 longueur du segment [AB] (unité de longueur Uoxy)");
    QCOMPARE(f.ObjectValue("b10"), 6.0);
    // Defining a name a second time has to be accepted and leave a usable value.
    f.DefineObject("b10 longueur du segment [BA] (unité de longueur Uoxy)");
    QCOMPARE(f.ObjectValue("b10"), 6.0);
}

void Gp0ctlViewTest::runTestCodes()
{
    auto f = makeFigure("ex11");
    QCOMPARE(f->RunTest("Teste existence d'un objet A"), 0);
    QCOMPARE(f->RunTest("Teste existence d'un objet A de genre point"), 0);
    // 51 is the answer for an object that is not there, and on the next line for a relation that
    // does not hold.
    QCOMPARE(f->RunTest("Teste existence d'un objet S"), 51);
    QCOMPARE(f->RunTest("Teste orthogonalité des droites (AB) et (AC)"), 51);
    f->ExecuteCommand("Segment [AB]");
    // The command has just created the segment, so the name is found, but the object is of another
    // kind than the one asked for; that gives 56 rather than 51.
    QCOMPARE(f->RunTest("Teste existence d'un objet [AB] de genre point"), 56);
}

void Gp0ctlViewTest::messageBoxOverTheFigure()
{
    QWidget window;
    window.resize(800, 570); // the offscreen screen is 800 x 600
    auto *f = new GP0Ctl(courseFigureText("ex11"), &window);
    f->setGeometry(400, 0, 400, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // the seam: the test sees the message and nothing blocks
    QStringList seen;
    // The hook is static, shared by all controls, and captures local variables by reference. It
    // must be cleared before this function ends, and before the second message, which would
    // otherwise go to the hook instead of opening a box.
    FigureControl::setMessageHook([&](FigureControl *figure, const QString &spec, const QString &title, const QString &text) {
        QCOMPARE(figure, static_cast<FigureControl *>(f));
        seen << spec << title << text;
    });
    f->FigureMessage("OK,en haut,à droite", "TEST", "Très bien");
    QCOMPARE(seen, (QStringList{"OK,en haut,à droite", "TEST", "Très bien"}));
    FigureControl::setMessageHook(nullptr);
    // the real box: modal, its title and text, at the top right of the figure; OK closes it
    QRect boxGeometry;
    QString title, text;
    // Has to be arranged before FigureMessage is called, because the modal box holds that call
    // until it is closed. The click on the button closes it. Title, text and place are copied out
    // here, so the checks below do not touch the box after it has closed.
    whenDialogOpens([&](QDialog *d) {
        auto *box = qobject_cast<FigureMessageBox *>(d);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        boxGeometry = box->frameGeometry();
        QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
    });
    f->FigureMessage("OK,en haut,à droite", "TEST", "Compléter ou corriger");
    QCOMPARE(title, QString("TEST"));
    QCOMPARE(text, QString("Compléter ou corriger"));
    // frameGeometry() of the box is in screen coordinates and includes the window border, so the
    // figure's area is converted to screen coordinates as well.
    const QRect figureArea(f->mapToGlobal(QPoint(0, 0)), f->size());
    // The right edge of the box must be inside the figure and less than 40 pixels from its edge.
    // With the window at the screen's origin the figure ends at column 799, so 760 to 799 passes.
    QVERIFY2(boxGeometry.right() <= figureArea.right() && boxGeometry.right() > figureArea.right() - 40,
             qPrintable(QString("%1 %2").arg(boxGeometry.right()).arg(figureArea.right())));
    QVERIFY(boxGeometry.left() >= figureArea.left());
    QVERIFY(boxGeometry.top() < figureArea.top() + 60);
}

// Creates the QApplication that widgets need and runs the slots. The .moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(Gp0ctlViewTest)
#include "gp0ctl_view_test.moc"
