#pragma once
// Fill-in questions of the programming, forms, menus, reports and applications chapters (Form44).
// Each block is defined, with its key and its questions, in one of the bank's
// data files; the table lists them in the order they are tested.
#include "content/records.h"

namespace practice {

extern const content::FillInBlock kForm44Block1;  // 程序设计基础 / 程序与程序文件
extern const content::FillInBlock kForm44Block2;  // 程序设计基础 / 程序的基本结构
extern const content::FillInBlock kForm44Block3;  // 程序设计基础 / 多模块程序
extern const content::FillInBlock kForm44Block4;  // 程序设计基础 / 程序调试
extern const content::FillInBlock kForm44Block5;  // 表单设计与应用 / 面向对象的概念
extern const content::FillInBlock kForm44Block6;  // 表单设计与应用 / VFP基类简介
extern const content::FillInBlock kForm44Block7;  // 表单设计与应用 / 创建与管理表单
extern const content::FillInBlock kForm44Block8;  // 表单设计与应用 / 表单设计器
extern const content::FillInBlock kForm44Block9;  // 表单设计与应用 / 常用表单控件
extern const content::FillInBlock kForm44Block10;  // 菜单设计与应用 / VFP系统菜单
extern const content::FillInBlock kForm44Block11;  // 菜单设计与应用 / 下拉式菜单设计
extern const content::FillInBlock kForm44Block12;  // 菜单设计与应用 / 快捷菜单设计
extern const content::FillInBlock kForm44Block13;  // 报表设计 / 创建报表
extern const content::FillInBlock kForm44Block14;  // 报表设计 / 设计报表
extern const content::FillInBlock kForm44Block15;  // 报表设计 / 数据分组和多栏报表
extern const content::FillInBlock kForm44Block16;  // 开发应用程序 / 应用项目综合实践
extern const content::FillInBlock kForm44Block17;  // 开发应用程序 / 应用程序生成器

extern const std::span<const content::FillInBlock* const> kVfpProgrammingFillInBank;

}  // namespace practice
