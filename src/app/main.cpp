#include <QApplication>
#include <QStyleFactory>

#include "app/trainer.h"
#include "view/qt_platform.h"
#include "view/view.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    // No display name: Qt would append it to every window's caption.
    QApplication::setApplicationName("vfp-trainer");
    // Palette colours paint the buttons only in a palette-driven style.
    if (QStyle* style = QStyleFactory::create("Fusion")) QApplication::setStyle(style);
    // The model decides when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    view::QtPlatform platform;
    Trainer trainer(platform);
    view::View view(trainer);
    platform.setView(&view);
    trainer.start();
    view.sync();
    if (trainer.ended()) return 0;
    return QApplication::exec();
}
