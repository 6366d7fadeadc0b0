#include "practice/banks/vfp_data_choice_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::ChoiceBlock kForm43Block6 = {{"关系数据库标准语言SQL", "查询功能", 1}, {}};
constinit const content::ChoiceBlock kForm43Block7 = {{"关系数据库标准语言SQL", "操作功能"}, {}};
constinit const content::ChoiceBlock kForm43Block8 = {{"关系数据库标准语言SQL", "定义功能"}, {}};
constinit const content::ChoiceBlock kForm43Block9 = {{"查询与视图", "查询"}, {}};
constinit const content::ChoiceBlock kForm43Block10 = {{"查询与视图", "视图"}, {}};
constinit const content::ChoiceBlock kForm43Block11 = {{"程序设计基础", "程序与程序文件"}, {}};

}  // namespace practice
