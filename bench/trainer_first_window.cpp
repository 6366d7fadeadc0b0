// The trainer as the program starts it, quitting when its start window is first painted.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/program.h"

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
    Program program;
    FirstPaint filter;
    if (QWidget* w = program.view.window("Form1")) w->installEventFilter(&filter);
    return app.exec();
}
