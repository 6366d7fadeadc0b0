#pragma once
// Conversions from model values to Qt, and the few widgets Qt lacks.
#include <QColor>
#include <QCursor>
#include <QFontMetrics>
#include <QFont>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QRect>
#include <QRadioButton>
#include <QString>
#include <QWidget>

class QMenuBar;
#include <functional>
#include <string>

#include "ui/types.h"

namespace view {

// &H00BBGGRR&, or a system colour taken from the application palette.
QColor toColor(ui::Color c);
// Point size becomes pixels at 96 dpi, so text fits the model's pixel geometry
// on every screen; the family list falls back to an installed CJK face.
QFont toFont(const ui::Font& f);
// CR LF, LF CR and LF alone each become one line break; a lone CR is dropped.
QString displayText(const std::string& s);
// Long runs without a break opportunity (a number, an address) get invisible break
// points, so a wrapping box can fold them instead of running off its edge.
QString breakable(const QString& s);
// A caption as Qt must be told it so that it draws exactly these characters:
// "&" is never an access-key marker here, a title's "[*]" is no placeholder, and an
// empty title stays empty.
QString literalCaption(const QString& s);
QString literalTitle(const QString& s);
// A one-line label text laid out in columns by runs of three or more blanks, too wide
// for its label, breaks at those runs, so no column is split; other text is unchanged.
QString keepColumns(const QString& s, const QFontMetrics& fm, int width);
// What a multi-line box sends back: CR LF between lines.
std::string modelText(const QString& s, bool multiLine);
Qt::Alignment toAlignment(ui::Align a);
// ":/pictures/<name>", cached; null when there is no such picture.
QPixmap picture(const std::string& name);
// The pointing hand, hot spot at the finger tip.
const QCursor& linkCursor();

// The client area of a window: back colour and a picture at its own size from the top-left corner.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {}
    QColor back;
    QPixmap background;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A top-level window: a menu bar when the model shows menus, the client area
// below it, and a close box that asks the model instead of closing.
class FormWindow : public QWidget {
public:
    FormWindow();
    ClientArea* client;
    QMenuBar* menuBar();  // made on first use
    std::function<bool()> onClose;  // true lets the window close
    // The model's client size; a menu bar adds its own height above it.
    void setClientSize(QSize size, bool fixed);
    void relayout();
    // Unloaded: the window leaves the desktop, and what screen readers list with it,
    // until it is shown again.
    void leaveDesktop() { destroy(); }

protected:
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent* e) override;

private:
    int barHeight() const;
    QMenuBar* bar_ = nullptr;
    QSize clientSize_;
    bool fixed_ = false;
};

// The keyboard enters an option group (the option buttons of one container) at its
// checked option, at its first when none is checked: that option alone is the group's
// Tab stop. Qt makes the option that last had the keyboard the stop, and keeps it so
// across loads of the window, so the view sets the stop again on every sync, the
// clock's included.
void setGroupStop(QWidget* container);

// A multi-line box that takes pastes and drops from other programs within the limit of
// a desktop text box: what would pass it stays out (a huge paste would hang or crash the
// text layout).
class TextEdit : public QPlainTextEdit {
public:
    static constexpr int kLimit = 65535;  // characters, UTF-16 units
    explicit TextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// Where a widget that paints its own caption lays it out, and how: its paint and the
// check that nothing is cut off both use it.
struct TextPlace {
    QRect room;
    int flags = 0;
};

// A command button. In the graphical style it is drawn flat in its own back colour
// with a desktop bevel, since a style's gradient would not show the colour it has.
class Button : public QPushButton {
public:
    explicit Button(QWidget* parent) : QPushButton(parent) {}
    bool graphical = false;  // filled with the palette's Button colour
    TextPlace textPlace() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// An option button or check box whose caption wraps at its blanks, as desktop ones do,
// beside its box.
template <class Base>
class Wrapping : public Base {
public:
    explicit Wrapping(QWidget* parent) : Base(parent) {}
    TextPlace textPlace() const;

protected:
    void paintEvent(QPaintEvent*) override;
};
using OptionWidget = Wrapping<QRadioButton>;
using CheckWidget = Wrapping<QCheckBox>;

// A frame: its back colour everywhere, an etched border (a single line when flat) from
// the middle of the caption's line down, and the caption on the back colour at the top left.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget* parent) : QWidget(parent) {}
    QString caption;  // drawn as it is: no access keys
    QColor back, fore;
    bool flat = false;
    TextPlace textPlace() const;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A line between two points in its parent's coordinates.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent);
    QPoint from, to;  // in this widget's coordinates
    QColor color;
    int width = 1;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A rectangle outline.
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent);
    QColor color;
    int width = 1;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace view
