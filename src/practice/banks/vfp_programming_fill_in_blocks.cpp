#include "practice/banks/vfp_programming_fill_in_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::FillInBlock kForm44Block1 = {{"程序设计基础", "程序与程序文件"}, {}};
constinit const content::FillInBlock kForm44Block2 = {{"程序设计基础", "程序的基本结构"}, {}};
constinit const content::FillInBlock kForm44Block3 = {{"程序设计基础", "多模块程序"}, {}};
constinit const content::FillInBlock kForm44Block4 = {{"程序设计基础", "程序调试"}, {}};
constinit const content::FillInBlock kForm44Block5 = {{"表单设计与应用", "面向对象的概念"}, {}};
constinit const content::FillInBlock kForm44Block6 = {{"表单设计与应用", "VFP基类简介"}, {}};
constinit const content::FillInBlock kForm44Block7 = {{"表单设计与应用", "创建与管理表单"}, {}};
constinit const content::FillInBlock kForm44Block8 = {{"表单设计与应用", "表单设计器"}, {}};
constinit const content::FillInBlock kForm44Block9 = {{"表单设计与应用", "常用表单控件"}, {}};
constinit const content::FillInBlock kForm44Block10 = {{"菜单设计与应用", "VFP系统菜单"}, {}};
constinit const content::FillInBlock kForm44Block11 = {{"菜单设计与应用", "下拉式菜单设计"}, {}};
constinit const content::FillInBlock kForm44Block12 = {{"菜单设计与应用", "快捷菜单设计"}, {}};
constinit const content::FillInBlock kForm44Block13 = {{"报表设计", "创建报表"}, {}};
constinit const content::FillInBlock kForm44Block14 = {{"报表设计", "设计报表"}, {}};
constinit const content::FillInBlock kForm44Block15 = {{"报表设计", "数据分组和多栏报表"}, {}};
constinit const content::FillInBlock kForm44Block16 = {{"开发应用程序", "应用项目综合实践"}, {}};
constinit const content::FillInBlock kForm44Block17 = {{"开发应用程序", "应用程序生成器"}, {}};

}  // namespace practice
