// bare_window: the yardstick of startup_timer, a bare Qt Widgets program with one window as large
// as the screen, titled "SOMMAIRE" so that the timer waits for it as for the course's table of
// contents, holding one button and painted with a colour gradient (the timer knows a window is
// painted when it shows eight colours or more). The course's start-up is compared with it, side by
// side on the same X server:
//   startup_timer build/release/tools/startup_timer/bare_window 20
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(0.5, Qt::green);
        gradient.setColorAt(1, Qt::blue);
        painter.fillRect(rect(), gradient);
    }
};
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("SOMMAIRE"));
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    button->move(8, 8);
    window.showMaximized();
    return app.exec();
}
