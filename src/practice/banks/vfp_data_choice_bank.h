#pragma once
// Choice questions of the tables, SQL, queries and views screen (Form43).
// Each block is defined, with its key and its questions, in one of the bank's
// data files; the table lists them in the order they are tested.
#include "content/records.h"

namespace practice {

extern const content::ChoiceBlock kForm43Block1;  // Visual FoxPro数据库及其操作 / 自由表
extern const content::ChoiceBlock kForm43Block2;  // Visual FoxPro数据库及其操作 / 多个表的同时使用
extern const content::ChoiceBlock kForm43Block3;  // Visual FoxPro数据库及其操作 / 排序
extern const content::ChoiceBlock kForm43Block4;  // 关系数据库标准语言SQL / SQL 概述
extern const content::ChoiceBlock kForm43Block5;  // 关系数据库标准语言SQL / 查询功能 / set 0
extern const content::ChoiceBlock kForm43Block6;  // 关系数据库标准语言SQL / 查询功能 / set 1
extern const content::ChoiceBlock kForm43Block7;  // 关系数据库标准语言SQL / 操作功能
extern const content::ChoiceBlock kForm43Block8;  // 关系数据库标准语言SQL / 定义功能
extern const content::ChoiceBlock kForm43Block9;  // 查询与视图 / 查询
extern const content::ChoiceBlock kForm43Block10;  // 查询与视图 / 视图
extern const content::ChoiceBlock kForm43Block11;  // 程序设计基础 / 程序与程序文件

extern const std::span<const content::ChoiceBlock* const> kVfpDataChoiceBank;

}  // namespace practice
