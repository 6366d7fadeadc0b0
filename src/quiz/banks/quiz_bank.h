#pragma once
// The questions of the fifteen chapter quizzes, keyed by chapter name (section empty).
// Each block is defined, with its key and its questions, in one of the bank's
// data files; the table lists them in the order they are tested.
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

extern const std::span<const content::QuizChapter* const> kQuizBank;

}  // namespace quiz
