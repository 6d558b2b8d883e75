// SPDX-License-Identifier: GPL-3.0-or-later
// sommaire_picture <file.jpg>
// Draws the table of contents' picture and writes it as an 800 x 600 JPEG.

#include <QGuiApplication>
#include <QImageWriter>
#include <QStringList>

#include <cstdio>

#include "scene.h"

int main(int argc, char* argv[])
{
    // The picture needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2 || args[1].isEmpty()) {
        std::fprintf(stderr, "usage: sommaire_picture <file.jpg>\n");
        return 2;
    }

    const QImage picture = sommaire::paintPicture();
    QImageWriter writer(args[1], "jpeg");
    writer.setQuality(90);
    writer.setOptimizedWrite(true);
    if (!writer.write(picture)) {
        std::fprintf(stderr, "sommaire_picture: cannot write %s: %s\n",
                     qPrintable(args[1]), qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
