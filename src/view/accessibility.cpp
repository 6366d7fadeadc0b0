#include "view/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QList>
#include <QWidget>

#include "view/widgets.h"

namespace view {

namespace {

constexpr const char* kDecorative = "trainerDecorative";
constexpr const char* kSeeThrough = "trainerSeeThrough";

bool has(const QWidget* w, const char* mark) { return w->property(mark).toBool(); }

// The children a screen reader meets under w: see-through widgets give way to what they hold.
void shownChildren(const QWidget* w, QList<QWidget*>& out) {
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || has(child, kDecorative)) continue;
        if (has(child, kSeeThrough)) shownChildren(child, out);
        else out << child;
    }
}

// A widget whose children, for a screen reader, are the widgets it lists.
class Listing : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = parts();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(parts().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

protected:
    virtual QList<QWidget*> parts() const = 0;
};

// A window or container whose children are the ones a screen reader should meet. A
// hidden window holds nothing a reader could land on.
class Container : public Listing {
public:
    Container(QWidget* w, QAccessible::Role role) : Listing(w, role) {}

    QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* c : parts()) {
            if (!c->isVisible()) continue;
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c);
            if (i && i->rect().contains(x, y)) return i;
        }
        return nullptr;
    }

private:
    QList<QWidget*> parts() const override {
        QList<QWidget*> out;
        if (widget()->isVisible()) shownChildren(widget(), out);
        return out;
    }
};

// A combo box named by what it chooses ("习题类型"), its value the item shown. Qt on
// Unix-like desktops names a combo box by its current text instead.
class ComboBoxAccessible : public Listing {
public:
    explicit ComboBoxAccessible(QComboBox* w) : Listing(w, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return combo()->currentText();
        if (t == QAccessible::Name && !combo()->accessibleName().isEmpty()) return combo()->accessibleName();
        if (t == QAccessible::Name) return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
        if (combo()->view()->isVisible()) combo()->hidePopup();
        else combo()->showPopup();
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    // The drop-down list while it is open, then the edit field where there is one: the
    // items of a closed list are nowhere on the screen.
    QList<QWidget*> parts() const override {
        QList<QWidget*> out;
        if (combo()->view()->isVisible()) out << combo()->view();
        if (combo()->lineEdit()) out << combo()->lineEdit();
        return out;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(w)) return new ComboBoxAccessible(combo);
    if (dynamic_cast<FormWindow*>(w)) return new Container(w, QAccessible::Window);
    if (has(w, kSeeThrough)) return new Container(w, QAccessible::Client);
    // A frame with a caption groups what it holds under that caption.
    if (dynamic_cast<FrameWidget*>(w)) return new Container(w, QAccessible::Grouping);
    // A picture box that holds controls and is named groups them.
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->findChildren<QWidget*>().isEmpty())
        return new Container(w, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void markDecorative(QWidget* w, bool on) { w->setProperty(kDecorative, on); }
void markSeeThrough(QWidget* w, bool on) { w->setProperty(kSeeThrough, on); }

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

}  // namespace view
