#include "practice/banks/vfp_intro_choice_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::ChoiceBlock kForm6Block1 = {{"Visual FoxPro基础", "数据库基础知识"}, {}};
constinit const content::ChoiceBlock kForm6Block2 = {{"Visual FoxPro基础", "关系数据库"}, {}};
constinit const content::ChoiceBlock kForm6Block3 = {{"Visual FoxPro基础", "数据库设计基础"}, {}};
constinit const content::ChoiceBlock kForm6Block4 = {{"Visual FoxPro基础", "VFP系统概述"}, {}};
constinit const content::ChoiceBlock kForm6Block5 = {{"Visual FoxPro系统初步", "VFP的安装与启动"}, {}};
constinit const content::ChoiceBlock kForm6Block6 = {{"Visual FoxPro系统初步", "VFP的用户界面"}, {}};
constinit const content::ChoiceBlock kForm6Block7 = {{"Visual FoxPro系统初步", "项目管理器"}, {}};
constinit const content::ChoiceBlock kForm6Block8 = {{"Visual FoxPro系统初步", "VFP向导、设计器、生成器简介"}, {}};

}  // namespace practice
