#pragma once
// The fifteen chapter quizzes, each held once: which window asks it, its
// questions (keyed by chapter name, section empty) and the topics the analysis
// scores it by. Each chapter's questions are defined, with their key, in one of
// the bank's data files; the table lists the chapters in the order of the quiz
// chapter combo.
#include <array>
#include <span>

#include "content/records.h"

namespace quiz {

extern const content::QuizChapter kQuizChapter1;  // 数据结构与算法
extern const content::QuizChapter kQuizChapter2;  // 程序设计基础
extern const content::QuizChapter kQuizChapter3;  // 软件工程基础
extern const content::QuizChapter kQuizChapter4;  // 数据库设计基础
extern const content::QuizChapter kQuizChapter5;  // Visual FoxPro基础
extern const content::QuizChapter kQuizChapter6;  // Visual FoxPro系统初步
extern const content::QuizChapter kQuizChapter7;  // 数据与数据运算
extern const content::QuizChapter kQuizChapter8;  // Visual FoxPro数据库及其操作
extern const content::QuizChapter kQuizChapter9;  // 关系数据库标准语言SQL
extern const content::QuizChapter kQuizChapter10;  // 查询与视图
extern const content::QuizChapter kQuizChapter11;  // 程序设计
extern const content::QuizChapter kQuizChapter12;  // 表单设计与应用
extern const content::QuizChapter kQuizChapter13;  // 菜单设计与应用
extern const content::QuizChapter kQuizChapter14;  // 报表设计
extern const content::QuizChapter kQuizChapter15;  // 开发应用程序

// The subject of a chapter, and so its quiz window: Form4 asks the Visual
// FoxPro chapters, Form41 the public-basics chapters.
enum class Subject { VisualFoxPro, PublicBasics };

// One of a chapter's four topic slots: a run of question numbers, and for one
// topic a further question after the run. A free slot has an empty name and no run.
struct TopicSlot {
    content::Text name;
    int first = 0;
    int last = 0;
    int extra = 0;  // 0 when the run is all

    constexpr bool used() const { return first > 0; }
    constexpr int size() const { return used() ? last - first + 1 + (extra > 0 ? 1 : 0) : 0; }
    constexpr bool holds(int q) const { return used() && ((q >= first && q <= last) || q == extra); }
};

// A chapter's name is its questions' key; the analysis scores by the questions' own keys.
struct QuizChapterRow {
    Subject subject;
    const content::QuizChapter* questions;
    std::array<TopicSlot, 4> topics;

    constexpr content::Text chapter() const { return questions->key.chapter; }
    // K, the number of questions judged.
    constexpr int count() const { return static_cast<int>(questions->questions.size()); }
    // The key letter of question q, 1 to K.
    constexpr char key(int q) const { return questions->questions[static_cast<std::size_t>(q - 1)].key; }
};

// The four public-basics chapters, then the eleven Visual FoxPro chapters.
extern const std::span<const QuizChapterRow> kQuizChapters;

// The chapter of that exact name, found as content::find finds a block, or null.
const QuizChapterRow* findChapter(content::Text name);
// Its questions, or null.
const content::QuizChapter* chapterQuestions(content::Text name);

}  // namespace quiz
