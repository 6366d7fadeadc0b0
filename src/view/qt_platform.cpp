#include "view/qt_platform.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QUrl>
#include <QWindow>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/form.h"
#include "view/settings_files.h"
#include "view/view.h"
#include "view/widgets.h"

namespace view {

namespace {

QString buttonCaption(int answer) {
    switch (answer) {
        case ui::mb::OK: return "确定";
        case ui::mb::Cancel: return "取消";
        case ui::mb::Abort: return "中止";
        case ui::mb::Retry: return "重试";
        case ui::mb::Ignore: return "忽略";
        case ui::mb::Yes: return "是";
        case ui::mb::No: return "否";
    }
    return {};
}

QMessageBox::Icon iconFor(int icon) {
    switch (icon) {
        case ui::mb::Critical: return QMessageBox::Critical;
        case ui::mb::Question: return QMessageBox::Question;
        case ui::mb::Exclamation: return QMessageBox::Warning;
        case ui::mb::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

class DesktopBrowser : public ui::BrowserObject {
public:
    explicit DesktopBrowser(const ui::FileSystem& fs) : fs_(fs) {}
    // The desktop browser is visible by nature.
    void setVisible(bool) override {}
    void navigate(const std::string& url) override {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(QtPlatform::urlFor(url, fs_))));
    }

private:
    const ui::FileSystem& fs_;
};

// A prompt that would make its box taller than the screen keeps its beginning and its
// end, the program's own words, and loses the middle, where typed text sits, to "…".
QString middleCut(const QString& prompt, int keep) {
    if (prompt.size() <= keep) return prompt;
    int head = (keep + 1) / 2, tail = keep / 2;
    if (head > 0 && prompt[head - 1].isHighSurrogate()) --head;  // never half a character
    if (tail > 0 && prompt[prompt.size() - tail].isLowSurrogate()) --tail;
    return prompt.left(head) + QChar(0x2026) + prompt.right(tail);
}

// Keeps a shown box within the screen, title bar included. The window manager frames the
// box only once it is up, so it is fitted at once and again when it is first drawn.
class ScreenFit : public QObject {
public:
    ScreenFit(QMessageBox& box, const QString& prompt, const QRect& screen)
        : box_(box), prompt_(prompt), screen_(screen), keep_(int(prompt.size())) {
        fit();
        if (QWindow* w = box_.windowHandle()) w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            fit();
        }
        return false;
    }

private:
    // Cuts the prompt until box and frame fit the screen's height, then moves the frame onto it.
    void fit() {
        constexpr int kTitleBar = 40;  // allowed for while the frame is not known
        const int frame = box_.frameGeometry().height() > box_.height() ? box_.frameGeometry().height() - box_.height()
                                                                        : kTitleBar;
        while (keep_ > 16 && box_.height() + frame > screen_.height()) {
            keep_ = keep_ * 3 / 4;
            box_.setText(breakable(middleCut(prompt_, keep_)));
        }
        const QRect f = box_.frameGeometry();  // move() places the frame
        const QPoint at(std::clamp(f.x(), screen_.left(), std::max(screen_.left(), screen_.right() + 1 - f.width())),
                        std::clamp(f.y(), screen_.top(), std::max(screen_.top(), screen_.bottom() + 1 - f.height())));
        if (at != f.topLeft()) box_.move(at);
    }

    QMessageBox& box_;
    const QString prompt_;
    const QRect screen_;
    int keep_;
};

// The window manager draws the title with its buttons beside it: the box is wide enough for both.
void fitTitle(QMessageBox& box) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(box.windowTitle()) + 4 * fm.height() + 64;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid) grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                            grid->columnCount());
}

}  // namespace

// Not QDir::homePath(): without HOME it answers "/", and the candidate folder would go to the root.
QtPlatform::QtPlatform() : fs_(ui::userHome(), true) { randomize(); }

int QtPlatform::messageBox(const ui::MessageBox& box) {
    if (view_) view_->sync();  // the screen is current behind the box
    QWidget* owner = view_ ? view_->window(box.owner) : nullptr;
    QMessageBox m(owner && owner->isVisible() ? owner : nullptr);
    m.setWindowTitle(literalTitle(QString::fromStdString(box.title)));
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    m.setTextFormat(Qt::PlainText);
    // Laying out more than this only to cut it away would be waste.
    const QString prompt = middleCut(displayText(box.prompt), 4000);
    m.setText(breakable(prompt));
    m.setIcon(iconFor(box.icon));
    const std::vector<int> answers = ui::buttonAnswers(box.buttons);
    std::vector<QPushButton*> buttons;
    for (int a : answers) {
        // Only OK and Cancel carry roles Qt reads as "Escape": other boxes have no way out but a button.
        auto role = a == ui::mb::OK ? QMessageBox::AcceptRole
                    : a == ui::mb::Cancel ? QMessageBox::RejectRole
                                          : QMessageBox::ActionRole;
        buttons.push_back(m.addButton(literalCaption(buttonCaption(a)), role));
    }
    std::size_t d = static_cast<std::size_t>(box.defaultButton - 1);
    m.setDefaultButton(buttons[d < buttons.size() ? d : 0]);
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (answers[i] == ui::mb::Cancel) m.setEscapeButton(buttons[i]);
    fitTitle(m);
    m.show();
    ScreenFit fit(m, prompt, area);
    m.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (m.clickedButton() == buttons[i]) return answers[i];
    for (int a : answers)
        if (a == ui::mb::Cancel) return a;
    return answers.front();
}

int QtPlatform::popupMenu(const ui::Form&, const ui::Menu& menu) {
    if (view_) view_->sync();
    QMenu m;
    std::vector<QAction*> actions;
    for (const auto& item : menu.items) actions.push_back(m.addAction(literalCaption(QString::fromStdString(item.caption))));
    QAction* chosen = m.exec(QCursor::pos());
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == chosen) return static_cast<int>(i);
    return -1;
}

std::string QtPlatform::urlFor(const std::string& file, const ui::FileSystem& fs) {
    QString f = QString::fromStdString(file).trimmed();
    bool drivePath = f.size() >= 3 && f[0].isLetter() && f[1] == ':' && (f[2] == '\\' || f[2] == '/');
    if (drivePath) return QUrl::fromLocalFile(QString::fromStdString(fs.map(file).string())).toString().toStdString();
    if (f.contains("://") || f.startsWith("mailto:", Qt::CaseInsensitive)) return f.toStdString();
    return "http://" + f.toStdString();  // a bare address
}

void QtPlatform::shellOpen(const ui::ShellRequest& request) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(urlFor(request.file, fs_))));
}

std::unique_ptr<ui::BrowserObject> QtPlatform::createObject(const std::string& progId) {
    if (QString::fromStdString(progId).compare("internetexplorer.application", Qt::CaseInsensitive) != 0)
        return nullptr;
    return std::make_unique<DesktopBrowser>(fs_);
}

void QtPlatform::keepOnTop(const ui::Form& form) {
    if (view_) view_->keepOnTop(form);
}

void QtPlatform::randomize() {
    random_.seed(static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay()));
}

double QtPlatform::rnd() {
    double v = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    return v < 1.0 ? v : std::nextafter(1.0, 0.0);
}

ui::Setting QtPlatform::setting(const std::string& key) { return readSetting(key); }

void QtPlatform::raise(const ui::Form& form) {
    if (!view_) return;
    if (QWidget* w = view_->window(form.name())) {
        w->raise();
        if (form.props().takesFocus) w->activateWindow();
    }
}

}  // namespace view
