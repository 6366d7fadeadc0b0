#include "practice/banks/practice_fill_in_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::FillInBlock kForm5Block21 = {{"Visual FoxPro基础", "数据库基础知识"}, {}};
constinit const content::FillInBlock kForm5Block22 = {{"Visual FoxPro基础", "关系数据库"}, {}};
constinit const content::FillInBlock kForm5Block23 = {{"Visual FoxPro基础", "数据库设计基础"}, {}};
constinit const content::FillInBlock kForm5Block24 = {{"Visual FoxPro基础", "VFP系统概述"}, {}};
constinit const content::FillInBlock kForm5Block25 = {{"Visual FoxPro系统初步", "VFP的安装与启动"}, {}};
constinit const content::FillInBlock kForm5Block26 = {{"Visual FoxPro系统初步", "VFP的用户界面"}, {}};
constinit const content::FillInBlock kForm5Block27 = {{"Visual FoxPro系统初步", "项目管理器"}, {}};
constinit const content::FillInBlock kForm5Block28 = {{"Visual FoxPro系统初步", "VFP向导、设计器、生成器简介"}, {}};
constinit const content::FillInBlock kForm5Block29 = {{"数据与数据运算", "常量与变量"}, {}};
constinit const content::FillInBlock kForm5Block30 = {{"数据与数据运算", "表达式"}, {}};
constinit const content::FillInBlock kForm5Block31 = {{"数据与数据运算", "常用函数"}, {}};
constinit const content::FillInBlock kForm5Block32 = {{"Visual FoxPro数据库及其操作", "VFP数据库及其建立"}, {}};
constinit const content::FillInBlock kForm5Block33 = {{"Visual FoxPro数据库及其操作", "建立数据库表"}, {}};
constinit const content::FillInBlock kForm5Block34 = {{"Visual FoxPro数据库及其操作", "表的基本操作"}, {}};
constinit const content::FillInBlock kForm5Block35 = {{"Visual FoxPro数据库及其操作", "索引"}, {}};
constinit const content::FillInBlock kForm5Block36 = {{"Visual FoxPro数据库及其操作", "数据完整性"}, {}};
constinit const content::FillInBlock kForm5Block37 = {{"Visual FoxPro数据库及其操作", "自由表"}, {}};
constinit const content::FillInBlock kForm5Block38 = {{"Visual FoxPro数据库及其操作", "多个表的同时使用"}, {}};
constinit const content::FillInBlock kForm5Block39 = {{"Visual FoxPro数据库及其操作", "排序"}, {}};
constinit const content::FillInBlock kForm5Block40 = {{"关系数据库标准语言SQL", "SQL 概述"}, {}};
constinit const content::FillInBlock kForm5Block41 = {{"关系数据库标准语言SQL", "查询功能"}, {}};
constinit const content::FillInBlock kForm5Block42 = {{"关系数据库标准语言SQL", "操作功能"}, {}};
constinit const content::FillInBlock kForm5Block43 = {{"关系数据库标准语言SQL", "定义功能"}, {}};
constinit const content::FillInBlock kForm5Block44 = {{"查询与视图", "查询"}, {}};
constinit const content::FillInBlock kForm5Block45 = {{"查询与视图", "视图"}, {}};

}  // namespace practice
