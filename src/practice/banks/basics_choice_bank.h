#pragma once
// Choice questions of the public-basics screen (Form40).
// Each block is defined, with its key and its questions, in one of the bank's
// data files; the table lists them in the order they are tested.
#include "content/records.h"

namespace practice {

extern const content::ChoiceBlock kForm40Block1;  // 数据结构与算法 / 算法
extern const content::ChoiceBlock kForm40Block2;  // 数据结构与算法 / 数据结构的基本概念
extern const content::ChoiceBlock kForm40Block3;  // 数据结构与算法 / 线性表及其顺序存储结构
extern const content::ChoiceBlock kForm40Block4;  // 数据结构与算法 / 栈和队列
extern const content::ChoiceBlock kForm40Block5;  // 数据结构与算法 / 线性链表
extern const content::ChoiceBlock kForm40Block6;  // 数据结构与算法 / 树与二叉树
extern const content::ChoiceBlock kForm40Block7;  // 数据结构与算法 / 查找技术
extern const content::ChoiceBlock kForm40Block8;  // 数据结构与算法 / 排序技术
extern const content::ChoiceBlock kForm40Block9;  // 程序设计基础 / 程序设计方法与风格
extern const content::ChoiceBlock kForm40Block10;  // 程序设计基础 / 结构化程序设计
extern const content::ChoiceBlock kForm40Block11;  // 程序设计基础 / 面向对象的程序设计
extern const content::ChoiceBlock kForm40Block12;  // 软件工程基础 / 软件工程基本概念
extern const content::ChoiceBlock kForm40Block13;  // 软件工程基础 / 结构化分析方法
extern const content::ChoiceBlock kForm40Block14;  // 软件工程基础 / 结构化设计方法
extern const content::ChoiceBlock kForm40Block15;  // 软件工程基础 / 软件测试
extern const content::ChoiceBlock kForm40Block16;  // 软件工程基础 / 程序调试
extern const content::ChoiceBlock kForm40Block17;  // 数据库设计基础 / 数据库系统的基本概念
extern const content::ChoiceBlock kForm40Block18;  // 数据库设计基础 / 数据模型
extern const content::ChoiceBlock kForm40Block19;  // 数据库设计基础 / 关系代数
extern const content::ChoiceBlock kForm40Block20;  // 数据库设计基础 / 数据库设计与管理

extern const std::span<const content::ChoiceBlock* const> kBasicsChoiceBank;

}  // namespace practice
