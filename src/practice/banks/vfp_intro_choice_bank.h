#pragma once
// Choice questions of the fundamentals, data and tables screen (Form6).
// Each block is defined, with its key and its questions, in one of the bank's
// data files; the table lists them in the order they are tested.
#include "content/records.h"

namespace practice {

extern const content::ChoiceBlock kForm6Block1;  // Visual FoxPro基础 / 数据库基础知识
extern const content::ChoiceBlock kForm6Block2;  // Visual FoxPro基础 / 关系数据库
extern const content::ChoiceBlock kForm6Block3;  // Visual FoxPro基础 / 数据库设计基础
extern const content::ChoiceBlock kForm6Block4;  // Visual FoxPro基础 / VFP系统概述
extern const content::ChoiceBlock kForm6Block5;  // Visual FoxPro系统初步 / VFP的安装与启动
extern const content::ChoiceBlock kForm6Block6;  // Visual FoxPro系统初步 / VFP的用户界面
extern const content::ChoiceBlock kForm6Block7;  // Visual FoxPro系统初步 / 项目管理器
extern const content::ChoiceBlock kForm6Block8;  // Visual FoxPro系统初步 / VFP向导、设计器、生成器简介
extern const content::ChoiceBlock kForm6Block9;  // 数据与数据运算 / 常量与变量 / set 0
extern const content::ChoiceBlock kForm6Block10;  // 数据与数据运算 / 常量与变量 / set 1
extern const content::ChoiceBlock kForm6Block11;  // 数据与数据运算 / 表达式
extern const content::ChoiceBlock kForm6Block12;  // 数据与数据运算 / 常用函数 / set 0
extern const content::ChoiceBlock kForm6Block13;  // 数据与数据运算 / 常用函数 / set 1
extern const content::ChoiceBlock kForm6Block14;  // Visual FoxPro数据库及其操作 / VFP数据库及其建立
extern const content::ChoiceBlock kForm6Block15;  // Visual FoxPro数据库及其操作 / 建立数据库表
extern const content::ChoiceBlock kForm6Block16;  // Visual FoxPro数据库及其操作 / 表的基本操作
extern const content::ChoiceBlock kForm6Block17;  // Visual FoxPro数据库及其操作 / 索引 / set 0
extern const content::ChoiceBlock kForm6Block18;  // Visual FoxPro数据库及其操作 / 索引 / set 1
extern const content::ChoiceBlock kForm6Block19;  // Visual FoxPro数据库及其操作 / 数据完整性

extern const std::span<const content::ChoiceBlock* const> kVfpIntroChoiceBank;

}  // namespace practice
