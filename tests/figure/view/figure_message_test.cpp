// SPDX-License-Identifier: GPL-3.0-or-later
// The message box of the figure components: placement words, the test seam, and the real modal
// box that returns once its "OK" button is pressed.
#include "figure_control.h"
#include "figure_message_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// A figure with nothing to draw: enough to carry the box.
class EmptyFigure : public FigureControl {
public:
    // Left empty: the override only has to exist so that EmptyFigure can be created, and command
    // lines given to it have no effect.
    void ExecuteCommand(const QString &) override {}
};
} // namespace

// QtTest runs the private slots in the order declared here. A slot whose name ends in `_data` is
// no test of its own: it fills the table of rows for the test of the same name, which then runs
// once per row.
class FigureMessageTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void positions();
    void boxFitsItsText_data();
    void boxFitsItsText();
    void sizesFollowTheFont();
    void hookSeesEveryMessage();
    void realBoxIsModalAndClosesOnOk();
    void defaultsNeverGiveNaN();
};

void FigureMessageTest::placement_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<int>("expected");
    using P = FigureMessageBox::Placement;
    QTest::newRow("top") << QStringLiteral("OK,en haut") << int(P::Top);
    QTest::newRow("top right") << QStringLiteral("OK,en haut,à droite") << int(P::TopRight);
    // An empty spec is accepted too and falls back to the top placement.
    QTest::newRow("empty") << QString() << int(P::Top);
}

void FigureMessageTest::placement()
{
    QFETCH(QString, spec);
    QFETCH(int, expected);
    QCOMPARE(int(FigureMessageBox::placementOf(spec)), expected);
}

void FigureMessageTest::positions()
{
    // The origin is away from (0, 0) on both axes, so a position computed from the figure's size
    // alone, without its offset, fails the test.
    const QRect figure(960, 30, 960, 1050);
    const QSize box(300, 120);
    const QPoint top = FigureMessageBox::positionFor(FigureMessageBox::Placement::Top, figure, box);
    // Centred across the figure: 960 + 660 / 2 = 1290.
    QCOMPARE(top.x(), 960 + (960 - 300) / 2);
    QVERIFY(top.y() > 30 && top.y() < 60);
    const QPoint right =
        FigureMessageBox::positionFor(FigureMessageBox::Placement::TopRight, figure, box);
    // QRect::right() is left + width - 1, here 1919, hence the same - 1 on the box's side. With
    // the margin of 12, the last column of the box is 1907 and its x is 1608.
    QCOMPARE(right.x() + box.width() - 1, figure.right() - 12);
    QCOMPARE(right.y(), top.y());
}

namespace {
// A window of `width` x 600 with a figure over its right half, shown.
struct FigureWindow {
    QWidget window;
    // Created without a parent; the constructor hands it to `window`, which then deletes it, so it
    // must not be deleted here.
    EmptyFigure *figure = new EmptyFigure;
    explicit FigureWindow(int width)
    {
        // The figure is parented before the window is shown, because a child added to a window
        // already visible stays hidden until it is shown itself.
        window.resize(width, 600);
        figure->setParent(&window);
        figure->setGeometry(width / 2, 0, width / 2, 600);
        window.show();
    }
};
} // namespace

// The box is as wide as its text on one row, within the figure; a text too long for the figure
// breaks into rows that all start at the same margin, the opening blank not shown.
void FigureMessageTest::boxFitsItsText_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("oneRow");
    QTest::newRow("exercise at 800 x 600") << 800 << " Le triangle ABC n'est pas rectangle en A" << true;
    QTest::newRow("short") << 800 << " Très bien" << true;
    QTest::newRow("longest message") << 800 << "Ecrire la racine carrée arrondie au centième" << true;
    // Same text as the first row, but the figure is now 200 wide instead of 400, which leaves 176
    // for the box between its margins.
    QTest::newRow("narrow figure") << 400 << " Le triangle ABC n'est pas rectangle en A" << false;
}

void FigureMessageTest::boxFitsItsText()
{
    QFETCH(int, windowWidth);
    QFETCH(QString, text);
    QFETCH(bool, oneRow);
    FigureWindow w(windowWidth);
    FigureMessageBox box(w.figure, QStringLiteral("OK,en haut,à droite"), QStringLiteral("TEST"), text);
    // The box is never shown here, so its layout has to be run by hand before the label's size
    // means anything.
    box.adjustSize();
    QCOMPARE(box.text(), text);
    QCOMPARE(box.shownText(), text.trimmed());
    const QLabel *label = box.label();
    const QFontMetrics metrics(label->font());
    // n rows take n line spacings less the last leading, so the leading is added back before
    // dividing. With a spacing of 17 and a leading of 2, two rows are 32 high and (32 + 2) / 17 =
    // 2.
    const int rows = (label->height() + metrics.leading()) / metrics.lineSpacing();
    QCOMPARE(rows == 1, oneRow);
    if (oneRow)
        QVERIFY(metrics.horizontalAdvance(box.shownText()) <= label->width());
    else
        QVERIFY(label->wordWrap());
    // Every row of the text shows in the label.
    const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, box.shownText());
    // The rectangle measured in is 10000 high so that only the label's width limits the text, and
    // the height found is what the rows really need.
    QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(needed.width()).arg(needed.height())
                            .arg(label->width()).arg(label->height())));
    // The box stays inside the figure, margins included.
    QVERIFY2(box.width() + 2 * 12 <= w.figure->width(),
             qPrintable(QStringLiteral("%1 in %2").arg(box.width()).arg(w.figure->width())));
}

// Every size of the box follows its font: twice the font, about twice the box.
void FigureMessageTest::sizesFollowTheFont()
{
    // The figure is 800 wide, to leave the doubled box room to grow: a width held back by the
    // figure would spoil the ratio.
    FigureWindow w(1600);
    const QString text = QStringLiteral(" Compléter ou corriger");
    const QFont normal = QApplication::font();
    FigureMessageBox small(w.figure, QStringLiteral("OK,en haut"), QStringLiteral("TEST"), text);
    small.adjustSize();
    QFont doubled = normal;
    doubled.setPointSizeF(normal.pointSizeF() * 2);
    QApplication::setFont(doubled);
    FigureMessageBox large(w.figure, QStringLiteral("OK,en haut"), QStringLiteral("TEST"), text);
    large.adjustSize();
    // Put back before the checks, since a failing QVERIFY2 returns at once and would leave the
    // doubled font to the tests that follow.
    QApplication::setFont(normal);
    const double across = double(large.width()) / small.width();
    const double down = double(large.height()) / small.height();
    // A range rather than exactly 2, as font metrics are rounded to whole pixels.
    QVERIFY2(across > 1.8 && across < 2.2, qPrintable(QString::number(across)));
    QVERIFY2(down > 1.8 && down < 2.2, qPrintable(QString::number(down)));
}

void FigureMessageTest::hookSeesEveryMessage()
{
    EmptyFigure figure;
    QStringList seen;
    // With a hook set, FigureMessage has to return without opening the box: nothing in this test
    // presses "OK".
    FigureControl::setMessageHook([&](FigureControl *f, const QString &spec, const QString &title,
                                      const QString &text) {
        QCOMPARE(f, &figure);
        seen << spec + QLatin1Char('|') + title + QLatin1Char('|') + text;
    });
    figure.FigureMessage(QStringLiteral("OK,en haut"), QStringLiteral("TEST"),
                         QStringLiteral(" Très bien"));
    figure.FigureMessage(QStringLiteral("OK,en haut,à droite"), QStringLiteral("TEST"),
                         QStringLiteral("Compléter ou corriger"));
    // The hook is shared by all figures and holds references to this test's locals, so it must be
    // removed before they go; the next test also needs the real box.
    FigureControl::setMessageHook(nullptr);
    QCOMPARE(seen, QStringList({QStringLiteral("OK,en haut|TEST| Très bien"),
                                QStringLiteral("OK,en haut,à droite|TEST|Compléter ou corriger")}));
}

void FigureMessageTest::realBoxIsModalAndClosesOnOk()
{
    QWidget window;
    window.resize(800, 600);
    auto *figure = new EmptyFigure;
    figure->setParent(&window);
    figure->setGeometry(400, 0, 400, 600);
    window.show();

    QString shownText, shownTitle;
    bool wasModal = false;
    // Armed before the call to FigureMessage, which does not return while the box is open; the
    // timer fires inside the box's own event loop.
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<FigureMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // What the checks need is copied out now, while the box is known to exist, and compared
        // after the call has returned.
        wasModal = box->isModal();
        shownText = box->text();
        shownTitle = box->windowTitle();
        auto *ok = box->findChild<QPushButton *>();
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    figure->FigureMessage(QStringLiteral("OK,en haut,à droite"), QStringLiteral("TEST"),
                          QStringLiteral(" Le triangle ABC n'est pas rectangle en A"));
    // Still false if the timer's function never reached the box, so this also proves that the box
    // was found.
    QVERIFY(wasModal);
    QCOMPARE(shownTitle, QStringLiteral("TEST"));
    QCOMPARE(shownText, QStringLiteral(" Le triangle ABC n'est pas rectangle en A"));
    QVERIFY(!QApplication::activeModalWidget());
}

void FigureMessageTest::defaultsNeverGiveNaN()
{
    EmptyFigure figure;
    // A NaN would not compare equal to 0.0, so this checks that a name unknown to the figure gives
    // a plain zero.
    QCOMPARE(figure.ObjectValue(QStringLiteral("b10")), 0.0);
    QCOMPARE(figure.RunTest(QStringLiteral("Teste existence d'un objet S")), 51);
    QCOMPARE(figure.MovedObjectName(), QString());
}

QTEST_MAIN(FigureMessageTest)
#include "figure_message_test.moc"
