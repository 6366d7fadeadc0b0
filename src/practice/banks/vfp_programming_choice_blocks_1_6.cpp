#include "practice/banks/vfp_programming_choice_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::ChoiceBlock kForm45Block1 = {{"程序设计基础", "程序的基本结构"}, {}};
constinit const content::ChoiceBlock kForm45Block2 = {{"程序设计基础", "多模块程序"}, {}};
constinit const content::ChoiceBlock kForm45Block3 = {{"程序设计基础", "程序调试"}, {}};
constinit const content::ChoiceBlock kForm45Block4 = {{"表单设计与应用", "面向对象的概念"}, {}};
constinit const content::ChoiceBlock kForm45Block5 = {{"表单设计与应用", "VFP基类简介"}, {}};
constinit const content::ChoiceBlock kForm45Block6 = {{"表单设计与应用", "创建与管理表单"}, {}};

}  // namespace practice
