#include <QApplication>

#include "app/trainer.h"
#include "view/program.h"
#include "view/qt_platform.h"
#include "view/view.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    view::prepareApplication();
    view::QtPlatform platform;
    Trainer trainer(platform);
    view::View view(trainer);
    platform.setView(&view);
    trainer.start();
    view.sync();
    if (trainer.ended()) return 0;
    return QApplication::exec();
}
