// The trainer as the program starts it, quitting when its start window is first painted.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/trainer.h"
#include "view/program.h"
#include "view/qt_platform.h"
#include "view/view.h"

namespace {
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    view::prepareApplication();
    view::QtPlatform platform;
    Trainer trainer(platform);
    view::View view(trainer);
    platform.setView(&view);
    trainer.start();
    view.sync();
    FirstPaint filter;
    if (QWidget* w = view.window("Form1")) w->installEventFilter(&filter);
    return app.exec();
}
