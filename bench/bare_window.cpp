// A bare Qt window program: shows one window and quits when it is first painted.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (!painted_) QTimer::singleShot(0, qApp, &QApplication::quit);
        painted_ = true;
    }

private:
    bool painted_ = false;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window w;
    w.resize(640, 440);
    w.show();
    return app.exec();
}
