#include "app/program.h"

#include <QApplication>
#include <QStyleFactory>

Program::Program() {
    // No display name: Qt would append it to every window's caption.
    QApplication::setApplicationName("vfp-trainer");
    // Palette colours paint the buttons only in a palette-driven style.
    if (QStyle* style = QStyleFactory::create("Fusion")) QApplication::setStyle(style);
    // The model decides when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    platform.setView(&view);
    trainer.start();
    view.sync();
}
