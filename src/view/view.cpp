#include "view/view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <algorithm>
#include <cstdio>

#include "ui/text.h"
#include "view/accessibility.h"
#include "view/widgets.h"

// The pictures live in a static library: nothing would pull them in otherwise.
static void loadPictures() { Q_INIT_RESOURCE(resources); }

namespace view {

namespace {

constexpr int kTickMs = 50;

QString nameOf(const ui::Control& c) {
    QString n = QString::fromStdString(c.form().name() + "." + c.name());
    if (c.index() >= 0) n += QString("(%1)").arg(c.index());
    return n;
}

bool fixedBorder(ui::Border b) { return b == ui::Border::FixedSingle || b == ui::Border::FixedDialog; }

Qt::WindowFlags flagsFor(const ui::FormProps& p) {
    Qt::WindowFlags f = p.border == ui::Border::FixedDialog ? Qt::Dialog : Qt::Window;
    // Window managers leave tool windows out of the taskbar.
    if (!p.showInTaskbar) f = Qt::Tool;
    if (p.border == ui::Border::None) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (p.minButton) f |= Qt::WindowMinimizeButtonHint;
        if (p.maxButton) f |= Qt::WindowMaximizeButtonHint;
    }
    if (p.topmost) f |= Qt::WindowStaysOnTopHint;
    if (!p.takesFocus) f |= Qt::WindowDoesNotAcceptFocus;
    return f;
}

// Items of a list widget or combo box, compared without rebuilding them.
template <class W>
bool sameItems(W* w, const std::vector<std::string>& items) {
    if (w->count() != static_cast<int>(items.size())) return false;
    for (int i = 0; i < w->count(); ++i) {
        QString have = [&] {
            if constexpr (std::is_same_v<W, QListWidget>) return w->item(i)->text();
            else return w->itemText(i);
        }();
        if (have != QString::fromStdString(items[static_cast<std::size_t>(i)])) return false;
    }
    return true;
}

// The items as the model holds them, changed in place: rows that stay keep what
// screen readers know of them.
void syncItems(QListWidget* l, const std::vector<std::string>& items) {
    if (sameItems(l, items)) return;
    const int n = static_cast<int>(items.size());
    while (l->count() > n) delete l->takeItem(l->count() - 1);
    for (int i = 0; i < n; ++i) {
        const QString text = QString::fromStdString(items[static_cast<std::size_t>(i)]);
        if (i < l->count()) {
            if (l->item(i)->text() != text) l->item(i)->setText(text);
        } else {
            l->addItem(text);
        }
    }
}

QStringList toStrings(const std::vector<std::string>& items) {
    QStringList out;
    for (const auto& s : items) out << QString::fromStdString(s);
    return out;
}

// A raised (3-D) border looks sunk in; a flat one is a plain line, drawn
// heavier so that the flat one of a row of tabs reads as the active tab.
void setFrameBorder(QFrame* f, bool border, int appearance) {
    if (!border) f->setFrameStyle(QFrame::NoFrame);
    else f->setFrameStyle(appearance == 0 ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Sunken);
    f->setLineWidth(border && appearance == 0 ? 2 : 1);
}

// List rows one line of the face high, as the design's list heights count them,
// whatever padding the style would add around an item.
class LineRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height()};
    }
};


// Text colours leave the disabled group alone, so a disabled control still looks disabled.
void setFore(QPalette& pal, QPalette::ColorRole role, const ui::Props& p) {
    const QColor fore = toColor(p.foreColor);
    pal.setColor(QPalette::Active, role, fore);
    pal.setColor(QPalette::Inactive, role, fore);
}

// A line is drawn in a widget around its two points, padded by its width.
void placeLine(LineWidget* l, const ui::Props& p) {
    const int pad = std::max(1, p.borderWidth);
    const QRect box = QRect(QPoint(std::min(p.x1, p.x2), std::min(p.y1, p.y2)),
                            QPoint(std::max(p.x1, p.x2), std::max(p.y1, p.y2)))
                          .adjusted(-pad, -pad, pad, pad);
    l->setGeometry(box);
    l->from = QPoint(p.x1, p.y1) - box.topLeft();
    l->to = QPoint(p.x2, p.y2) - box.topLeft();
    l->color = toColor(p.borderColor);
    l->width = p.borderWidth;
}

void applyLabel(QLabel* l, const ui::Props& p, QPalette& pal) {
    setFrameBorder(l, p.border, p.appearance);
    l->setText(keepColumns(displayText(p.text), QFontMetrics(l->font()), l->contentsRect().width()));
    l->setAlignment(toAlignment(p.alignment) | Qt::AlignTop);
    l->setAutoFillBackground(!p.transparent);
    pal.setColor(QPalette::Window, toColor(p.backColor));
}

// An image lets the window show through; a picture box paints its back colour.
void applyPicture(QLabel* l, const ui::Props& p, bool pictureBox, QPalette& pal) {
    l->setPixmap(picture(p.picture));
    l->setScaledContents(p.stretch);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameBorder(l, p.border, p.appearance);
    l->setAutoFillBackground(pictureBox);
    pal.setColor(QPalette::Window, toColor(p.backColor));
}

void applyButton(Button* b, const ui::Props& p, QPalette& pal) {
    b->setText(literalCaption(displayText(p.text)));
    b->graphical = p.graphical;
    if (p.graphical) {
        pal.setColor(QPalette::Button, toColor(p.backColor));
        setFore(pal, QPalette::ButtonText, p);
    }
}

// An option button or check box fills with its Button colour, and writes in ButtonText.
void applyChoice(QAbstractButton* b, const ui::Props& p, QPalette& pal) {
    b->setText(literalCaption(displayText(p.text)));
    b->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, toColor(p.backColor));
    pal.setColor(QPalette::Button, toColor(p.backColor));
    setFore(pal, QPalette::ButtonText, p);
}

void applyFrame(FrameWidget* f, const ui::Props& p) {
    f->caption = displayText(p.text);
    f->back = toColor(p.backColor);
    f->fore = toColor(p.foreColor);
    f->flat = p.appearance == 0;
    f->update();
}

// Text boxes, lists and combo boxes.
void applyBoxColours(const ui::Props& p, QPalette& pal) {
    pal.setColor(QPalette::Base, toColor(p.backColor));
    setFore(pal, QPalette::Text, p);
    setFore(pal, QPalette::ButtonText, p);
}

void applyShape(ShapeWidget* s, const ui::Props& p) {
    s->color = toColor(p.borderColor);
    s->width = p.borderWidth;
}

void applyTextBox(QWidget* w, const ui::Props& p) {
    const QString text = displayText(p.text);
    const Qt::ScrollBarPolicy vertical =
        p.scrollBars == ui::ScrollBars::Vertical || p.scrollBars == ui::ScrollBars::Both ? Qt::ScrollBarAlwaysOn
                                                                                         : Qt::ScrollBarAlwaysOff;
    const bool horizontal = p.scrollBars == ui::ScrollBars::Horizontal || p.scrollBars == ui::ScrollBars::Both;
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setReadOnly(p.locked);
        // Locked text can still be selected and copied.
        if (p.locked) e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        e->setVerticalScrollBarPolicy(vertical);
        e->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        e->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        QTextOption option = e->document()->defaultTextOption();
        option.setAlignment(toAlignment(p.alignment));
        e->document()->setDefaultTextOption(option);
        // Only a real change replaces the text, so caret and scroll position stay.
        if (e->toPlainText() != text) e->setPlainText(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setReadOnly(p.locked);
        e->setEchoMode(p.passwordChar.empty() ? QLineEdit::Normal : QLineEdit::Password);
        e->setAlignment(toAlignment(p.alignment) | Qt::AlignVCenter);
        if (e->text() != text) e->setText(text);
    }
}

}  // namespace

View::View(ui::App& app) : app_(app) {
    loadPictures();
    installAccessibility();
    clock_.start();
    clockTimer_.setInterval(kTickMs);
    connect(&clockTimer_, &QTimer::timeout, this, [this] { tick(); });
    clockTimer_.start();
}

View::~View() {
    destroying_ = true;
    clockTimer_.stop();
    forms_.clear();
}

QWidget* View::window(const std::string& form) const {
    for (const auto& [f, fv] : forms_)
        if (f->name() == form) return fv.window.get();
    return nullptr;
}

QWidget* View::widget(const std::string& form, const std::string& control, int index) const {
    for (const auto& [f, fv] : forms_) {
        if (f->name() != form) continue;
        for (const ControlView* cv : fv.controls)
            if (cv->control->name() == control && cv->control->index() == index) return cv->widget;
    }
    return nullptr;
}

void View::act(ui::Control* source, const std::function<void()>& action) {
    if (destroying_ || finished_) return;
    try {
        action();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vfp-trainer: %s\n", e.what());
    }
    // The widget may show what the model refused or changed: apply it again.
    if (source) {
        auto it = controls_.find(source);
        if (it != controls_.end()) it->second.applied.reset();
    }
    sync();
}

void View::tick() {
    long long ms = clock_.restart();
    if (finished_ || app_.ended()) return sync();
    app_.advance(ms);
    // While a handler waits on a message box the clock is deferred and nothing moves.
    if (!app_.inHandler()) sync();
}

void View::sync() {
    if (syncing_ || destroying_ || finished_) return;
    if (app_.ended()) return finish();
    syncing_ = true;
    QWidget* front = nullptr;
    for (ui::Form* f : app_.visibleForms()) {  // front last
        FormView& fv = ensure(*f);
        bool showing = !fv.window->isVisible();
        syncWindow(fv);
        syncMenus(fv);
        for (ControlView* cv : fv.controls) syncControl(fv, *cv);
        setGroupStops(fv);
        if (showing) f->props().maximized ? fv.window->showMaximized() : fv.window->show();
        if (showing || fv.z != f->zOrder()) {
            fv.window->raise();
            fv.z = f->zOrder();
            if (f->props().takesFocus) front = fv.window.get();
        }
    }
    for (auto& [f, fv] : forms_) {
        if (f->shown()) continue;
        if (fv.window->isVisible()) fv.window->hide();
        // Unloaded, now or while hidden: its next load starts from the design again, position included.
        if (!f->loaded() && fv.applied) forget(fv);
    }
    if (front) front->activateWindow();
    syncFocus();
    syncing_ = false;
}

void View::syncMenus(FormView& fv) {
    // What the bar shows, as one string: rebuilt only when it changes.
    std::string shape;
    for (const ui::Menu* m : fv.form->menus()) {
        if (!m->visible) continue;
        shape += m->caption + '\x1f';
        for (const ui::MenuItem& item : m->items) shape += item.caption + '\x1e';
        shape += '\x1d';
    }
    if (shape == fv.menus) return;
    fv.menus = shape;
    QMenuBar* bar = fv.window->menuBar();
    bar->clear();
    // Later: the chosen item's signal may still be on its way out of the old menu.
    for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    ui::Form* f = fv.form;
    for (ui::Menu* m : f->menus()) {
        if (!m->visible) continue;
        // Menu titles are the only captions designed with an access key ("答题(&T)": Alt+T).
        QMenu* menu = bar->addMenu(QString::fromStdString(m->caption));
        for (std::size_t i = 0; i < m->items.size(); ++i) {
            QAction* a = menu->addAction(literalCaption(QString::fromStdString(m->items[i].caption)));
            connect(a, &QAction::triggered, this,
                    [this, f, m, i] { act(nullptr, [this, f, m, i] { app_.chooseMenu(*f, *m, i); }); });
        }
    }
    bar->setVisible(!shape.empty());
    fv.window->relayout();
}

void View::syncFocus() {
    // Only a new request from the model moves the focus; the candidate moves it freely otherwise.
    if (app_.focusRequests() == focusRequests_) return;
    focusRequests_ = app_.focusRequests();
    ui::Control* c = app_.focused();
    auto it = controls_.find(c);
    if (!c || it == controls_.end() || !it->second.widget || !c->form().shown()) return;
    QWidget* w = it->second.widget;
    w->activateWindow();
    w->setFocus();
    // A message box just closed hands the focus back to the button that opened it once
    // its window is active again: ask again after that.
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}

// The model may have checked or cleared options, or shown or hidden them, and Qt makes
// an option the stop whenever it takes the keyboard.
void View::setGroupStops(FormView& fv) {
    QWidget* group = nullptr;
    for (ControlView* cv : fv.controls)
        if (cv->control->kind() == ui::Kind::OptionButton && cv->widget->parentWidget() != group)
            setGroupStop(group = cv->widget->parentWidget());
}

void View::finish() {
    finished_ = true;
    clockTimer_.stop();
    for (auto& [f, fv] : forms_) fv.window->close();
    QCoreApplication::quit();
}

void View::forget(FormView& fv) {
    fv.window->leaveDesktop();
    // Its next load gives the keyboard as its first did, not to the control that had it
    // last. (Qt clears the focus marks itself whenever a window is shown.)
    if (QWidget* had = fv.window->focusWidget()) had->clearFocus();
    fv.applied.reset();
    fv.z = -1;
    for (ControlView* cv : fv.controls) cv->applied.reset();
}

View::FormView& View::ensure(ui::Form& f) {
    auto it = forms_.find(&f);
    if (it != forms_.end()) return it->second;
    FormView& fv = forms_[&f];
    fv.form = &f;
    fv.window = std::make_unique<FormWindow>();
    fv.window->setObjectName(QString::fromStdString(f.name()));
    fv.window->onClose = [this, form = &f] {
        if (finished_ || destroying_) return true;
        if (form->shown()) act(nullptr, [this, form] { app_.close(*form); });
        return false;
    };
    // Declaration order: containers come before what they hold, later controls lie on top.
    for (ui::Control* c : f.controls()) {
        ControlView& cv = controls_[c];
        cv.control = c;
        makeWidget(fv, cv);
        fv.controls.push_back(&cv);
    }
    return fv;
}

QWidget* View::parentFor(FormView& fv, const ui::Control& c) const {
    if (c.container()) {
        auto it = controls_.find(c.container());
        if (it != controls_.end() && it->second.widget) return it->second.widget;
    }
    return fv.window->client;
}

void View::watch(QWidget* w, ui::Control* c) {
    owners_[w] = c;
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this, w] { owners_.erase(w); });
}

void View::makeWidget(FormView& fv, ControlView& cv) {
    ui::Control* c = cv.control;
    QWidget* parent = parentFor(fv, *c);
    QWidget* w = nullptr;
    switch (c->kind()) {
        case ui::Kind::Timer: return;
        case ui::Kind::Label:
        case ui::Kind::Image:
        case ui::Kind::PictureBox: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            w = l;
            break;
        }
        case ui::Kind::CommandButton: {
            auto* b = new Button(parent);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, c] { act(c, [this, c] { app_.click(*c); }); });
            w = b;
            break;
        }
        case ui::Kind::OptionButton: {
            auto* r = new OptionWidget(parent);
            connect(r, &QRadioButton::clicked, this, [this, c] { act(c, [this, c] { app_.click(*c); }); });
            w = r;
            break;
        }
        case ui::Kind::CheckBox: {
            auto* b = new CheckWidget(parent);
            connect(b, &QCheckBox::clicked, this, [this, c] { act(c, [this, c] { app_.click(*c); }); });
            w = b;
            break;
        }
        case ui::Kind::ComboBox: {
            auto* b = new QComboBox(parent);
            b->setInsertPolicy(QComboBox::NoInsert);
            connect(b, &QComboBox::activated, this, [this, c](int i) { act(c, [this, c, i] { app_.select(*c, i); }); });
            w = b;
            break;
        }
        case ui::Kind::ListBox: {
            auto* l = new QListWidget(parent);
            l->setSelectionMode(QAbstractItemView::SingleSelection);
            l->setItemDelegate(new LineRows(l));
            connect(l, &QListWidget::currentRowChanged, this, [this, c](int row) {
                if (row >= 0) act(c, [this, c, row] { app_.select(*c, row); });
            });
            watch(l->viewport(), c);
            w = l;
            break;
        }
        case ui::Kind::TextBox: {
            cv.multiLine = c->props().multiLine;
            if (cv.multiLine) {
                auto* e = new TextEdit(parent);
                connect(e, &QPlainTextEdit::textChanged, this, [this, c, e] {
                    act(c, [this, c, e] { app_.type(*c, modelText(e->toPlainText(), true)); });
                });
                watch(e->viewport(), c);
                w = e;
            } else {
                auto* e = new QLineEdit(parent);
                e->setMaxLength(static_cast<int>(ui::kOneLineLimit));
                connect(e, &QLineEdit::textEdited, this,
                        [this, c](const QString& s) { act(c, [this, c, s] { app_.type(*c, modelText(s, false)); }); });
                w = e;
            }
            break;
        }
        case ui::Kind::Frame: w = new FrameWidget(parent); break;
        case ui::Kind::Shape: w = new ShapeWidget(parent); break;
        case ui::Kind::Line: w = new LineWidget(parent); break;
    }
    w->setObjectName(nameOf(*c));
    watch(w, c);
    cv.widget = w;
    cv.applied.reset();
}

void View::syncWindow(FormView& fv) {
    const ui::FormProps& p = fv.form->props();
    FormWindow* w = fv.window.get();
    const ui::FormProps* old = fv.applied ? &*fv.applied : nullptr;
    if (old && *old == p) return;
    QString caption = QString::fromStdString(p.caption);
    w->setWindowTitle(literalTitle(caption));
    w->setAccessibleName(p.accessibleName.empty() ? caption : QString::fromStdString(p.accessibleName));
    applyFlags(fv);
    if (!old || old->width != p.width || old->height != p.height || old->border != p.border)
        w->setClientSize(QSize(p.width, p.height), fixedBorder(p.border));
    if (!old || old->left != p.left || old->top != p.top || old->centered != p.centered || old->width != p.width ||
        old->height != p.height)
        place(fv);
    if (old && old->maximized != p.maximized && w->isVisible())
        w->setWindowState(p.maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    w->client->back = toColor(p.backColor);
    w->client->background = picture(p.picture);
    w->client->update();
    fv.applied = p;
}

void View::applyFlags(FormView& fv) {
    QWidget* w = fv.window.get();
    Qt::WindowFlags flags = flagsFor(fv.form->props());
    if (w->windowFlags() == flags) return;
    bool wasVisible = w->isVisible();
    w->setAttribute(Qt::WA_ShowWithoutActivating, (flags & Qt::WindowDoesNotAcceptFocus) != 0);
    w->setWindowFlags(flags);  // hides the window
    if (wasVisible) w->show();
}

void View::keepOnTop(const ui::Form& form) {
    auto it = forms_.find(&form);
    if (it != forms_.end()) applyFlags(it->second);
}

void View::place(FormView& fv) {
    const ui::FormProps& p = fv.form->props();
    if (!p.centered) return fv.window->move(p.left, p.top);
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    fv.window->move(area.center() - QPoint(p.width / 2, p.height / 2));
}

void View::syncControl(FormView& fv, ControlView& cv) {
    ui::Control* c = cv.control;
    if (c->kind() == ui::Kind::Timer) return;
    if (c->kind() == ui::Kind::TextBox && c->props().multiLine != cv.multiLine) {
        // The box changed between one line and many: a new widget, in the old one's place.
        QWidget* old = cv.widget;
        makeWidget(fv, cv);
        cv.widget->stackUnder(old);
        old->hide();
        old->deleteLater();
    }
    QSignalBlocker block(cv.widget);
    if (!cv.applied || !(*cv.applied == c->props())) {
        applyProps(cv);
        cv.applied = c->props();
    }
    applyValue(cv);
}

void View::applyProps(ControlView& cv) {
    const ui::Props& p = cv.control->props();
    QWidget* w = cv.widget;
    const ui::Kind kind = cv.control->kind();
    if (kind == ui::Kind::Line) placeLine(static_cast<LineWidget*>(w), p);
    else w->setGeometry(p.left, p.top, p.width, p.height);
    w->setVisible(p.visible);
    w->setEnabled(p.enabled);
    w->setFont(toFont(p.font));
    if (p.linkCursor) w->setCursor(linkCursor());
    else w->unsetCursor();
    nameForScreenReaders(cv);

    QPalette pal;
    setFore(pal, QPalette::WindowText, p);
    switch (kind) {
        case ui::Kind::Label: applyLabel(static_cast<QLabel*>(w), p, pal); break;
        case ui::Kind::Image:
        case ui::Kind::PictureBox: applyPicture(static_cast<QLabel*>(w), p, kind == ui::Kind::PictureBox, pal); break;
        case ui::Kind::CommandButton: applyButton(static_cast<Button*>(w), p, pal); break;
        case ui::Kind::OptionButton:
        case ui::Kind::CheckBox: applyChoice(static_cast<QAbstractButton*>(w), p, pal); break;
        case ui::Kind::Frame: applyFrame(static_cast<FrameWidget*>(w), p); break;
        case ui::Kind::TextBox:
        case ui::Kind::ListBox:
        case ui::Kind::ComboBox: applyBoxColours(p, pal); break;
        case ui::Kind::Shape: applyShape(static_cast<ShapeWidget*>(w), p); break;
        case ui::Kind::Line:
        case ui::Kind::Timer: break;
    }
    w->setPalette(pal);
    if (kind == ui::Kind::TextBox) applyTextBox(w, p);
}

void View::applyValue(ControlView& cv) {
    ui::Control* c = cv.control;
    switch (c->kind()) {
        case ui::Kind::OptionButton: {
            auto* r = static_cast<QRadioButton*>(cv.widget);
            bool on = static_cast<ui::OptionButton*>(c)->value();
            if (r->isChecked() == on) break;
            // An exclusive button refuses to clear itself; the model's groups may show none selected.
            r->setAutoExclusive(on);
            r->setChecked(on);
            r->setAutoExclusive(true);
            break;
        }
        case ui::Kind::CheckBox:
            static_cast<QCheckBox*>(cv.widget)->setChecked(static_cast<ui::CheckBox*>(c)->value());
            break;
        case ui::Kind::ListBox: {
            auto* l = static_cast<QListWidget*>(cv.widget);
            auto* box = static_cast<ui::ListBox*>(c);
            syncItems(l, box->items());
            if (l->currentRow() != box->listIndex()) {
                if (box->listIndex() < 0) {
                    l->setCurrentRow(-1);
                    l->clearSelection();
                } else {
                    l->setCurrentRow(box->listIndex());
                }
            }
            break;
        }
        case ui::Kind::ComboBox: {
            auto* b = static_cast<QComboBox*>(cv.widget);
            auto* combo = static_cast<ui::ComboBox*>(c);
            bool editable = combo->style() == ui::ComboBox::Style::DropDownCombo;
            if (b->isEditable() != editable) {
                b->setEditable(editable);
                if (editable) {
                    b->setCompleter(nullptr);
                    connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, c](const QString& s) {
                        act(c, [this, c, s] { app_.type(*c, modelText(s, false)); });
                    });
                }
            }
            if (!sameItems(b, combo->items())) {
                b->clear();
                b->addItems(toStrings(combo->items()));
            }
            // The edit field, made when the box becomes editable, goes by the box's name.
            if (b->lineEdit()) b->lineEdit()->setAccessibleName(b->accessibleName());
            if (b->currentIndex() != combo->listIndex()) b->setCurrentIndex(combo->listIndex());
            QString text = displayText(combo->text());
            if (editable && b->currentText() != text) b->setEditText(text);
            break;
        }
        default: break;
    }
}

bool View::eventFilter(QObject* watched, QEvent* event) {
    if (destroying_ || finished_) return false;
    QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) return keyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    if (type == QEvent::MouseButtonDblClick) type = QEvent::MouseButtonPress;  // the second press
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::ContextMenu)
        return false;
    auto it = owners_.find(watched);
    if (it == owners_.end()) return false;
    ui::Control* c = it->second;
    const bool handled = static_cast<bool>(c->onMouseDown);
    // The model pops up its own menu: the widget's own must not appear.
    if (type == QEvent::ContextMenu) return handled;

    auto* me = static_cast<QMouseEvent*>(event);
    QWidget* w = controls_.at(c).widget;
    QPoint local = me->position().toPoint();
    // A press a control ignores bubbles up to its container: only the control under the mouse takes it.
    for (QWidget* x = static_cast<QWidget*>(watched)->childAt(local); x && x != watched; x = x->parentWidget()) {
        auto owner = owners_.find(x);
        if (owner != owners_.end() && owner->second != c) return false;
    }
    QPoint pos = static_cast<QWidget*>(watched)->mapTo(w, local);
    if (type == QEvent::MouseButtonPress) {
        if (me->button() == Qt::RightButton) {
            act(c, [&] { app_.mouseDown(*c, ui::MouseButton::Right, pos.x(), pos.y()); });
            return handled;
        }
        if (handled && c->kind() == ui::Kind::TextBox &&
            (me->button() == Qt::LeftButton || me->button() == Qt::MiddleButton)) {
            auto button = me->button() == Qt::LeftButton ? ui::MouseButton::Left : ui::MouseButton::Middle;
            act(c, [&] { app_.mouseDown(*c, button, pos.x(), pos.y()); });
        }
        // Picking the item already selected changes no row, yet it is a pick.
        if (c->kind() == ui::Kind::ListBox && me->button() == Qt::LeftButton) {
            auto* list = static_cast<QListWidget*>(w);
            int row = list->row(list->itemAt(local));
            if (row >= 0 && row == list->currentRow()) act(c, [this, c, row] { app_.select(*c, row); });
        }
        return false;
    }
    // A release inside a label or picture is its click.
    const ui::Kind kind = c->kind();
    if (me->button() == Qt::LeftButton && w->rect().contains(pos) &&
        (kind == ui::Kind::Label || kind == ui::Kind::Image || kind == ui::Kind::PictureBox))
        act(c, [this, c] { app_.click(*c); });
    return false;
}

void View::nameForScreenReaders(ControlView& cv) {
    const ui::Control& c = *cv.control;
    const ui::Props& p = c.props();
    QWidget* w = cv.widget;
    const ui::Kind kind = c.kind();
    // A control is named by its caption, or by what it is for where the design says so.
    // A box's text is its value, not its name; a password box never tells it.
    QString name = QString::fromStdString(p.accessibleName);
    const bool box = kind == ui::Kind::TextBox || kind == ui::Kind::ComboBox || kind == ui::Kind::ListBox;
    if (name.isEmpty() && !box) name = displayText(p.text);
    w->setAccessibleName(name);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        area->verticalScrollBar()->setAccessibleName("垂直滚动条");
        area->horizontalScrollBar()->setAccessibleName("水平滚动条");
    }

    // What neither says nor does anything is left to the eye; a container without a
    // name gives way to what it holds.
    const bool acts = static_cast<bool>(c.onClick) || static_cast<bool>(c.onMouseDown);
    const bool holds = !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    switch (kind) {
        case ui::Kind::Line:
        case ui::Kind::Shape: markDecorative(w, true); break;
        case ui::Kind::Frame: markSeeThrough(w, name.isEmpty()); break;
        case ui::Kind::Label:
        case ui::Kind::Image:
        case ui::Kind::PictureBox:
            markSeeThrough(w, name.isEmpty() && !acts && holds);
            markDecorative(w, name.isEmpty() && !acts && !holds);
            break;
        default: break;
    }
}

bool View::keyPress(QWidget* w, QKeyEvent* e) {
    const int key = e->key();
    // Enter presses the focused command button, as on the desktop; Space already does.
    if (auto* button = qobject_cast<QPushButton*>(w); button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (!e->isAutoRepeat()) button->click();
        return true;
    }
    // Tab and Shift+Tab move on from a multi-line box as from any control and never type;
    // a box that is its window's only stop keeps the keyboard.
    if (auto* box = qobject_cast<QPlainTextEdit*>(w);
        box && (key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(e->modifiers() & Qt::ControlModifier)) {
        const bool forward = key == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier);
        for (QWidget* next = box;;) {
            next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
            if (next == box) break;
            if (next->window() == box->window() && next->isVisible() && next->isEnabled() &&
                (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()) {
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                break;
            }
        }
        return true;
    }
    // An arrow moves to the next option of the group and chooses it, whether or not one was chosen.
    if (auto* option = qobject_cast<QRadioButton*>(w);
        option && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)) {
        QList<QRadioButton*> group;
        for (QObject* o : option->parentWidget()->children())
            if (auto* r = qobject_cast<QRadioButton*>(o); r && r->isVisibleTo(r->window()) && r->isEnabled()) group << r;
        const int at = int(group.indexOf(option));
        if (at < 0 || group.size() < 2) return true;
        const int step = key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1;
        QRadioButton* next = group[(at + step + group.size()) % group.size()];
        next->setFocus(Qt::OtherFocusReason);
        next->click();
        return true;
    }
    return false;
}

}  // namespace view
