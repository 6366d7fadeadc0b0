#include "practice/banks/basics_choice_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::ChoiceBlock kForm40Block9 = {{"程序设计基础", "程序设计方法与风格"}, {}};
constinit const content::ChoiceBlock kForm40Block10 = {{"程序设计基础", "结构化程序设计"}, {}};
constinit const content::ChoiceBlock kForm40Block11 = {{"程序设计基础", "面向对象的程序设计"}, {}};
constinit const content::ChoiceBlock kForm40Block12 = {{"软件工程基础", "软件工程基本概念"}, {}};
constinit const content::ChoiceBlock kForm40Block13 = {{"软件工程基础", "结构化分析方法"}, {}};
constinit const content::ChoiceBlock kForm40Block14 = {{"软件工程基础", "结构化设计方法"}, {}};
constinit const content::ChoiceBlock kForm40Block15 = {{"软件工程基础", "软件测试"}, {}};
constinit const content::ChoiceBlock kForm40Block16 = {{"软件工程基础", "程序调试"}, {}};
constinit const content::ChoiceBlock kForm40Block17 = {{"数据库设计基础", "数据库系统的基本概念"}, {}};
constinit const content::ChoiceBlock kForm40Block18 = {{"数据库设计基础", "数据模型"}, {}};
constinit const content::ChoiceBlock kForm40Block19 = {{"数据库设计基础", "关系代数"}, {}};
constinit const content::ChoiceBlock kForm40Block20 = {{"数据库设计基础", "数据库设计与管理"}, {}};

}  // namespace practice
