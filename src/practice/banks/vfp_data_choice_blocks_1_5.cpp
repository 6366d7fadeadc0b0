#include "practice/banks/vfp_data_choice_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::ChoiceBlock kForm43Block1 = {{"Visual FoxPro数据库及其操作", "自由表"}, {}};
constinit const content::ChoiceBlock kForm43Block2 = {{"Visual FoxPro数据库及其操作", "多个表的同时使用"}, {}};
constinit const content::ChoiceBlock kForm43Block3 = {{"Visual FoxPro数据库及其操作", "排序"}, {}};
constinit const content::ChoiceBlock kForm43Block4 = {{"关系数据库标准语言SQL", "SQL 概述"}, {}};
constinit const content::ChoiceBlock kForm43Block5 = {{"关系数据库标准语言SQL", "查询功能", 0}, {}};

}  // namespace practice
