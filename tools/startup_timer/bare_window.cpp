// bare_window: the yardstick of the course's start. A Qt Widgets window with one button, at the
// size Qt gives it, and nothing else: what any Qt program pays to show a window. startup_timer
// --against starts it side by side with the course.
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("REFERENCE"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("Bouton")), 0, Qt::AlignCenter);
    window.show();
    return app.exec();
}
