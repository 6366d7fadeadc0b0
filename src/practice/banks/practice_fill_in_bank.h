#pragma once
// Fill-in questions of chapters 0 to 5 and the public-basics chapters (Form5).
// Each block is defined, with its key and its questions, in one of the bank's
// data files; the table lists them in the order they are tested.
#include "content/records.h"

namespace practice {

extern const content::FillInBlock kForm5Block1;  // 数据结构与算法 / 算法
extern const content::FillInBlock kForm5Block2;  // 数据结构与算法 / 数据结构的基本概念
extern const content::FillInBlock kForm5Block3;  // 数据结构与算法 / 线性表及其顺序存储结构
extern const content::FillInBlock kForm5Block4;  // 数据结构与算法 / 栈和队列
extern const content::FillInBlock kForm5Block5;  // 数据结构与算法 / 线性链表
extern const content::FillInBlock kForm5Block6;  // 数据结构与算法 / 树与二叉树
extern const content::FillInBlock kForm5Block7;  // 数据结构与算法 / 查找技术
extern const content::FillInBlock kForm5Block8;  // 数据结构与算法 / 排序技术
extern const content::FillInBlock kForm5Block9;  // 程序设计基础 / 程序设计方法与风格
extern const content::FillInBlock kForm5Block10;  // 程序设计基础 / 结构化程序设计
extern const content::FillInBlock kForm5Block11;  // 程序设计基础 / 面向对象的程序设计
extern const content::FillInBlock kForm5Block12;  // 软件工程基础 / 软件工程基本概念
extern const content::FillInBlock kForm5Block13;  // 软件工程基础 / 结构化分析方法
extern const content::FillInBlock kForm5Block14;  // 软件工程基础 / 结构化设计方法
extern const content::FillInBlock kForm5Block15;  // 软件工程基础 / 软件测试
extern const content::FillInBlock kForm5Block16;  // 软件工程基础 / 程序调试
extern const content::FillInBlock kForm5Block17;  // 数据库设计基础 / 数据库系统的基本概念
extern const content::FillInBlock kForm5Block18;  // 数据库设计基础 / 数据模型
extern const content::FillInBlock kForm5Block19;  // 数据库设计基础 / 关系代数
extern const content::FillInBlock kForm5Block20;  // 数据库设计基础 / 数据库设计与管理
extern const content::FillInBlock kForm5Block21;  // Visual FoxPro基础 / 数据库基础知识
extern const content::FillInBlock kForm5Block22;  // Visual FoxPro基础 / 关系数据库
extern const content::FillInBlock kForm5Block23;  // Visual FoxPro基础 / 数据库设计基础
extern const content::FillInBlock kForm5Block24;  // Visual FoxPro基础 / VFP系统概述
extern const content::FillInBlock kForm5Block25;  // Visual FoxPro系统初步 / VFP的安装与启动
extern const content::FillInBlock kForm5Block26;  // Visual FoxPro系统初步 / VFP的用户界面
extern const content::FillInBlock kForm5Block27;  // Visual FoxPro系统初步 / 项目管理器
extern const content::FillInBlock kForm5Block28;  // Visual FoxPro系统初步 / VFP向导、设计器、生成器简介
extern const content::FillInBlock kForm5Block29;  // 数据与数据运算 / 常量与变量
extern const content::FillInBlock kForm5Block30;  // 数据与数据运算 / 表达式
extern const content::FillInBlock kForm5Block31;  // 数据与数据运算 / 常用函数
extern const content::FillInBlock kForm5Block32;  // Visual FoxPro数据库及其操作 / VFP数据库及其建立
extern const content::FillInBlock kForm5Block33;  // Visual FoxPro数据库及其操作 / 建立数据库表
extern const content::FillInBlock kForm5Block34;  // Visual FoxPro数据库及其操作 / 表的基本操作
extern const content::FillInBlock kForm5Block35;  // Visual FoxPro数据库及其操作 / 索引
extern const content::FillInBlock kForm5Block36;  // Visual FoxPro数据库及其操作 / 数据完整性
extern const content::FillInBlock kForm5Block37;  // Visual FoxPro数据库及其操作 / 自由表
extern const content::FillInBlock kForm5Block38;  // Visual FoxPro数据库及其操作 / 多个表的同时使用
extern const content::FillInBlock kForm5Block39;  // Visual FoxPro数据库及其操作 / 排序
extern const content::FillInBlock kForm5Block40;  // 关系数据库标准语言SQL / SQL 概述
extern const content::FillInBlock kForm5Block41;  // 关系数据库标准语言SQL / 查询功能
extern const content::FillInBlock kForm5Block42;  // 关系数据库标准语言SQL / 操作功能
extern const content::FillInBlock kForm5Block43;  // 关系数据库标准语言SQL / 定义功能
extern const content::FillInBlock kForm5Block44;  // 查询与视图 / 查询
extern const content::FillInBlock kForm5Block45;  // 查询与视图 / 视图

extern const std::span<const content::FillInBlock* const> kPracticeFillInBank;

}  // namespace practice
