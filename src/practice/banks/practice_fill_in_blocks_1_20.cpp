#include "practice/banks/practice_fill_in_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::FillInBlock kForm5Block1 = {{"数据结构与算法", "算法"}, {}};
constinit const content::FillInBlock kForm5Block2 = {{"数据结构与算法", "数据结构的基本概念"}, {}};
constinit const content::FillInBlock kForm5Block3 = {{"数据结构与算法", "线性表及其顺序存储结构"}, {}};
constinit const content::FillInBlock kForm5Block4 = {{"数据结构与算法", "栈和队列"}, {}};
constinit const content::FillInBlock kForm5Block5 = {{"数据结构与算法", "线性链表"}, {}};
constinit const content::FillInBlock kForm5Block6 = {{"数据结构与算法", "树与二叉树"}, {}};
constinit const content::FillInBlock kForm5Block7 = {{"数据结构与算法", "查找技术"}, {}};
constinit const content::FillInBlock kForm5Block8 = {{"数据结构与算法", "排序技术"}, {}};
constinit const content::FillInBlock kForm5Block9 = {{"程序设计基础", "程序设计方法与风格"}, {}};
constinit const content::FillInBlock kForm5Block10 = {{"程序设计基础", "结构化程序设计"}, {}};
constinit const content::FillInBlock kForm5Block11 = {{"程序设计基础", "面向对象的程序设计"}, {}};
constinit const content::FillInBlock kForm5Block12 = {{"软件工程基础", "软件工程基本概念"}, {}};
constinit const content::FillInBlock kForm5Block13 = {{"软件工程基础", "结构化分析方法"}, {}};
constinit const content::FillInBlock kForm5Block14 = {{"软件工程基础", "结构化设计方法"}, {}};
constinit const content::FillInBlock kForm5Block15 = {{"软件工程基础", "软件测试"}, {}};
constinit const content::FillInBlock kForm5Block16 = {{"软件工程基础", "程序调试"}, {}};
constinit const content::FillInBlock kForm5Block17 = {{"数据库设计基础", "数据库系统的基本概念"}, {}};
constinit const content::FillInBlock kForm5Block18 = {{"数据库设计基础", "数据模型"}, {}};
constinit const content::FillInBlock kForm5Block19 = {{"数据库设计基础", "关系代数"}, {}};
constinit const content::FillInBlock kForm5Block20 = {{"数据库设计基础", "数据库设计与管理"}, {}};

}  // namespace practice
