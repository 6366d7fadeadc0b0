#include "practice/banks/vfp_intro_choice_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::ChoiceBlock kForm6Block9 = {{"数据与数据运算", "常量与变量", 0}, {}};
constinit const content::ChoiceBlock kForm6Block10 = {{"数据与数据运算", "常量与变量", 1}, {}};
constinit const content::ChoiceBlock kForm6Block11 = {{"数据与数据运算", "表达式"}, {}};
constinit const content::ChoiceBlock kForm6Block12 = {{"数据与数据运算", "常用函数", 0}, {}};
constinit const content::ChoiceBlock kForm6Block13 = {{"数据与数据运算", "常用函数", 1}, {}};

}  // namespace practice
