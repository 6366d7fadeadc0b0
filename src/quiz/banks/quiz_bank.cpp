#include "quiz/banks/quiz_bank.h"

#include "content/lookup.h"

namespace quiz {

namespace {
using enum Subject;

constinit const QuizChapterRow kTable[] = {
    {PublicBasics, &kQuizChapter1,  // 数据结构与算法
     {{{"算法与数据结构基本概念", 1, 4}, {"线性表、栈和队列", 5, 11}, {"树与二叉树", 12, 15}, {"查找与排序", 16, 18}}}},
    {PublicBasics, &kQuizChapter2,  // 程序设计基础
     {{{"程序设计方法与风格", 1, 1}, {"结构化程序设计", 2, 2}, {"面向对象的程序设计", 3, 5}, {}}}},
    {PublicBasics, &kQuizChapter3,  // 软件工程基础
     {{{"软件工程基本概念", 1, 6}, {"结构化分析方法与设计方法", 7, 11}, {"软件测试与程序调试", 12, 18}, {}}}},
    {PublicBasics, &kQuizChapter4,  // 数据库设计基础
     {{{"数据库系统的基本概念", 1, 4}, {"数据模型", 5, 8}, {"关系代数", 9, 11}, {"数据库设计与管理", 12, 15}}}},
    {VisualFoxPro, &kQuizChapter5,  // Visual FoxPro基础
     {{{"数据库基础知识", 1, 6}, {"关系数据库", 7, 11}, {"数据库设计基础", 12, 15}, {"Visual FoxPro系统概述", 16, 17}}}},
    {VisualFoxPro, &kQuizChapter6,  // Visual FoxPro系统初步
     {{{"VFP的安装与启动", 1, 2},
       {"VFP的用户界面", 3, 4},
       {"项目管理器", 5, 9},
       {"VFP向导、设计器、生成器简介", 10, 11}}}},
    {VisualFoxPro, &kQuizChapter7,  // 数据与数据运算
     {{{"常量与变量", 1, 10}, {"表达式", 11, 18}, {"常用函数", 19, 30}, {}}}},
    // Question 40 counts for the second topic, after its run.
    {VisualFoxPro, &kQuizChapter8,  // Visual FoxPro数据库及其操作
     {{{"VFP数据库及其建立", 1, 3}, {"数据库表及其操作", 4, 35, 40}, {"自由表", 36, 37}, {"多个表的同时使用", 38, 39}}}},
    {VisualFoxPro, &kQuizChapter9,  // 关系数据库标准语言SQL
     {{{"SQL 概述", 1, 3}, {"查询功能", 4, 16}, {"操作功能", 17, 20}, {"定义功能", 21, 23}}}},
    {VisualFoxPro, &kQuizChapter10,  // 查询与视图
     {{{"查询", 1, 7}, {"视图", 8, 13}, {}, {}}}},
    {VisualFoxPro, &kQuizChapter11,  // 程序设计
     {{{"程序与程序文件", 1, 5}, {"程序的基本结构", 6, 7}, {"多模块程序", 8, 12}, {"程序调试", 13, 14}}}},
    {VisualFoxPro, &kQuizChapter12,  // 表单设计与应用
     {{{"对象与基类", 1, 9}, {"创建与管理表单", 10, 14}, {"表单设计器", 15, 22}, {"常用表单控件", 23, 29}}}},
    {VisualFoxPro, &kQuizChapter13,  // 菜单设计与应用
     {{{"VFP系统菜单", 1, 3}, {"下拉式菜单设计", 4, 6}, {"快捷菜单设计", 7, 8}, {}}}},
    {VisualFoxPro, &kQuizChapter14,  // 报表设计
     {{{"创建报表", 1, 2}, {"设计报表", 3, 7}, {"数据分组和多栏报表", 8, 9}, {}}}},
    {VisualFoxPro, &kQuizChapter15,  // 开发应用程序
     {{{"应用项目综合实践", 1, 8}, {"应用程序生成器", 9, 13}, {}, {}}}},
};
}  // namespace

constinit const std::span<const QuizChapterRow> kQuizChapters = kTable;

const QuizChapterRow* findChapter(content::Text name) {
    for (const QuizChapterRow& c : kQuizChapters)
        if (content::matches(c.questions->key, name, "", content::kAnySet)) return &c;
    return nullptr;
}

const content::QuizChapter* chapterQuestions(content::Text name) {
    const QuizChapterRow* c = findChapter(name);
    return c ? c->questions : nullptr;
}

}  // namespace quiz
