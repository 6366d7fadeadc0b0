// A bare Qt window program: shows one line of Chinese in the trainer's 宋体 face
// and quits when it is first painted. The baseline of the start-up benchmark.
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {
class Window : public QLabel {
protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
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
    QFont font;
    font.setFamilies({"宋体", "SimSun", "NSimSun", "AR PL UMing CN", "Noto Serif CJK SC"});
    font.setPixelSize(16);
    w.setFont(font);
    w.setText("二级Visual FoxPro数据库程序设计");
    w.resize(640, 440);
    w.show();
    return app.exec();
}
