// SPDX-License-Identifier: GPL-3.0-or-later
// bare_window: the yardstick of the course's start. A Qt Widgets window with one button, at the
// size Qt gives it (or, with --full-screen, as large as the screen and maximised like the table
// of contents), and nothing else: what any Qt program pays to show a window. startup_timer
// --against starts it side by side with the course.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("REFERENCE"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("Bouton")), 0, Qt::AlignCenter);
    if (app.arguments().contains(QStringLiteral("--full-screen"))) {
        window.resize(window.screen()->size());
        window.showMaximized();
    } else {
        window.show();
    }
    return app.exec();
}
