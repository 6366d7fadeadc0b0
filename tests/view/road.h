#pragma once
// The real Qt view over the real trainer, offscreen, driven through real widgets.
// The platform is the scripted one: a real QMessageBox or QMenu would wait for a
// person, and the scripted platform records every menu the model pops up. Every
// window a road shows is checked: the same windows in the model and in Qt, no text
// cut off, the title and back colours of the model, and what a screen reader finds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/trainer.h"
#include "ui/scripted_platform.h"
#include "view/fit.h"
#include "view/qt_environment.h"
#include "view/screen_reader.h"
#include "view/view.h"
#include "view/widgets.h"

namespace view_road {

using view_support::scratch;

inline void click(QWidget* w, QPoint at = {}) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
}

// A radio button only takes clicks on its indicator and caption.
inline void clickRadio(QWidget* w) {
    ASSERT_NE(w, nullptr);
    click(w, QPoint(6, w->height() / 2));
}

template <class W>
W* as(QWidget* w) {
    auto* typed = qobject_cast<W*>(w);
    EXPECT_NE(typed, nullptr) << (w ? w->objectName().toStdString() : "no widget");
    return typed;
}

// Moves the model's clock as the view's timer would, then shows the result.
inline void wait(Trainer& trainer, view::View& view, long long ms) {
    trainer.advance(ms);
    view.sync();
}

inline QAction* menuItem(QWidget* window, const QString& text) {
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == text) return a;
    return nullptr;
}

// Picks an item of a practice screen's type combo as the drop-down list would.
inline void pickType(QWidget* w, const QString& type) {
    auto* combo = qobject_cast<QComboBox*>(w);
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(type);
    ASSERT_GE(i, 0) << type.toStdString();
    emit combo->activated(i);
}

class ViewRoad : public ::testing::Test {
protected:
    void SetUp() override {
        trainer.start();
        view.sync();
    }

    QWidget* widget(const std::string& form, const std::string& control, int index = -1) {
        QWidget* w = view.widget(form, control, index);
        EXPECT_NE(w, nullptr) << form << "." << control;
        return w;
    }

    QWidget* byAccessibleName(const std::string& form, const QString& name) {
        QWidget* win = view.window(form);
        if (!win) return nullptr;
        for (QWidget* w : win->findChildren<QWidget*>())
            if (w->accessibleName() == name && w->isVisible()) return w;
        return nullptr;
    }

    std::vector<std::string> qtVisible() {
        std::vector<std::string> out;
        for (ui::Form* f : trainer.forms()) {
            QWidget* w = view.window(f->name());
            if (w && w->isVisible()) out.push_back(f->name());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // Every label, button, option, list and one-line box on a window shows its
    // whole text in the font the view gave it.
    void expectNothingCutOff(const std::string& form) {
        if (QWidget* win = view.window(form))
            for (const std::string& cut : view_support::cutsIn(win)) ADD_FAILURE() << form << " " << cut;
    }

    // Every control paints the back colour the model gives it: the colour most of its
    // inside shows (text and borders take the rest).
    void expectModelBackColours(const std::string& form) {
        for (ui::Control* c : trainer.form(form).controls()) {
            const ui::Props& p = c->props();
            QWidget* w = view.widget(form, c->name(), c->index());
            if (!w || !w->isVisibleTo(view.window(form)) || w->width() < 8 || w->height() < 8) continue;
            bool container = false;
            switch (c->kind()) {
                case ui::Kind::Label:
                    if (p.transparent) continue;
                    break;
                case ui::Kind::CommandButton:
                    if (!p.graphical) continue;  // a plain button is drawn in the desktop's button face
                    break;
                case ui::Kind::PictureBox:
                    if (!p.picture.empty()) continue;
                    container = true;
                    break;
                case ui::Kind::OptionButton: case ui::Kind::CheckBox:
                    if (w->width() <= 24) continue;  // only its box shows: its words are in the picture behind it
                    break;
                case ui::Kind::Frame: container = true; break;
                case ui::Kind::TextBox: case ui::Kind::ListBox: case ui::Kind::ComboBox: break;
                default: continue;
            }
            // A container alone: what it holds paints over it with colours of its own.
            QImage image(w->size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            w->render(&image, QPoint(), QRegion(),
                      container ? QWidget::DrawWindowBackground : QWidget::DrawWindowBackground | QWidget::DrawChildren);
            std::map<QRgb, int> count;
            for (int y = 3; y < image.height() - 3; ++y)
                for (int x = 3; x < image.width() - 3; ++x) ++count[image.pixel(x, y) | 0xFF000000u];
            const auto most = std::max_element(count.begin(), count.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            EXPECT_EQ(QColor(most->first).name().toStdString(), view::toColor(p.backColor).name().toStdString())
                << form << "." << c->name() << "(" << c->index() << ") " << ui::kindName(c->kind());
        }
    }


    // An empty caption shows an empty title bar: a blank, which no platform replaces with the program's name.
    void expectTitleAsTheModelHoldsIt(const std::string& form) {
        const std::string caption = trainer.form(form).props().caption;
        const QString title = view.window(form)->windowTitle();
        if (caption.empty()) EXPECT_EQ(title, " ") << form;
        else EXPECT_EQ(title.toStdString(), caption) << form;
    }

    // The windows on screen, in the model and in Qt; on the main road every one is saved for review.
    void expectWindows(const std::vector<std::string>& names) {
        EXPECT_EQ(trainer.visibleNames(), names);
        EXPECT_EQ(qtVisible(), names);
        view_support::expectNothingUnseenInTheTree(trainer, view);
        for (const std::string& n : names) {
            expectNothingCutOff(n);
            expectTitleAsTheModelHoldsIt(n);
            expectModelBackColours(n);
            view_support::expectEverythingNamed(trainer, view, n);
        }
        ++step_;
        QString dir = qEnvironmentVariable("TRAINER_SCREENS", TRAINER_SCREENS_DIR);
        if (!saveGrabs || dir.isEmpty()) return;
        QDir().mkpath(dir);
        for (const std::string& n : qtVisible()) {
            QString file =
                QString("%1/%2%3-%4.png")
                    .arg(dir, QString::fromStdString(prefix))
                    .arg(step_, 2, 10, QChar('0'))
                    .arg(QString::fromStdString(n));
            EXPECT_TRUE(view.window(n)->grab().save(file)) << file.toStdString();
        }
    }

    // Straight into chapter 1's choice practice, and into the examination in exam mode.
    void toPractice() {
        trainer.click("Form1", "Image1");
        trainer.click("Form59", "Command2");
        trainer.click("Form2", "Optton", 0);
        trainer.click("Form2", "Command1");
        view.sync();
    }
    void toExam() {
        platform.randoms = {0.01};
        trainer.click("Form1", "Image1");
        trainer.click("Form59", "Command4");
        trainer.click("Form47", "Option1", 1);
        trainer.click("Form47", "Command4");
        trainer.click("Form12", "Image3");
        trainer.type("Form13", "Text1", "385526647735");
        trainer.click("Form13", "Image2");
        trainer.click("Form14", "Image2");
        trainer.advance(8000);
        trainer.click("Form15", "Check1");
        trainer.click("Form15", "Image2");
        view.sync();
    }

    ui::ScriptedPlatform platform{scratch()};
    Trainer trainer{platform};
    view::View view{trainer};
    bool saveGrabs = false;
    std::string prefix;  // of the saved grabs' file names

private:
    int step_ = 0;
};


}  // namespace view_road
