// Text as the view draws it: sample tables in columns, quiz questions whole, captions
// painted where the cut-off check measures them, bold and emoji in the real faces.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTextLayout>
#include <functional>

#include "quiz/banks/quiz_bank.h"

#include "view/road.h"

namespace {

using namespace view_road;

// The sample tables of the choice screens line up in the stem box's font: each
// character a blank's width or two, so a cell's display column is its place.
TEST_F(ViewRoad, SampleTablesLineUpInTheStemBoxFont) {
    const struct {
        const char* form;
        int chapter, section, set;
        std::vector<int> questions;  // the first of each run
    } rows[] = {
        {"Form43", 4, 1, 0, {25, 35}},
        {"Form43", 4, 1, 1, {11, 21, 26, 32}},
        {"Form43", 4, 3, 0, {17, 23}},
        {"Form45", 6, 1, 0, {3, 5}},
    };
    trainer.click("Form1", "Image1");
    trainer.click("Form59", "Command2");
    for (const auto& r : rows) {
        trainer.click("Form2", "Optton", r.chapter);
        trainer.select(trainer.Form2.List1, r.section);
        trainer.click("Form2", "Command1");
        if (r.set) trainer.select(trainer.Form43.List1, r.set);
        int at = 0;
        for (int question : r.questions) {
            for (; at < question; ++at) trainer.click(r.form, "cmd", 1);
            view.sync();
            auto* box = as<QPlainTextEdit>(widget(r.form, "Text2"));
            ASSERT_NE(box, nullptr);
            const QFontMetricsF fm(box->font());
            const qreal blank = fm.horizontalAdvance(' ');
            const QStringList lines = box->toPlainText().split('\n');
            int numbered = 0;
            while (numbered < lines.size() && !lines[numbered].startsWith(QString::number(question) + ".")) ++numbered;
            ASSERT_LT(numbered, lines.size()) << question;
            ASSERT_GT(numbered, 1) << question;
            for (int i = 1; i < numbered; ++i) {
                const QString& line = lines[i];
                int columns = 0;
                for (int c = 0; c < line.size(); ++c) {
                    if (line[c] != ' ' && (c == 0 || line[c - 1] == ' ')) {
                        EXPECT_NEAR(fm.horizontalAdvance(line.left(c)), columns * blank, 1.0)
                            << r.form << " " << question << ": " << line.toStdString();
                    }
                    columns += line[c].unicode() < 0x80 ? 1 : 2;
                }
            }
        }
        trainer.click(r.form, "Command5");
    }
}

// Every stem and option caption of the quiz fits the window that asks it.
TEST_F(ViewRoad, EveryQuizQuestionFitsItsWindow) {
    trainer.click("Form1", "Image1");
    trainer.click("Form59", "Command3");
    for (const quiz::QuizChapterRow& row : quiz::kQuizChapters) {
        const std::string chapter(row.chapter());
        const std::string form = trainer.Form4.shown() ? "Form4" : "Form41";
        trainer.select(form, "Combo1", chapter);
        const std::string asking = quiz::isPublicBasics(chapter) ? "Form41" : "Form4";
        const int k = row.count();
        for (int q = 1; q <= k; ++q) {
            trainer.click(asking, "cmd", 1);
            view.sync();
            SCOPED_TRACE(std::string(chapter) + " " + std::to_string(q));
            expectNothingCutOff(asking);
        }
    }
}

// The cut-off check measures a caption where its widget paints it: every pixel of the
// caption lies in the room the widget gives for it, and a caption too big for that room
// counts as cut, although the style's own room for a push button would hold it.
TEST(ViewText, CaptionsArePaintedInTheRoomTheCutOffCheckMeasures) {
    QWidget window;
    window.resize(400, 200);
    view::Button graphical(&window), plain(&window);
    graphical.graphical = true;
    view::OptionWidget option(&window);
    view::CheckWidget check(&window);
    view::FrameWidget frame(&window);
    const struct {
        const char* name;
        QWidget* widget;
        std::function<void(const QString&)> setText;
        std::function<view::TextPlace()> place;
    } rows[] = {
        {"graphical button", &graphical, [&](const QString& t) { graphical.setText(t); },
         [&] { return graphical.textPlace(); }},
        {"push button", &plain, [&](const QString& t) { plain.setText(t); }, [&] { return plain.textPlace(); }},
        {"option", &option, [&](const QString& t) { option.setText(t); }, [&] { return option.textPlace(); }},
        {"check box", &check, [&](const QString& t) { check.setText(t); }, [&] { return check.textPlace(); }},
        {"frame", &frame, [&](const QString& t) { frame.caption = t; }, [&] { return frame.textPlace(); }},
    };
    const QColor ink(255, 0, 0);
    frame.fore = ink;
    frame.back = Qt::white;
    for (const auto& r : rows) {
        QWidget* w = r.widget;
        w->setGeometry(10, 10, 120, 40);
        w->setFont(view::toFont({"宋体", 9}));
        QPalette pal = w->palette();
        for (auto role : {QPalette::ButtonText, QPalette::WindowText}) pal.setColor(role, ink);
        pal.setColor(QPalette::Button, Qt::white);
        w->setPalette(pal);
        r.setText("返回 Wg");
        const QImage image = w->grab().toImage();
        QRect drawn;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qRed(image.pixel(x, y)) - qGreen(image.pixel(x, y)) > 60) drawn |= QRect(x, y, 1, 1);
        ASSERT_FALSE(drawn.isEmpty()) << r.name;
        EXPECT_TRUE(r.place().room.contains(drawn)) << r.name;
        EXPECT_EQ(view_support::cutOff(w), "") << r.name;
    }
    // 64 x 30: the style would give a push button's caption 62 x 28; the bevel leaves 58 x 24,
    // too narrow for three characters of 20 px.
    graphical.setGeometry(10, 10, 64, 30);
    graphical.setFont(view::toFont({"宋体", 15}));
    graphical.setText("交试卷");
    ASSERT_EQ(QFontMetrics(graphical.font()).horizontalAdvance("交试卷"), 60);
    EXPECT_NE(view_support::cutOff(&graphical), "");
    graphical.graphical = false;
    EXPECT_EQ(view_support::cutOff(&graphical), "");
}

// The Song face has no bold of its own: what asks for bold must still look bold.
TEST(ViewFonts, BoldTextLooksBoldInTheSongFace) {
    auto ink = [](const ui::Font& f) {
        QImage image(400, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(view::toFont(f));
        p.setPen(Qt::black);
        p.drawText(4, 30, QString::fromUtf8("提示：模拟准考证号为385526647735"));
        p.end();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    for (double points : {9.0, 10.5, 12.0, 15.0}) {
        const int regular = ink({"宋体", points, false}), bold = ink({"宋体", points, true});
        EXPECT_GT(bold, regular * 3 / 2) << points << " pt: " << regular << " and " << bold;
    }
}

// What a candidate types beyond the CJK faces, an emoji with its skin tone, is drawn with glyphs, not boxes.
TEST(ViewFonts, TypedEmojiAreDrawnWithGlyphs) {
    QTextLayout layout(QString::fromUtf8("答案👍🏽"), view::toFont({"宋体", 9}));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool emojiFace = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
        emojiFace = emojiFace || run.rawFont().familyName().contains("Emoji");
    }
    EXPECT_TRUE(emojiFace);
}

}  // namespace
