#pragma once
// Choice questions of the programming, forms, menus, reports and applications screen (Form45).
// Each block is defined, with its key and its questions, in one of the bank's
// data files; the table lists them in the order they are tested.
#include "content/records.h"

namespace practice {

extern const content::ChoiceBlock kForm45Block1;  // 程序设计基础 / 程序的基本结构
extern const content::ChoiceBlock kForm45Block2;  // 程序设计基础 / 多模块程序
extern const content::ChoiceBlock kForm45Block3;  // 程序设计基础 / 程序调试
extern const content::ChoiceBlock kForm45Block4;  // 表单设计与应用 / 面向对象的概念
extern const content::ChoiceBlock kForm45Block5;  // 表单设计与应用 / VFP基类简介
extern const content::ChoiceBlock kForm45Block6;  // 表单设计与应用 / 创建与管理表单
extern const content::ChoiceBlock kForm45Block7;  // 表单设计与应用 / 表单设计器
extern const content::ChoiceBlock kForm45Block8;  // 表单设计与应用 / 常用表单控件
extern const content::ChoiceBlock kForm45Block9;  // 菜单设计与应用 / VFP系统菜单
extern const content::ChoiceBlock kForm45Block10;  // 菜单设计与应用 / 下拉式菜单设计
extern const content::ChoiceBlock kForm45Block11;  // 菜单设计与应用 / 快捷菜单设计
extern const content::ChoiceBlock kForm45Block12;  // 报表设计 / 创建报表
extern const content::ChoiceBlock kForm45Block13;  // 报表设计 / 设计报表
extern const content::ChoiceBlock kForm45Block14;  // 报表设计 / 数据分组和多栏报表
extern const content::ChoiceBlock kForm45Block15;  // 开发应用程序 / 应用项目综合实践
extern const content::ChoiceBlock kForm45Block16;  // 开发应用程序 / 应用程序生成器

extern const std::span<const content::ChoiceBlock* const> kVfpProgrammingChoiceBank;

}  // namespace practice
