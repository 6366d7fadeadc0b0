#pragma once
// What a screen reader finds in the trainer's windows, read through Qt's accessibility
// interfaces: the roads check every window they show with it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <map>
#include <string>

#include "app/trainer.h"
#include "view/view.h"

namespace view_support {

// The model control a widget shows, if any.
inline ui::Control* controlOf(Trainer& trainer, view::View& view, const std::string& form, QObject* o) {
    for (ui::Control* c : trainer.form(form).controls())
        if (view.widget(form, c->name(), c->index()) == o) return c;
    return nullptr;
}

// Read as a screen reader reads it, every window names everything a candidate reads or
// acts on, and no two things it acts on alike; frames without a caption, lines and
// shapes are not in the tree at all, and the items of a list lie where they are drawn.
inline void expectEverythingNamed(Trainer& trainer, view::View& view, const std::string& form) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(view.window(form));
    ASSERT_NE(root, nullptr) << form;
    EXPECT_FALSE(root->text(QAccessible::Name).isEmpty()) << form;
    std::map<QString, std::string> actedOn;  // name -> the first control of that name
    std::vector<QAccessibleInterface*> todo{root};
    while (!todo.empty()) {
        QAccessibleInterface* node = todo.back();
        todo.pop_back();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child || child->state().invisible) continue;
            todo.push_back(child);
            const QAccessible::Role role = child->role();
            const bool named = !child->text(QAccessible::Name).trimmed().isEmpty();
            ui::Control* c = controlOf(trainer, view, form, child->object());
            const std::string at = form + " " + (c ? c->name() + "(" + std::to_string(c->index()) + ")"
                                                   : child->object() ? child->object()->metaObject()->className()
                                                                     : "item") +
                                   " role " + std::to_string(int(role));
            if (c) {
                const ui::Kind k = c->kind();
                EXPECT_FALSE(k == ui::Kind::Line || k == ui::Kind::Shape || (k == ui::Kind::Frame && !named)) << at;
                if (c->onClick || c->onMouseDown) {
                    EXPECT_TRUE(named) << at;
                }
            }
            const bool acts = (child->actionInterface() && !child->actionInterface()->actionNames().isEmpty()) ||
                              child->state().focusable || role == QAccessible::ListItem;
            if (acts) {
                EXPECT_TRUE(named) << at;
                // A combo box's edit field goes by the combo's name.
                const bool comboPart = child->parent() && child->parent()->role() == QAccessible::ComboBox;
                if (role != QAccessible::ListItem && !comboPart && named) {
                    auto [first, added] = actedOn.emplace(child->text(QAccessible::Name), at);
                    EXPECT_TRUE(added) << at << " is named as " << first->second << ": "
                                       << child->text(QAccessible::Name).toStdString();
                }
            }
            if (role == QAccessible::ListItem && child->parent() && child->parent()->role() == QAccessible::List) {
                const QRect list = child->parent()->rect();
                EXPECT_FALSE(child->rect().isEmpty()) << at;
                EXPECT_TRUE(list.contains(child->rect().center())) << at;
            }
        }
    }
}


// What the candidate cannot see is nothing a screen reader can land on: an unloaded
// window is not in the program's tree, a hidden one holds nothing, and a closed
// drop-down list offers no items.
inline void expectNothingUnseenInTheTree(Trainer& trainer, view::View& view) {
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(program, nullptr);
    for (int i = 0; i < program->childCount(); ++i) {
        QAccessibleInterface* window = program->child(i);
        if (!window || !window->object()) continue;
        const std::string name = window->object()->objectName().toStdString();
        const ui::Form* form = nullptr;
        for (const ui::Form* f : trainer.forms())
            if (f->name() == name) form = f;
        if (!form) continue;
        EXPECT_TRUE(form->loaded()) << name << " is unloaded but in the tree";
        if (!form->shown()) {
            EXPECT_EQ(window->childCount(), 0) << name << " is hidden";
        }
    }
    for (ui::Form* f : trainer.visibleForms())
        for (ui::Control* c : f->controls()) {
            if (c->kind() != ui::Kind::ComboBox) continue;
            auto* box = qobject_cast<QComboBox*>(view.widget(f->name(), c->name(), c->index()));
            QAccessibleInterface* a = box ? QAccessible::queryAccessibleInterface(box) : nullptr;
            if (!a || box->view()->isVisible()) continue;
            for (int k = 0; k < a->childCount(); ++k)
                EXPECT_NE(a->child(k)->role(), QAccessible::List) << f->name() << "." << c->name();
        }
}

}  // namespace view_support
