#include "practice/banks/vfp_programming_choice_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::ChoiceBlock kForm45Block7 = {{"表单设计与应用", "表单设计器"}, {}};
constinit const content::ChoiceBlock kForm45Block8 = {{"表单设计与应用", "常用表单控件"}, {}};
constinit const content::ChoiceBlock kForm45Block9 = {{"菜单设计与应用", "VFP系统菜单"}, {}};
constinit const content::ChoiceBlock kForm45Block10 = {{"菜单设计与应用", "下拉式菜单设计"}, {}};
constinit const content::ChoiceBlock kForm45Block11 = {{"菜单设计与应用", "快捷菜单设计"}, {}};
constinit const content::ChoiceBlock kForm45Block12 = {{"报表设计", "创建报表"}, {}};
constinit const content::ChoiceBlock kForm45Block13 = {{"报表设计", "设计报表"}, {}};
constinit const content::ChoiceBlock kForm45Block14 = {{"报表设计", "数据分组和多栏报表"}, {}};
constinit const content::ChoiceBlock kForm45Block15 = {{"开发应用程序", "应用项目综合实践"}, {}};
constinit const content::ChoiceBlock kForm45Block16 = {{"开发应用程序", "应用程序生成器"}, {}};

}  // namespace practice
