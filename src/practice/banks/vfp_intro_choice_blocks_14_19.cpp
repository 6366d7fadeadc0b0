#include "practice/banks/vfp_intro_choice_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::ChoiceBlock kForm6Block14 = {{"Visual FoxPro数据库及其操作", "VFP数据库及其建立"}, {}};
constinit const content::ChoiceBlock kForm6Block15 = {{"Visual FoxPro数据库及其操作", "建立数据库表"}, {}};
constinit const content::ChoiceBlock kForm6Block16 = {{"Visual FoxPro数据库及其操作", "表的基本操作"}, {}};
constinit const content::ChoiceBlock kForm6Block17 = {{"Visual FoxPro数据库及其操作", "索引", 0}, {}};
constinit const content::ChoiceBlock kForm6Block18 = {{"Visual FoxPro数据库及其操作", "索引", 1}, {}};
constinit const content::ChoiceBlock kForm6Block19 = {{"Visual FoxPro数据库及其操作", "数据完整性"}, {}};

}  // namespace practice
