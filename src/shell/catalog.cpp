#include "shell/catalog.h"

namespace shell {

using practice::PracticeScreenId;

// Section names are the keys the practice screens look questions up by,
// so they must stay exactly as written here, blanks included.

static constexpr Section kChapter0[] = {
    {"数据库基础知识",
     "    本部分主要掌握计算机数据管理的发展历程，数据库系统的组成与特点，数据模型的概念与分类。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::None},
    {"关系数据库",
     "    本部分主要掌握关系模型的基本术语，关系的基本特点，关系模型的组成，以及传统的集合运算和专门的关系运算。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::None},
    {"数据库设计基础",
     "    本部分主要掌握数据库设计的原则、设计步骤和设计过程。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::None},
    {"VFP系统概述",
     "    本部分主要了解Visual FoxPro数据库管理系统的发展历史及其主要特点。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::None},
};

static constexpr Section kChapter1[] = {
    {"VFP的安装与启动",
     "    本部分主要了解Visual FoxPro 6.0的安装、启动与退出方法。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::Operation, 1},
    {"VFP的用户界面",
     "    本部分主要掌握Visual FoxPro的三种工作方式，主窗口的组成，工具栏的使用，以及系统环境的设置。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::Operation, 1},
    {"项目管理器",
     "    本部分主要掌握项目管理器的使用，包括项目的创建、打开、关闭、使用和定制。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::Operation, 1},
    {"VFP向导、设计器、生成器简介",
     "    本部分主要了解VFP向导、设计器、生成器等知识与使用技能。。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::Operation, 1},
};

static constexpr Section kChapter2[] = {
    {"常量与变量",
     "    本部分主要掌握常量与变量的含义、常用的数据类型，以及常量与变量的使用。",
     PracticeScreenId::Form6, SetList::TwoSets, ExtraType::Operation, 1},
    {"表达式",
     "    本部分主要掌握常见表达式的使用",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::Operation, 1},
    {"常用函数",
     "    本部分主要掌握常用函数的使用",
     PracticeScreenId::Form6, SetList::TwoSets, ExtraType::Operation, 2},
};

static constexpr Section kChapter3[] = {
    {"VFP数据库及其建立",
     "    本部分主要掌握数据库的基本概念，数据库的建立、打开、修改和删除。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::Operation, 1},
    {"建立数据库表",
     "    本部分主要掌握在数据库中建立表的方法，表结构的定义规则，以及表结构的修改。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::Operation, 1},
    {"表的基本操作",
     "    本部分主要掌握表记录的浏览、修改、删除与恢复、追加、显示和定位等基本操作。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::Operation, 2},
    {"索引",
     "    本部分主要掌握索引的基本概念和索引的类型，索引文件的建立和打开，以及索引的使用。",
     PracticeScreenId::Form6, SetList::TwoSets, ExtraType::Operation, 1},
    {"数据完整性",
     "    本部分主要掌握实体完整性、域完整性和参照完整性的概念与设置。",
     PracticeScreenId::Form6, SetList::OneSet, ExtraType::Operation, 1},
    {"自由表",
     "    本部分主要掌握数据库表与自由表的区别，以及数据库表与自由表之间的相互转换。",
     PracticeScreenId::Form43, SetList::OneSet, ExtraType::Operation, 1},
    {"多个表的同时使用",
     "    本部分主要掌握工作区的概念，在多个工作区中使用表，以及表之间的关联。",
     PracticeScreenId::Form43, SetList::OneSet, ExtraType::Operation, 1},
    {"排序",
     "    本部分主要掌握排序的概念和排序命令的使用。",
     PracticeScreenId::Form43, SetList::OneSet, ExtraType::Operation, 1},
};

static constexpr Section kChapter4[] = {
    {"SQL 概述",
     "    本部分主要掌握SQL的含义和SQL的主要特点。",
     PracticeScreenId::Form43, SetList::OneSet, ExtraType::None},
    {"查询功能",
     "    本部分主要掌握SQL的查询命令，查询功能是SQL的核心。",
     PracticeScreenId::Form43, SetList::TwoSets, ExtraType::Operation, 3},
    {"操作功能",
     "    本部分主要掌握SQL的操作功能，包括数据的插入、更新和删除。",
     PracticeScreenId::Form43, SetList::OneSet, ExtraType::Operation, 1},
    {"定义功能",
     "    本部分主要掌握标准SQL的数据定义功能，其定义功能非常广泛，一般包括数据库的定义、表的定义、视图的定义、存储过程的定义和索引的定义等若干部分。",
     PracticeScreenId::Form43, SetList::OneSet, ExtraType::Operation, 1},
};

static constexpr Section kChapter5[] = {
    {"查询",
     "    本部分主要掌握查询的概念，查询设计器的使用，以及查询的建立、运行与修改。",
     PracticeScreenId::Form43, SetList::OneSet, ExtraType::Operation, 1},
    {"视图",
     "    本部分主要掌握视图的概念与建立，远程视图与连接，以及利用视图更新数据。",
     PracticeScreenId::Form43, SetList::OneSet, ExtraType::Operation, 1},
};

static constexpr Section kChapter6[] = {
    {"程序与程序文件",
     "    本部分主要掌握程序与程序文件的概念，程序文件的建立与执行，以及INPUT、ACCEPT、WAIT等简单的输入输出命令。",
     PracticeScreenId::Form43, SetList::OneSet, ExtraType::Application, 2},
    {"程序的基本结构",
     "    本部分主要掌握程序的三种基本结构，即顺序结构、选择结构和循环结构",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Application, 7},
    {"多模块程序",
     "    本部分主要掌握模块的定义与调用，参数传递，以及变量的作用域",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Application, 2},
    {"程序调试",
     "    本部分主要掌握调试器的使用，断点的设置，以及调试菜单的使用。",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Application, 1},
};

static constexpr Section kChapter7[] = {
    {"面向对象的概念",
     "    本部分主要了解对象与类的概念，类的特性，以及子类与继承",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::None},
    {"VFP基类简介",
     "    本部分主要了解Visual FoxPro的基类，容器类与控件类，以及对象的事件。",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Operation, 1},
    {"创建与管理表单",
     "    本部分主要掌握表单的创建与运行，表单的属性、方法和事件",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Application, 1},
    {"表单设计器",
     "    本部分主要掌握表单设计器的使用，控件的操作与布局，以及数据环境的设置。",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Application, 1},
    {"常用表单控件",
     "    本部分主要掌握常用表单控件的使用，包括标签、命令按钮、文本框、编辑框、复选框、选项按钮组、列表框、组合框、表格和页框等。",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Application, 3},
};

static constexpr Section kChapter8[] = {
    {"VFP系统菜单",
     "    本部分主要了解Visual FoxPro系统菜单的结构和系统菜单的配置",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::None},
    {"下拉式菜单设计",
     "    本部分主要掌握下拉式菜单的设计方法，以及为顶层表单添加菜单。",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Application, 2},
    {"快捷菜单设计",
     "    本部分主要掌握快捷菜单的设计与调用。",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Application, 1},
};

static constexpr Section kChapter9[] = {
    {"创建报表",
     "    本部分主要掌握创建报表文件的三种方法，即报表向导、报表设计器和快速报表",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Operation, 1},
    {"设计报表",
     "    本部分主要掌握报表的设计，包括报表带区的设置和报表控件的使用",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Operation, 2},
    {"数据分组和多栏报表",
     "    本部分主要掌握数据分组报表和多栏报表的设计，以及报表的输出。",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::Operation, 2},
};

static constexpr Section kChapter10[] = {
    {"应用项目综合实践",
     "    本部分主要掌握应用程序的开发步骤，应用程序的连编，以及主程序的设计。",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::None},
    {"应用程序生成器",
     "    本部分主要掌握应用程序生成器的使用。",
     PracticeScreenId::Form45, SetList::OneSet, ExtraType::None},
};

static constexpr Section kChapter11[] = {
    {"算法",
     "    本部分主要掌握算法的基本概念，算法复杂度的概念和意义。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"数据结构的基本概念",
     "    本部分主要掌握数据结构的基本概念，数据的逻辑结构与存储结构，线性结构与非线性结构。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"线性表及其顺序存储结构",
     "    本部分主要掌握线性表的定义，线性表的顺序存储结构及其插入与删除运算。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"栈和队列",
     "    本部分主要掌握栈和队列的定义，栈和队列的顺序存储结构及其基本运算。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"线性链表",
     "    本部分主要掌握线性单链表、双向链表与循环链表的结构及其基本运算。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"树与二叉树",
     "    本部分主要掌握树的基本概念，二叉树的定义及其存储结构，二叉树的前序、中序和后序遍历。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"查找技术",
     "    本部分主要掌握顺序查找与二分法查找算法。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"排序技术",
     "    本部分主要掌握基本排序算法，包括交换类排序、插入类排序和选择类排序。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
};

static constexpr Section kChapter12[] = {
    {"程序设计方法与风格",
     "    本部分主要了解程序设计方法与风格",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"结构化程序设计",
     "    本部分主要掌握结构化程序设计的原则和结构化程序的基本结构。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"面向对象的程序设计",
     "    本部分主要掌握面向对象的程序设计方法，对象、方法、属性及继承与多态性。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
};

static constexpr Section kChapter13[] = {
    {"软件工程基本概念",
     "    本部分主要掌握软件工程的基本概念，软件生命周期的概念，软件工具与软件开发环境。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"结构化分析方法",
     "    本部分主要掌握结构化分析方法，数据流图，数据字典，软件需求规格说明书。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"结构化设计方法",
     "    本部分主要掌握结构化设计方法，总体设计与详细设计。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"软件测试",
     "    本部分主要掌握软件测试的方法，白盒测试与黑盒测试，测试用例设计，单元测试、集成测试和系统测试。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"程序调试",
     "    本部分主要掌握程序调试的概念，静态调试与动态调试。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
};

static constexpr Section kChapter14[] = {
    {"数据库系统的基本概念",
     "    本部分主要掌握数据库的基本概念，包括数据库、数据库管理系统和数据库系统。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"数据模型",
     "    本部分主要掌握数据模型，实体联系模型及E－R图，从E－R图导出关系数据模型。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"关系代数",
     "    本部分主要掌握关系代数运算，包括集合运算及选择、投影、连接运算，以及数据库规范化理论。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
    {"数据库设计与管理",
     "    本部分主要掌握数据库设计的方法和步骤，需求分析、概念设计、逻辑设计和物理设计的相关策略。",
     PracticeScreenId::Form40, SetList::FirstSet, ExtraType::None},
};

// Chapters 6 and 12 share a caption; the study-subject screen tells them
// apart by index, never by caption.
constinit const std::array<Chapter, 15> kChapterCatalog = {{
    {"Visual FoxPro基础", kChapter0, PracticeScreenId::Form5},
    {"Visual FoxPro系统初步", kChapter1, PracticeScreenId::Form5},
    {"数据与数据运算", kChapter2, PracticeScreenId::Form5},
    {"Visual FoxPro数据库及其操作", kChapter3, PracticeScreenId::Form5},
    {"关系数据库标准语言SQL", kChapter4, PracticeScreenId::Form5},
    {"查询与视图", kChapter5, PracticeScreenId::Form5},
    {"程序设计基础", kChapter6, PracticeScreenId::Form44},
    {"表单设计与应用", kChapter7, PracticeScreenId::Form44},
    {"菜单设计与应用", kChapter8, PracticeScreenId::Form44},
    {"报表设计", kChapter9, PracticeScreenId::Form44},
    {"开发应用程序", kChapter10, PracticeScreenId::Form44},
    {"数据结构与算法", kChapter11, PracticeScreenId::Form5},
    {"程序设计基础", kChapter12, PracticeScreenId::Form5},
    {"软件工程基础", kChapter13, PracticeScreenId::Form5},
    {"数据库设计基础", kChapter14, PracticeScreenId::Form5},
}};

}  // namespace shell
