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
    void ExecuteCommand(const QString &) override {}
};
} // namespace

class FigureMessageTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void positions();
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
    const QRect figure(960, 30, 960, 1050);
    const QSize box(300, 120);
    const QPoint top = FigureMessageBox::positionFor(FigureMessageBox::Placement::Top, figure, box);
    QCOMPARE(top.x(), 960 + (960 - 300) / 2);
    QVERIFY(top.y() > 30 && top.y() < 60);
    const QPoint right =
        FigureMessageBox::positionFor(FigureMessageBox::Placement::TopRight, figure, box);
    QCOMPARE(right.x() + box.width() - 1, figure.right() - 12);
    QCOMPARE(right.y(), top.y());
}

void FigureMessageTest::hookSeesEveryMessage()
{
    EmptyFigure figure;
    QStringList seen;
    FigureControl::setMessageHook([&](FigureControl *f, const QString &spec, const QString &title,
                                      const QString &text) {
        QCOMPARE(f, &figure);
        seen << spec + QLatin1Char('|') + title + QLatin1Char('|') + text;
    });
    figure.FigureMessage(QStringLiteral("OK,en haut"), QStringLiteral("TEST"),
                         QStringLiteral(" Très bien"));
    figure.FigureMessage(QStringLiteral("OK,en haut,à droite"), QStringLiteral("TEST"),
                         QStringLiteral("Compléter ou corriger"));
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
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<FigureMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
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
    QVERIFY(wasModal);
    QCOMPARE(shownTitle, QStringLiteral("TEST"));
    QCOMPARE(shownText, QStringLiteral(" Le triangle ABC n'est pas rectangle en A"));
    QVERIFY(!QApplication::activeModalWidget());
}

void FigureMessageTest::defaultsNeverGiveNaN()
{
    EmptyFigure figure;
    QCOMPARE(figure.ObjectValue(QStringLiteral("b10")), 0.0);
    QCOMPARE(figure.RunTest(QStringLiteral("Teste existence d'un objet S")), 51);
    QCOMPARE(figure.MovedObjectName(), QString());
}

QTEST_MAIN(FigureMessageTest)
#include "figure_message_test.moc"
