#include "practice/banks/basics_choice_bank.h"

namespace practice {

// Placeholder: the keys, and no questions yet.
constinit const content::ChoiceBlock kForm40Block1 = {{"数据结构与算法", "算法"}, {}};
constinit const content::ChoiceBlock kForm40Block2 = {{"数据结构与算法", "数据结构的基本概念"}, {}};
constinit const content::ChoiceBlock kForm40Block3 = {{"数据结构与算法", "线性表及其顺序存储结构"}, {}};
constinit const content::ChoiceBlock kForm40Block4 = {{"数据结构与算法", "栈和队列"}, {}};
constinit const content::ChoiceBlock kForm40Block5 = {{"数据结构与算法", "线性链表"}, {}};
constinit const content::ChoiceBlock kForm40Block6 = {{"数据结构与算法", "树与二叉树"}, {}};
constinit const content::ChoiceBlock kForm40Block7 = {{"数据结构与算法", "查找技术"}, {}};
constinit const content::ChoiceBlock kForm40Block8 = {{"数据结构与算法", "排序技术"}, {}};

}  // namespace practice
