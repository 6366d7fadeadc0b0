// Choice items 1 and 3 to 24 of the older written paper, ten sets each. Items
// 1 to 10 are public basic knowledge, 11 to 24 Visual FoxPro. In sets 4 and 6
// to 10 items 15 to 27 share one sample table, shown in front of the stem.
#include "paper/legacy_bank.h"
#include "paper/sample_tables.h"

namespace paper {

constinit const LegacyItem kPaperChoice1 = {{
    "1.下列数据结构中，属于非线性结构的是（）。\r\n"
    "(A)循环队列      (B)带链队列\r\n"
    "(C)二叉树        (D)带链栈\r\n"
    "正确答案：C",

    "1.下列关于线性表存储结构的叙述中，正确的是（）。\r\n"
    "(A)线性表的链式存储结构与顺序存储结构所需要的存储空间是相同的\r\n"
    "(B)线性表的链式存储结构所需要的存储空间一般要多于顺序存储结构\r\n"
    "(C)线性表的链式存储结构所需要的存储空间一般要少于顺序存储结构\r\n"
    "(D)线性表的链式存储结构所需要的存储空间与顺序存储结构无法比较\r\n"
    "正确答案：B\r\n"
    "链式存储结构的每个结点除了存放数据元素的值，还要用指针域存放后继结点的地址，所以所需的存储空间一般要多于顺序存储结构。",

    "1.对长度为n的有序线性表进行二分查找，最坏情况下的时间复杂度是（）。\r\n"
    "(A)O(n)        (B)O(n²)\r\n"
    "(C)O(log2n)    (D)O(nlog2n)\r\n"
    "正确答案：C",

    "1.能采用二分法查找的线性表必须满足的条件是（）。\r\n"
    "(A)采用顺序存储结构，且元素按值有序　　 (B)采用链式存储结构，且元素按值有序\r\n"
    "(C)采用顺序存储结构，元素可以无序　　　 (D)采用任何存储结构均可\r\n"
    "正确答案：A",

    "1.某二叉树中有5个度为2的结点，则该二叉树中的叶子结点数是（）。\r\n"
    "(A)4      (B)5\r\n"
    "(C)6      (D)10\r\n"
    "正确答案：C",

    "1.数据库系统中常用的三种数据模型是（）。\r\n"
    "(A)层次模型、网状模型和关系模型\r\n"
    "(B)实体模型、概念模型和关系模型\r\n"
    "(C)层次模型、概念模型和对象模型\r\n"
    "(D)E-R模型、网状模型和实体模型\r\n"
    "正确答案：A",

    "1.算法的时间复杂度是指（）。\r\n"
    "(A)执行算法程序所需要的时间    (B)算法程序的长度\r\n"
    "(C)算法程序中的指令条数    (D)算法执行过程中所需要的基本运算次数\r\n"
    "正确答案：D",

    "1.在长度为n的顺序存储的线性表中插入一个元素，最坏情况下需要移动的元素个数是（）。\r\n"
    "(A)1        (B)n/2\r\n"
    "(C)n-1      (D)n\r\n"
    "正确答案：D",

    "1.一棵二叉树共有25个结点，其中有5个叶子结点，则度为1的结点数是（）。\r\n"
    "(A)4       (B)10\r\n"
    "(C)6       (D)16\r\n"
    "正确答案：D",

    "1.关系数据库管理系统能实现的专门关系运算包括（）。\r\n"
    "(A)排序、索引、统计\r\n"
    "(B)选择、投影、连接\r\n"
    "(C)关联、更新、排序\r\n"
    "(D)显示、打印、制表\r\n"
    "正确答案：B",
}};

constinit const LegacyItem kPaperChoice3 = {{
    "3.下列关于栈的叙述中，正确的是（）。\r\n"
    "(A)只能在栈底插入和删除元素    (B)栈是先进先出的线性表\r\n"
    "(C)栈是后进先出的线性表        (D)栈中的元素不能删除\r\n"
    "正确答案：C\r\n"
    "栈只允许在栈顶一端插入和删除元素，最后入栈的元素最先出栈，所以栈是“后进先出”的线性表。",

    "3.若进栈序列为1，2，3，4，进栈过程中可以出栈，则不可能得到的出栈序列是（）。\r\n"
    "(A)1，4，3，2\r\n"
    "(B)2，3，4，1\r\n"
    "(C)3，1，4，2\r\n"
    "(D)3，4，2，1\r\n"
    "正确答案：C\r\n"
    "3最先出栈时1和2都还在栈中且2在1的上面，下一个出栈的只能是2或新进栈的4，不可能是1，所以C不可能。",

    "3.一个栈的入栈序列是a，b，c，d，e，出栈序列是b，d，c，e，a，则栈的容量至少应为（）。\r\n"
    "(A)2      (B)3\r\n"
    "(C)4      (D)5\r\n"
    "正确答案：B",

    "3.深度为5的满二叉树中，叶子结点的个数为（）。\r\n"
    "(A)31      (B)32\r\n"
    "(C)16      (D)15\r\n"
    "正确答案：C",

    "3.在长度为n的线性表中进行顺序查找，最坏情况下需要比较的次数是（）。\r\n"
    "(A)n        (B)n/2\r\n"
    "(C)log2n    (D)n+1\r\n"
    "正确答案：A",

    "3.设一棵树的度为3，其中度为3、2、1的结点数分别为4、1、1，则该树中的叶子结点数为（）。\r\n"
    "(A)10     (B)9\r\n"
    "(C)8      (D)7\r\n"
    "正确答案：A",

    "3.结构化程序设计主要强调的是（）。\r\n"
    "(A)程序的规模　　　　　 (B)程序的执行效率\r\n"
    "(C)程序设计语言的先进性  (D)程序的易读性\r\n"
    "正确答案：D",

    "3.一个工作人员可以使用多台计算机，一台计算机可以被多个工作人员使用，则实体“工作人员”与实体“计算机”之间的联系是（）。\r\n"
    "(A)一对一    (B)一对多\r\n"
    "(C)多对多    (D)多对一\r\n"
    "正确答案：C",

    "3.数据模型的三个要素中，用于描述系统静态特性的是（）。\r\n"
    "(A)数据操作    (B)数据结构\r\n"
    "(C)数据约束    (D)数据字典\r\n"
    "正确答案：B",

    "3.对长度为15的有序表进行二分查找，最坏情况下需要比较的次数是（）。\r\n"
    "(A)3\r\n"
    "(B)4\r\n"
    "(C)8\r\n"
    "(D)15\r\n"
    "正确答案：B",
}};

constinit const LegacyItem kPaperChoice4 = {{
    "4.结构化程序设计的三种基本控制结构是（）。\r\n"
    "(A)过程、子程序和分程序    (B)顺序、选择和重复\r\n"
    "(C)递归、堆栈和队列        (D)调用、返回和转移\r\n"
    "正确答案：B",

    "4.下列叙述中，不符合良好程序设计风格要求的是（）。\r\n"
    "(A)程序的效率第一，清晰第二\r\n"
    "(B)程序的可读性好\r\n"
    "(C)程序中要有必要的注释\r\n"
    "(D)输入数据前要有提示信息\r\n"
    "正确答案：A\r\n"
    "良好的程序设计风格强调“清晰第一，效率第二”，选项A把效率放在首位，不符合要求。",

    "4.下列工具中，不属于软件详细设计（过程设计）工具的是（）。\r\n"
    "(A)PDL（过程设计语言）    (B)PAD图\r\n"
    "(C)N-S图            (D)DFD图\r\n"
    "正确答案：D",

    "4.对长度为n的线性表排序，在最坏情况下，比较次数不是n(n-1)/2的排序方法是（）。\r\n"
    "(A)冒泡排序\r\n"
    "(B)简单选择排序\r\n"
    "(C)直接插入排序\r\n"
    "(D)希尔排序\r\n"
    "正确答案：D",

    "4.在数据结构中，树形结构主要用来表示数据元素之间的（）。\r\n"
    "(A)前后件一对一的线性关系\r\n"
    "(B)任意的网状关系\r\n"
    "(C)层次关系\r\n"
    "(D)集合关系\r\n"
    "正确答案：C",

    "4.某二叉树的前序遍历序列为ABDECF，中序遍历序列为DBEAFC，则其后序遍历序列为(  )。\r\n"
    "(A)DEBFCA     (B)DBEFCA\r\n"
    "(C)DEBCFA     (D)EDBFCA\r\n"
    "正确答案：A",

    "4.在一棵二叉树中，度为0的结点有8个，度为1的结点有6个，则该二叉树的结点总数为（）。\r\n"
    "(A)20\r\n"
    "(B)21\r\n"
    "(C)22\r\n"
    "(D)14\r\n"
    "正确答案：B",

    "4.在关系数据模型中，用来表示实体及实体之间联系的是（）。\r\n"
    "(A)树结构      (B)网状结构\r\n"
    "(C)线性表      (D)二维表\r\n"
    "正确答案：D",

    "4.在详细设计中，用二维树形结构的图来表示程序控制结构的工具是（）。\r\n"
    "(A)N-S图\r\n"
    "(B)PAD图\r\n"
    "(C)程序流程图\r\n"
    "(D)E-R图\r\n"
    "正确答案：B",

    "4.某二叉树的后序遍历序列为DBEFCA，中序遍历序列为DBAECF，则其前序遍历序列是（）。\r\n"
    "(A)ADBCEF     (B)ABDECF\r\n"
    "(C)ABDCEF     (D)ACFEBD\r\n"
    "正确答案：C",
}};

constinit const LegacyItem kPaperChoice5 = {{
    "5.下列选项中，不属于面向对象方法主要优点的是（）。\r\n"
    "(A)与人类习惯的思维方法一致    (B)稳定性好\r\n"
    "(C)可重用性好          (D)必须先画出程序流程图\r\n"
    "正确答案：D\r\n"
    "面向对象方法的主要优点是与人类习惯的思维方法一致、稳定性好、可重用性好、易于开发大型软件产品、可维护性好；先画程序流程图并不是它的优点。",

    "5.需求分析阶段的最终成果是（）。\r\n"
    "(A)软件需求规格说明书\r\n"
    "(B)概要设计说明书\r\n"
    "(C)数据库设计说明书\r\n"
    "(D)测试计划\r\n"
    "正确答案：A\r\n"
    "需求分析阶段的工作包括需求获取、需求分析、编写需求规格说明书和需求评审，其最终成果是软件需求规格说明书。",

    "5.在软件生命周期中，概要设计阶段产生的主要文档是（）。\r\n"
    "(A)可行性研究报告    (B)软件需求规格说明书\r\n"
    "(C)概要设计说明书    (D)源程序清单\r\n"
    "正确答案：C",

    "5.为了提高模块的独立性，软件设计中模块划分应遵循的准则是（）。\r\n"
    "(A)  低内聚低耦合      (B)高内聚低耦合\r\n"
    "(C)  低内聚高耦合      (D)高内聚高耦合\r\n"
    "正确答案：B",

    "5.软件测试的目的是（）。\r\n"
    "(A)证明程序是正确的      (B)改正程序中的错误\r\n"
    "(C)评价程序的执行效率    (D)尽可能多地发现程序中的错误\r\n"
    "正确答案：D",

    "5.下列选项中，不属于数据流图基本图形元素的是（）。\r\n"
    "(A)控制流    (B)加工\r\n"
    "(C)数据流    (D)数据存储\r\n"
    "正确答案：A",

    "5.一棵完全二叉树共有700个结点，则该二叉树中的叶子结点数为（）。\r\n"
    "(A)349    (B)350\r\n"
    "(C)351    (D)255\r\n"
    "正确答案：B",

    "5.下列选项中，属于结构化程序设计原则的是（）。\r\n"
    "(A)多态性              (B)继承性\r\n"
    "(C)自顶向下，逐步求精  (D)封装性\r\n"
    "正确答案：C",

    "5.在数据管理技术的发展过程中，经历了人工管理阶段、文件系统阶段和数据库系统阶段，其中数据独立性最高的阶段是（）。\r\n"
    "(A)数据库系统阶段    (B)文件系统阶段\r\n"
    "(C)人工管理阶段      (D)数据项管理阶段\r\n"
    "正确答案：A",

    "5.衡量软件模块独立性的两个定性的度量标准是模块的（）。\r\n"
    "(A)抽象和信息隐蔽    (B)局部化和封装化\r\n"
    "(C)内聚性和耦合性    (D)激活机制和控制方法\r\n"
    "正确答案：C",
}};

constinit const LegacyItem kPaperChoice6 = {{
    "6.程序流程图中带有箭头的线段表示的是（）。\r\n"
    "(A)图元关系    (B)数据流\r\n"
    "(C)控制流      (D)调用关系\r\n"
    "正确答案：C",

    "6.在软件设计中，“信息隐蔽”的含义是（）。\r\n"
    "(A)把模块内的数据全部加密保存\r\n"
    "(B)模块内部的实现细节对不需要这些信息的模块不可访问，模块之间只通过接口交换信息\r\n"
    "(C)软件的源程序不向用户公开\r\n"
    "(D)隐藏数据库中的敏感数据\r\n"
    "正确答案：B\r\n"
    "信息隐蔽是指一个模块内包含的信息（过程和数据）对于不需要这些信息的模块来说是不能访问的，模块之间只通过必要的接口传递信息。",

    "6.结构化分析方法是面向（）的自顶向下、逐步求精进行需求分析的方法。\r\n"
    "(A)对象        (B)数据结构\r\n"
    "(C)数据流      (D)目标\r\n"
    "正确答案：C",

    "6.下列设计方法中，属于面向数据结构的软件设计方法的是（）。\r\n"
    "(A)Jackson方法      (B)结构化设计方法\r\n"
    "(C)面向对象方法     (D)原型方法\r\n"
    "正确答案：A",

    "6.在结构化设计方法中，数据流图所表示的信息流可分为两种类型，它们是（）。\r\n"
    "(A)输入流和输出流    (B)顺序流和循环流\r\n"
    "(C)控制流和数据流    (D)变换流和事务流\r\n"
    "正确答案：D",

    "6.下列工具中，不属于结构化分析常用工具的是（）。\r\n"
    "(A)PAD图      (B)数据流图\r\n"
    "(C)数据字典   (D)判定表\r\n"
    "正确答案：A",

    "6.下列测试方法中，属于黑盒测试方法的是（）。\r\n"
    "(A)语句覆盖      (B)条件覆盖\r\n"
    "(C)等价类划分    (D)路径覆盖\r\n"
    "正确答案：C",

    "6.关于单元测试有以下三种说法，其中正确的是（）。\r\n"
    "Ⅰ.单元测试是对软件设计的最小单位——模块进行正确性检验的测试\r\n"
    "Ⅱ.单元测试既可以采用白盒测试方法，也可以采用黑盒测试方法\r\n"
    "Ⅲ.单元测试应在整个软件系统组装完成以后才能进行\r\n"
    "(A)只有Ⅰ        (B)只有Ⅰ和Ⅱ\r\n"
    "(C)只有Ⅱ和Ⅲ    (D)Ⅰ、Ⅱ和Ⅲ\r\n"
    "正确答案：B",

    "6.下列关于队列的叙述中，正确的是（）。\r\n"
    "(A)队列是先进后出的线性表    (B)队列是先进先出的线性表\r\n"
    "(C)队列中只能插入数据        (D)队列中只能删除数据\r\n"
    "正确答案：B",

    "6.在深度为7的满二叉树中，结点的总数为（）。\r\n"
    "(A)127    (B)128\r\n"
    "(C)64     (D)63\r\n"
    "正确答案：A",
}};

constinit const LegacyItem kPaperChoice7 = {{
    "7.在结构化方法中，软件功能分解属于软件开发中的（）阶段。\r\n"
    "(A)详细设计    (B)需求分析\r\n"
    "(C)总体设计    (D)编程调试\r\n"
    "正确答案：C",

    "7.下列工具中，属于需求分析常用工具的是（）。\r\n"
    "(A)PAD\r\n"
    "(B)PFD\r\n"
    "(C)N-S\r\n"
    "(D)DFD\r\n"
    "正确答案：D\r\n"
    "需求分析常用的结构化分析工具有数据流图（DFD）、数据字典、判定树和判定表；PAD、PFD（程序流程图）和N-S图都是详细设计的工具。",

    "7.在软件概要设计中，用来描述软件结构的常用工具是（）。\r\n"
    "(A)结构图      (B)数据流图\r\n"
    "(C)程序流程图  (D)N-S图\r\n"
    "正确答案：A",

    "7.软件详细设计的主要任务是确定每个模块的（）。\r\n"
    "(A)功能          (B)外部接口\r\n"
    "(C)算法和使用的数据结构    (D)编程语言\r\n"
    "正确答案：C",

    "7.在结构化设计中，某个加工根据输入数据的类型在若干条动作路径中选择一条执行，这种信息流称为（）。\r\n"
    "(A)变换流    (B)事务流\r\n"
    "(C)控制流    (D)顺序流\r\n"
    "正确答案：B",

    "7.用程序流程图描述算法时，可以使用的三种基本控制结构是（）。\r\n"
    "(A)顺序、选择和循环    (B)顺序、分支和调用\r\n"
    "(C)选择、循环和跳转    (D)调用、返回和转移\r\n"
    "正确答案：A",

    "7.在E-R图中，用来表示实体的图形是（）。\r\n"
    "(A)椭圆形    (B)菱形\r\n"
    "(C)矩形      (D)三角形\r\n"
    "正确答案：C",

    "7.一个栈的初始状态为空，现将元素1、2、3、4、5、A、B、C、D、E依次入栈，然后再依次出栈，则元素出栈的顺序是（）。\r\n"
    "(A)12345ABCDE    (B)EDCBA54321\r\n"
    "(C)ABCDE12345    (D)54321EDCBA\r\n"
    "正确答案：B",

    "7.为了提高程序的可读性，在程序设计中应尽量避免使用的语句是（）。\r\n"
    "(A)赋值语句    (B)条件语句\r\n"
    "(C)循环语句    (D)GOTO语句\r\n"
    "正确答案：D",

    "7.在软件开发中，确定软件系统“必须做什么”的阶段是（）。\r\n"
    "(A)需求分析    (B)概要设计\r\n"
    "(C)详细设计    (D)编码\r\n"
    "正确答案：A",
}};

constinit const LegacyItem kPaperChoice8 = {{
    "8.数据库系统的核心是（）。\r\n"
    "(A)数据模型\r\n"
    "(B)数据库管理系统\r\n"
    "(C)数据库\r\n"
    "(D)数据库管理员\r\n"
    "正确答案：B\r\n"
    "数据库管理系统（DBMS）负责数据的组织、存取、维护和控制，是数据库系统的核心。",

    "8.数据库管理系统的英文缩写是（）。\r\n"
    "(A)DB\r\n"
    "(B)DBS\r\n"
    "(C)DBMS\r\n"
    "(D)DBA\r\n"
    "正确答案：C\r\n"
    "DB是数据库，DBS是数据库系统，DBMS是数据库管理系统，DBA是数据库管理员。",

    "8.用树形结构表示实体之间联系的数据模型是（）。\r\n"
    "(A)层次模型    (B)网状模型\r\n"
    "(C)关系模型    (D)面向对象模型\r\n"
    "正确答案：A",

    "8.在数据库设计中，描述概念模型的常用工具是（）。\r\n"
    "(A)数据流图\r\n"
    "(B)E-R图\r\n"
    "(C)程序流程图\r\n"
    "(D)N-S图\r\n"
    "正确答案：B",

    "8.从关系中挑选出指定的属性组成新关系的运算称为（）。\r\n"
    "(A)选择运算\r\n"
    "(B)连接运算\r\n"
    "(C)交运算\r\n"
    "(D)投影运算\r\n"
    "正确答案：D",

    "8.某二叉树中有n个度为2的结点，则该二叉树中的叶子结点数为（）。\r\n"
    "(A)n+1\r\n"
    "(B)n-1\r\n"
    "(C)2n\r\n"
    "(D)n/2\r\n"
    "正确答案：A",

    "8.下列排序方法中，属于交换类排序的是（）。\r\n"
    "(A)直接插入排序    (B)快速排序\r\n"
    "(C)堆排序          (D)简单选择排序\r\n"
    "正确答案：B",

    "8.下列关于软件测试的叙述中，正确的是（）。\r\n"
    "(A)软件测试的主要目的是证明程序是正确的\r\n"
    "(B)软件测试应由程序的编写者自己来完成\r\n"
    "(C)测试用例应由测试输入数据和预期的输出结果两部分组成\r\n"
    "(D)经过测试的程序中不再有错误\r\n"
    "正确答案：C",

    "8.在软件结构图中，模块之间带箭头的连线表示的是（）。\r\n"
    "(A)模块之间的调用关系    (B)数据流\r\n"
    "(C)控制流            (D)模块的执行顺序\r\n"
    "正确答案：A",

    "8.在数据库系统的三级模式结构中，描述数据库中全体数据的逻辑结构和特征的是（）。\r\n"
    "(A)外模式    (B)内模式\r\n"
    "(C)子模式    (D)概念模式\r\n"
    "正确答案：D",
}};

constinit const LegacyItem kPaperChoice9 = {{
    "9.设关系R有3个属性，关系S有4个属性，则R与S做笛卡儿积后得到的关系的属性个数为（）。\r\n"
    "(A)3\r\n"
    "(B)4\r\n"
    "(C)7\r\n"
    "(D)12\r\n"
    "正确答案：C\r\n"
    "笛卡儿积的结果关系由R的属性和S的属性依次排列组成，属性个数为3+4=7；元组个数才是两个关系元组个数的乘积。",

    "9.关系代数运算是以（）为基础的运算。\r\n"
    "(A)关系运算\r\n"
    "(B)谓词演算\r\n"
    "(C)集合运算\r\n"
    "(D)代数运算\r\n"
    "正确答案：C\r\n"
    "关系代数把关系看成元组的集合，它的运算以集合运算为基础，包括传统的集合运算（并、交、差、广义笛卡儿积）和专门的关系运算（选择、投影、连接）。",

    "9.从关系R中选出“年龄”大于20的元组，应使用的关系代数表达式是（）。\r\n"
    "(A)π年龄(R)       (B)σ年龄>20(R)\r\n"
    "(C)π年龄>20(R)    (D)σ年龄(R)\r\n"
    "正确答案：B",

    "9.数据库管理系统中，负责数据模式定义的语言是（）。\r\n"
    "(A)数据定义语言    (B)数据管理语言\r\n"
    "(C)数据操纵语言    (D)数据控制语言\r\n"
    "正确答案：A",

    "9.在关系数据库中，二维表中的一列称为（  ）。\r\n"
    "(A)记录    (B)元组\r\n"
    "(C)属性    (D)关系\r\n"
    "正确答案：C",

    "9.下列关于数据冗余的叙述中，正确的是（）。\r\n"
    "(A)数据库系统能够完全消除数据冗余　　 (B)数据库系统能够减少数据冗余\r\n"
    "(C)数据库中数据的冗余度越高越好　　　 (D)文件系统的数据冗余比数据库系统小\r\n"
    "正确答案：B",

    "9.在面向对象方法中，一个对象请求另一个对象为其服务的方式是通过发送（）。\r\n"
    "(A)调用语句    (B)命令\r\n"
    "(C)口令        (D)消息\r\n"
    "正确答案：D",

    "9.软件工程的目标是（）。\r\n"
    "(A)在给定成本和进度的前提下，开发出满足用户需求的高质量软件    (B)提高软件的执行速度\r\n"
    "(C)消除软件中的全部错误    (D)减少程序员的编程工作量\r\n"
    "正确答案：A",

    "9.设循环队列的存储空间为Q(1:50)，经过一系列入队与退队运算后，front=20，rear=35，则该循环队列中的元素个数为（）。\r\n"
    "(A)14\r\n"
    "(B)15\r\n"
    "(C)16\r\n"
    "(D)35\r\n"
    "正确答案：B",

    "9.在关系运算中，不改变关系中属性的个数但能减少元组个数的是（）。\r\n"
    "(A)投影\r\n"
    "(B)笛卡儿积\r\n"
    "(C)并\r\n"
    "(D)选择\r\n"
    "正确答案：D",
}};

constinit const LegacyItem kPaperChoice10 = {{
    "10.在数据库设计中，以信息需求为主、兼顾处理需求的设计方法称为（）。\r\n"
    "(A)面向数据的方法    (B)面向过程的方法\r\n"
    "(C)面向对象的方法    (D)原型方法\r\n"
    "正确答案：A\r\n"
    "数据库设计有面向数据和面向过程两种方法：以信息需求为主、兼顾处理需求的是面向数据的方法，以处理需求为主、兼顾信息需求的是面向过程的方法。",

    "10.在数据库设计中，将E-R图转换为关系数据模型的过程属于（）。\r\n"
    "(A)需求分析阶段\r\n"
    "(B)概念设计阶段\r\n"
    "(C)逻辑设计阶段\r\n"
    "(D)物理设计阶段\r\n"
    "正确答案：C\r\n"
    "E-R图是概念设计阶段的成果，把它转换为DBMS支持的关系模式是逻辑设计阶段的任务。",

    "10.关系数据库规范化是为了解决关系数据库中的（）问题而引入的。\r\n"
    "(A)提高查询速度            (B)插入异常、删除异常和数据冗余\r\n"
    "(C)减少数据操作的复杂性    (D)保证数据的安全性\r\n"
    "正确答案：B",

    "10.数据库逻辑设计的主要任务是（）。\r\n"
    "(A)建立E-R图            (B)收集和分析用户需求\r\n"
    "(C)确定数据库的存储结构    (D)将概念模型转换为所选DBMS支持的数据模型\r\n"
    "正确答案：D",

    "10.当数据的存储结构改变时，应用程序不必修改，这称为数据的（）。\r\n"
    "(A)逻辑独立性\r\n"
    "(B)物理独立性\r\n"
    "(C)完整性\r\n"
    "(D)共享性\r\n"
    "正确答案：B",

    "10.在数据管理技术发展的三个阶段中，数据与应用程序完全没有独立性的是（）。\r\n"
    "(A)人工管理阶段\r\n"
    "(B)文件系统阶段\r\n"
    "(C)数据库系统阶段\r\n"
    "(D)三个阶段都是\r\n"
    "正确答案：A",

    "10.在关系模型中，数据的逻辑结构是（）。\r\n"
    "(A)树        (B)图\r\n"
    "(C)二维表    (D)链表\r\n"
    "正确答案：C",

    "10.在关系运算中，从关系中找出满足给定条件的元组的操作称为(  )。\r\n"
    "(A)选择    (B)投影\r\n"
    "(C)连接    (D)自然连接\r\n"
    "正确答案：A",

    "10.数据库设计的需求分析阶段主要完成的工作是（）。\r\n"
    "(A)画出E-R图    (B)确定数据库的存储结构\r\n"
    "(C)收集和分析用户对数据和处理的要求，编写数据字典    (D)编写应用程序\r\n"
    "正确答案：C",

    "10.关系模式满足第一范式的条件是（）。\r\n"
    "(A)不存在部分函数依赖    (B)每个属性都是不可再分的基本数据项\r\n"
    "(C)不存在传递函数依赖    (D)每个决定因素都是候选码\r\n"
    "正确答案：B",
}};

constinit const LegacyItem kPaperChoice11 = {{
    "11.数据库（DB）、数据库系统（DBS）和数据库管理系统（DBMS）三者之间的关系是（）。\r\n"
    "(A)DBS包括DB和DBMS    (B)DBMS包括DB和DBS\r\n"
    "(C)DB包括DBS和DBMS    (D)DBS就是DB，也就是DBMS\r\n"
    "正确答案：A\r\n"
    "数据库系统由数据库、数据库管理系统、应用系统、数据库管理员和用户等组成，所以DBS包括DB和DBMS。",

    "11.在Visual FoxPro中，表单（Form）是指（）。\r\n"
    "(A)数据库中各个表的清单\r\n"
    "(B)一个表中各个记录的清单\r\n"
    "(C)数据库查询的列表    (D)窗口界面\r\n"
    "正确答案：D",

    "11.查询设计器和视图设计器的主要不同之处在于（）。\r\n"
    "(A)查询设计器有“更新条件”选项卡，没有“查询去向”选项    (B)查询设计器没有“更新条件”选项卡，有“查询去向”选项\r\n"
    "(C)视图设计器没有“更新条件”选项卡，有“查询去向”选项    (D)视图设计器有“更新条件”选项卡，也有“查询去向”选项\r\n"
    "正确答案：B",

    "11.在Visual FoxPro中，下列关于自由表的叙述中，正确的是（）。\r\n"
    "(A)自由表和数据库表是完全相同的    (B)自由表不能建立字段级规则和约束\r\n"
    "(C)自由表不能建立候选索引          (D)自由表不能加入到数据库中\r\n"
    "正确答案：B",

    "11.在Visual FoxPro中，打开数据库的命令是（）。\r\n"
    "(A)USE <数据库名>              (B)USE DATABASE <数据库名>\r\n"
    "(C)OPEN DATABASE <数据库名>    (D)OPEN <数据库名>\r\n"
    "正确答案：C",

    "11.在Visual FoxPro中，表中通用型字段的内容保存在扩展名为（）的文件中。\r\n"
    "(A).DBF    (B).FPT\r\n"
    "(C).CDX    (D).DBC\r\n"
    "正确答案：B",

    "11.在Visual FoxPro中执行如下命令序列：\r\n"
    "s=\"VFP数据库\"\r\n"
    "n=LEN(s)\r\n"
    "变量n的值是（）。\r\n"
    "(A)5     (B)6\r\n"
    "(C)9     (D)12\r\n"
    "正确答案：C",

    "11.在Visual FoxPro中，利用已打开的索引快速查找记录的命令是（）。\r\n"
    "(A)LOCATE FOR    (B)CONTINUE\r\n"
    "(C)SEEK          (D)SKIP\r\n"
    "正确答案：C",

    "11.在Visual FoxPro中，下列表达式的结果为日期型的是（）。\r\n"
    "(A)YEAR(DATE())            (B)DTOC(DATE())\r\n"
    "(C)DATE()-{^2008-01-01}    (D)DATE()+10\r\n"
    "正确答案：D",

    "11.在Visual FoxPro中，用于声明局部变量的命令是（）。\r\n"
    "(A)LOCAL      (B)PUBLIC\r\n"
    "(C)PRIVATE    (D)DIMENSION\r\n"
    "正确答案：A",
}};

constinit const LegacyItem kPaperChoice12 = {{
    "12.在Visual FoxPro中，函数DTOC(DATE())返回值的数据类型是（）。\r\n"
    "(A)日期型\r\n"
    "(B)字符型\r\n"
    "(C)数值型\r\n"
    "(D)逻辑型\r\n"
    "本题正确答案：B\r\n"
    "DTOC()函数把日期值转换为字符串，所以它的返回值是字符型。",

    "12.在Visual FoxPro中，表达式LEN(SPACE(3)-SPACE(2))的值是（）。\r\n"
    "(A)1      (B)3\r\n"
    "(C)5      (D)出错\r\n"
    "正确答案：C",

    "12.在SQL的SELECT语句中，用于指定查询条件的短语是（）。\r\n"
    "(A)WHERE       (B)FROM\r\n"
    "(C)ORDER BY    (D)INTO\r\n"
    "正确答案：A",

    "12.在Visual FoxPro中，数据库表字段的有效性规则是一个（）。\r\n"
    "(A)逻辑表达式    (B)字符表达式\r\n"
    "(C)数值表达式    (D)日期表达式\r\n"
    "正确答案：A",

    "12.在Visual FoxPro中，用菜单设计器设计菜单后生成的菜单程序文件的扩展名是（）。\r\n"
    "(A).MNX    (B).MNT\r\n"
    "(C).MPX    (D).MPR\r\n"
    "正确答案：D",

    "12.在Visual FoxPro的程序中，没有用PUBLIC、PRIVATE或LOCAL声明而直接赋值建立的内存变量是（）。\r\n"
    "(A)全局变量    (B)私有变量\r\n"
    "(C)局部变量    (D)系统变量\r\n"
    "正确答案：B",

    "12.当前表已设置了主控索引，下列命令中，记录指针的定位不受主控索引影响的是（）。\r\n"
    "(A)GO TOP      (B)GO BOTTOM\r\n"
    "(C)GO 5        (D)SKIP\r\n"
    "正确答案：C",

    "12.当前表未打开索引，共有10条记录，当前记录号为5，执行INSERT BLANK BEFORE命令后，当前记录号是（）。\r\n"
    "(A)4      (B)5\r\n"
    "(C)6      (D)11\r\n"
    "正确答案：B",

    "12.在Visual FoxPro中，一个“表”对应于关系模型中的一个（）。\r\n"
    "(A)元组    (B)属性\r\n"
    "(C)关系    (D)域\r\n"
    "正确答案：C",

    "12.在Visual FoxPro中，下列表达式的值为数值型的是（）。\r\n"
    "(A)AT(\"B\",\"ABC\")      (B)SUBSTR(\"123\",2)\r\n"
    "(C)DATE()+5             (D)\"12\"+\"34\"\r\n"
    "正确答案：A",
}};

constinit const LegacyItem kPaperChoice13 = {{
    "13.在Visual FoxPro中，打开过程文件的命令是（）。\r\n"
    "(A)SET PROCEDURE TO <文件名>\r\n"
    "(B)DO PROCEDURE <文件名>\r\n"
    "(C)OPEN PROCEDURE <文件名>\r\n"
    "(D)USE PROCEDURE <文件名>\r\n"
    "正确答案：A\r\n"
    "过程文件用SET PROCEDURE TO <过程文件名>命令打开，打开后就可以用DO命令调用其中的过程；用CLOSE PROCEDURE命令关闭。",

    "13.执行下列命令后，屏幕上显示的结果是（）。\r\n"
    "X=\"ABCD\"\r\n"
    "? SUBSTR(X,2,2)+RIGHT(X,1)\r\n"
    "(A)ABD     (B)BCD\r\n"
    "(C)BCA     (D)CDD\r\n"
    "正确答案：B",

    "13.在SQL的SELECT语句中，用于对查询结果分组的短语是（）。\r\n"
    "(A)ORDER BY    (B)HAVING\r\n"
    "(C)GROUP BY    (D)WHERE\r\n"
    "正确答案：C",

    "13.将“职工”表中所有职工的“工资”增加10%，正确的SQL命令是（）。\r\n"
    "(A)UPDATE 职工 SET 工资=工资*1.1     (B)UPDATE 职工 SET 工资 WITH 工资*1.1\r\n"
    "(C)REPLACE 职工 SET 工资=工资*1.1    (D)UPDATE 职工 工资=工资*1.1\r\n"
    "正确答案：A",

    "13.在Visual FoxPro中，下列数据类型中，用来表示“真”或“假”、默认值为.F.的是（）。\r\n"
    "(A)数值型    (B)字符型\r\n"
    "(C)逻辑型    (D)日期型\r\n"
    "正确答案：C",

    "13.在Visual FoxPro的查询设计器中，如果不指定查询去向，查询结果默认输出到（）。\r\n"
    "(A)临时表    (B)表\r\n"
    "(C)报表      (D)浏览窗口\r\n"
    "正确答案：D",

    "13.在关系中，能唯一标识一个元组的属性或属性组合称为（）。\r\n"
    "(A)外部关键字    (B)候选关键字\r\n"
    "(C)字段          (D)域\r\n"
    "正确答案：B",

    "13.在Visual FoxPro中，清除屏幕上从第5行第0列开始到右下角的区域，应使用的命令是（）。\r\n"
    "(A)@ 5,0 CLEAR    (B)CLEAR 5,0\r\n"
    "(C)CLEAR ALL      (D)@ 5,0 SAY \"\"\r\n"
    "正确答案：A",

    "13.在Visual FoxPro中，无论变量x是什么类型，下列表达式的结果一定是逻辑型的是（）。\r\n"
    "(A)x=1          (B)EMPTY(x)\r\n"
    "(C)x            (D)IIF(x,1,0)\r\n"
    "正确答案：B",

    "13.在Visual FoxPro中，表达式LEN(\"数据\"+\"库  \")的值是（）。\r\n"
    "(A)3      (B)5\r\n"
    "(C)6      (D)8\r\n"
    "正确答案：D",
}};

constinit const LegacyItem kPaperChoice14 = {{
    "14.执行下列命令序列后，屏幕上显示的结果是（）。\r\n"
    "x=5\r\n"
    "y=IIF(x>3,x*2,x+2)\r\n"
    "? y\r\n"
    "(A)7\r\n"
    "(B)10\r\n"
    "(C)5\r\n"
    "(D).T.\r\n"
    "x>3成立，IIF()函数返回第二个参数x*2的值，所以y的值为10，屏幕上显示10，应选B。",

    "14.下列各组函数中，两个函数返回值相等的一组是（）。\r\n"
    "(A)INT(-3.6)与FLOOR(-3.6)\r\n"
    "(B)ROUND(3.46,1)与INT(3.46*10)/10\r\n"
    "(C)UPPER(\"ab\")与LOWER(\"AB\")\r\n"
    "(D)LEN(SPACE(4))与LEN(STR(12,4))\r\n"
    "正确答案：D",

    "14.在Visual FoxPro中，建立索引的作用之一是（）。\r\n"
    "(A)节省存储空间    (B)便于管理\r\n"
    "(C)提高查询速度    (D)提高查询和更新速度\r\n"
    "正确答案：C",

    "14.在SQL的SELECT语句中，HAVING短语的作用是（）。\r\n"
    "(A)与GROUP BY短语一起使用，限定分组必须满足的条件\r\n"
    "(B)指定查询的数据来源\r\n"
    "(C)对查询结果进行排序\r\n"
    "(D)指定查询结果的输出去向\r\n"
    "正确答案：A",

    "14.要预览报表文件cjd.frx，应使用的命令是（）。\r\n"
    "(A)DO FORM cjd PREVIEW\r\n"
    "(B)REPORT FORM cjd PREVIEW\r\n"
    "(C)REPORT cjd PREVIEW\r\n"
    "(D)PREVIEW REPORT cjd\r\n"
    "正确答案：B",

    "14.在Visual FoxPro中，可以设置断点、单步执行程序并观察变量值的工具是（）。\r\n"
    "(A)表单设计器    (B)查询设计器\r\n"
    "(C)项目管理器    (D)调试器\r\n"
    "正确答案：D",

    "14.在@…SAY…GET命令中，PICTURE子句的作用是（）。\r\n"
    "(A)指定数据的输入输出格式    (B)指定变量的取值范围\r\n"
    "(C)指定显示的颜色            (D)指定变量的初始值\r\n"
    "正确答案：A",

    "14.显示当前表中所有“性别”为“女”的记录的“姓名”和“年龄”字段，正确的命令是（）。\r\n"
    "(A)LIST 姓名,年龄 WHILE 性别=\"女\"\r\n"
    "(B)LIST FIELDS 姓名,年龄 FOR 性别=\"女\"\r\n"
    "(C)LIST 姓名,年龄 WHERE 性别=\"女\"\r\n"
    "(D)LIST FIELDS 姓名 年龄 FOR 性别=女\r\n"
    "正确答案：B",

    "14.在Visual FoxPro中，删除磁盘文件的命令是（）。\r\n"
    "(A)DELETE <文件名>         (B)PACK <文件名>\r\n"
    "(C)DELETE FILE <文件名>    (D)ZAP <文件名>\r\n"
    "正确答案：C",

    "14.在Visual FoxPro中，表达式\"计算\"$\"计算机等级考试\"的值是（）。\r\n"
    "(A).F.    (B)1\r\n"
    "(C).T.    (D)出错\r\n"
    "正确答案：C",
}};

constinit const LegacyItem kPaperChoice15 = {{
    "15.在SQL的SELECT语句中，GROUP BY短语的作用是（）。\r\n"
    "(A)对查询结果排序      (B)对查询结果分组\r\n"
    "(C)限定分组的条件      (D)指定查询结果的去向\r\n"
    "正确答案：B",

    "15.在Visual FoxPro程序中，DO CASE…ENDCASE语句属于结构化程序设计的（）。\r\n"
    "(A)顺序结构    (B)循环结构\r\n"
    "(C)选择结构    (D)模块结构\r\n"
    "正确答案：C",

    "15.在SQL语言中，删除表的命令是（）。\r\n"
    "(A)DELETE TABLE    (B)DROP TABLE\r\n"
    "(C)ERASE TABLE     (D)ALTER TABLE\r\n"
    "正确答案：B",

    SET4_TABLE "\r\n"
    "15.stock表已在当前工作区中打开，执行如下SQL语句后（）。\r\n"
    "SELECT * FROM stock INTO DBF stock ORDER BY 单价\r\n"
    "(A)系统会提示出错信息\r\n"
    "(B)会生成一个按“单价”升序排序的表文件，将原来的stock.dbf文件覆盖\r\n"
    "(C)会生成一个按“单价”降序排序的表文件，将原来的stock.dbf文件覆盖\r\n"
    "(D)不会生成排序文件，只在屏幕上显示一个按“单价”升序排序的结果\r\n"
    "正确答案：A",

    "15.下列关于索引的叙述中，正确的是（）。\r\n"
    "(A)建立索引会改变表中记录的物理顺序\r\n"
    "(B)索引可以加快查询速度，但会降低数据更新的速度\r\n"
    "(C)一个表只能建立一个索引\r\n"
    "(D)索引文件和表文件是同一个文件\r\n"
    "正确答案：B",

    SET6_TABLE "\r\n"
    "15.执行SQL语句SELECT SUM(工资) FROM employee WHERE 性别=\"女\"后，查询结果是（）。\r\n"
    "(A)1870.00    (B)5610.00\r\n"
    "(C)2240.00    (D)16650.00\r\n"
    "正确答案：B",

    SET7_TABLE "\r\n"
    "15.shop表已打开且记录指针指向第1条记录，要显示单价低于2000元的全部商品记录，下列命令中不能完成此操作的是（）。\r\n"
    "(A)LIST FOR 单价<2000        (B)DISPLAY ALL FOR 单价<2000\r\n"
    "(C)SELECT * FROM shop WHERE 单价<2000    (D)LIST WHILE 单价<2000\r\n"
    "正确答案：D",

    SET8_TABLE "\r\n"
    "15.有如下SQL语句：\r\n"
    "SELECT 药品名称 FROM medicine WHERE 单价 NOT BETWEEN 6 AND 13 的查询结果依次是（）。\r\n"
    "(A)阿莫西林、板蓝根、板蓝根、维生素C\r\n"
    "(B)甘草片、阿莫西林、布洛芬、黄连素\r\n"
    "(C)甘草片、布洛芬、黄连素\r\n"
    "(D)阿莫西林、板蓝根、阿莫西林、板蓝根、维生素C\r\n"
    "正确答案：B",

    SET9_TABLE "\r\n"
    "15.有如下SQL语句：\r\n"
    "SELECT * FROM goods WHERE 单价 NOT BETWEEN 1000 AND 8000 查询到的记录个数是（）。\r\n"
    "(A)2      (B)3\r\n"
    "(C)4      (D)5\r\n"
    "正确答案：C",

    SET10_TABLE "\r\n"
    "15.有如下SQL语句：\r\n"
    "SELECT AVG(工资) FROM workers WHERE 职称=\"讲师\" 的查询结果是（）。\r\n"
    "(A)1650.00    (B)1685.00\r\n"
    "(C)4950.00    (D)1580.00\r\n"
    "正确答案：A",
}};

constinit const LegacyItem kPaperChoice16 = {{
    "16.下列关于表单数据环境的叙述中，正确的是（）。\r\n"
    "(A)表单运行时不能自动打开数据环境中的表\r\n"
    "(B)数据环境中只能添加数据库表，不能添加自由表\r\n"
    "(C)数据环境是一个对象，可以包含与表单有联系的表、视图以及表之间的关系\r\n"
    "(D)表单关闭时，数据环境中的表一定不会被关闭\r\n"
    "正确答案：C\r\n"
    "数据环境是一个对象，定义了表单使用的表、视图及它们之间的关系；其AutoOpenTables和AutoCloseTables属性默认为.T.，表单运行时自动打开这些表，释放时自动关闭，自由表也可以加入数据环境。",

    "16.下列关于面向对象数据库的叙述中，错误的是（）。\r\n"
    "(A)面向对象数据库以对象为基本单位组织数据\r\n"
    "(B)对象中封装了数据和对数据的操作\r\n"
    "(C)类可以通过继承形成层次结构\r\n"
    "(D)面向对象数据库不能表示复杂的数据类型\r\n"
    "正确答案：D",

    "16.在Visual FoxPro中，表达式MOD(17,-5)的值是（）。\r\n"
    "(A)2        (B)-2\r\n"
    "(C)3        (D)-3\r\n"
    "正确答案：D",

    SET4_TABLE "\r\n"
    "16.执行下列程序段以后，变量x的值是（）。\r\n"
    "USE stock\r\n"
    "x=0\r\n"
    "DO WHILE .NOT. EOF()\r\n"
    "   IF 单价>10\r\n"
    "     x=x+1\r\n"
    "   ENDIF\r\n"
    "SKIP\r\n"
    "ENDDO\r\n"
    "? x\r\n"
    "USE\r\n"
    "(A)0\r\n"
    "(B)3\r\n"
    "(C)5\r\n"
    "(D)8\r\n"
    "正确答案：C",

    "16.在Visual FoxPro中，与关系模型中的主关键字相对应的索引类型是（）。\r\n"
    "(A)主索引 　　　(B)候选索引\r\n"
    "(C)唯一索引　　　　(D)普通索引\r\n"
    "正确答案：A",

    SET6_TABLE "\r\n"
    "16.执行下列程序后，变量s的值是（）。\r\n"
    "CLEAR\r\n"
    "SET TALK OFF\r\n"
    "SET DELETED OFF\r\n"
    "USE employee\r\n"
    "DELETE FOR 工资<1500\r\n"
    "s=0\r\n"
    "SCAN\r\n"
    "IF .NOT. DELETED()\r\n"
    "s=s+1\r\n"
    "ENDIF\r\n"
    "ENDSCAN\r\n"
    "RECALL ALL\r\n"
    "COUNT FOR 婚否 TO m\r\n"
    "USE\r\n"
    "s=s+m\r\n"
    "(A)11      (B)6\r\n"
    "(C)8       (D)13\r\n"
    "正确答案：A",

    SET7_TABLE "\r\n"
    "16.执行下列程序后，变量z的值是（）。\r\n"
    "CLEAR\r\n"
    "SET TALK OFF\r\n"
    "USE shop\r\n"
    "x=0\r\n"
    "y=0\r\n"
    "SCAN FOR 是否进货\r\n"
    "x=x+1\r\n"
    "y=y+单价\r\n"
    "ENDSCAN\r\n"
    "z=y/x\r\n"
    "USE\r\n"
    "? z\r\n"
    "SET TALK ON\r\n"
    "(A)2706       (B)2736.25\r\n"
    "(C)2786.67    (D)13530\r\n"
    "正确答案：A",

    SET8_TABLE "\r\n"
    "16.执行下列程序后，变量n1、n2、n3的值依次是（）。\r\n"
    "SET TALK OFF\r\n"
    "SET DELETED ON\r\n"
    "USE medicine EXCLUSIVE\r\n"
    "DELETE FOR 单价<6\r\n"
    "COUNT TO n1\r\n"
    "SET DELETED OFF\r\n"
    "COUNT TO n2\r\n"
    "RECALL ALL\r\n"
    "PACK\r\n"
    "COUNT TO n3\r\n"
    "USE\r\n"
    "? n1,n2,n3\r\n"
    "SET TALK ON\r\n"
    "(A)6、8、6      (B)8、8、8\r\n"
    "(C)6、8、8      (D)6、6、6\r\n"
    "正确答案：C",

    SET9_TABLE "\r\n"
    "16.执行下列程序后，变量s的值是（）。\r\n"
    "SET TALK OFF\r\n"
    "USE goods\r\n"
    "REPLACE ALL 单价 WITH 单价*0.7 FOR 出产地=\"成都\"\r\n"
    "GO TOP\r\n"
    "s=0\r\n"
    "DO WHILE .NOT. EOF()\r\n"
    "IF 单价>5000\r\n"
    "s=s+1\r\n"
    "ENDIF\r\n"
    "SKIP\r\n"
    "ENDDO\r\n"
    "USE\r\n"
    "? s\r\n"
    "(A)4      (B)2\r\n"
    "(C)6      (D)0\r\n"
    "正确答案：B",

    SET10_TABLE "\r\n"
    "16.执行下列程序后，变量s的值是（）。\r\n"
    "CLEAR\r\n"
    "SET TALK OFF\r\n"
    "USE workers\r\n"
    "s=0\r\n"
    "n=0\r\n"
    "SCAN FOR 性别=\"男\"\r\n"
    "IF 工资<2000\r\n"
    "REPLACE 工资 WITH 工资+200\r\n"
    "n=n+1\r\n"
    "ENDIF\r\n"
    "s=s+工资\r\n"
    "ENDSCAN\r\n"
    "USE\r\n"
    "? n,s\r\n"
    "SET TALK ON\r\n"
    "(A)11270.00    (B)11470.00\r\n"
    "(C)11670.00    (D)12070.00\r\n"
    "正确答案：C",
}};

constinit const LegacyItem kPaperChoice17 = {{
    "17.结构化程序设计的三种基本逻辑结构是（）。\r\n"
    "(A)顺序结构、选择结构、循环结构    (B)选择结构、循环结构、嵌套结构\r\n"
    "(C)顺序结构、嵌套结构、调用结构    (D)顺序结构、选择结构、跳转结构\r\n"
    "正确答案：A",

    "17.在SQL语言中，修改表中已有记录数据的命令是（）。\r\n"
    "(A)INSERT    (B)UPDATE\r\n"
    "(C)ALTER     (D)CREATE\r\n"
    "正确答案：B",

    "17.执行下列命令后，表达式AT(a,b)的值是（）。\r\n"
    "a=\"FoxPro\"\r\n"
    "b=\"Visual FoxPro\"\r\n"
    "(A)0      (B)7\r\n"
    "(C)8      (D).T.\r\n"
    "正确答案：C",

    SET4_TABLE "\r\n"
    "17.与SQL语句SELECT * FROM stock WHERE 单价 BETWEEN 12.76 AND 15.20等价的语句是（）。\r\n"
    "(A)SELECT * FROM stock WHERE 单价<=15.20 .AND. 单价>12.76\r\n"
    "(B)SELECT * FROM stock WHERE 单价<15.20 .AND. 单价>12.76\r\n"
    "(C)SELECT * FROM stock WHERE 单价>=12.76 .AND. 单价<=15.20\r\n"
    "(D)SELECT * FROM stock WHERE 单价>=12.76 .AND. 单价<15.20\r\n"
    "正确答案：C",

    "17.要使单击表单上的“退出”按钮时从内存中释放表单，该按钮的Click事件代码应为（）。\r\n"
    "(A)ThisForm.Refresh 　　　(B)ThisForm.Release\r\n"
    "(C)ThisForm.Hide　　　　(D)ThisForm.Show\r\n"
    "正确答案：B",

    SET6_TABLE "\r\n"
    "17.有如下命令序列：\r\n"
    "SET TALK OFF\r\n"
    "USE employee\r\n"
    "INDEX ON 职称 TO zc\r\n"
    "TOTAL TO temp ON 职称\r\n"
    "USE temp\r\n"
    "LIST FOR 工资>4000\r\n"
    "执行以上命令后，LIST命令显示的记录是（）。\r\n"
    "(A)01006 郑思源 男 01/18/66 .T. 副教授 4700.00\r\n"
    "    01003 韩立新 男 11/02/58 .T. 教授 5950.00\r\n"
    "(B)01001 林晓峰 男 03/15/62 .T. 教授 5950.00\r\n"
    "    01004 唐秋月 女 05/09/70 .T. 副教授 4700.00\r\n"
    "(C)01004 唐秋月 女 05/09/70 .T. 副教授 4700.00\r\n"
    "    01001 林晓峰 男 03/15/62 .T. 教授 5950.00\r\n"
    "(D)01004 唐秋月 女 05/09/70 .T. 副教授 2240.00\r\n"
    "    01001 林晓峰 男 03/15/62 .T. 教授 2850.00\r\n"
    "正确答案：C",

    SET7_TABLE "\r\n"
    "17.有如下SQL语句：\r\n"
    "SELECT * FROM shop WHERE 单价 BETWEEN 2450 AND 2980\r\n"
    "与该语句等价的是（）。\r\n"
    "(A)SELECT * FROM shop WHERE 单价>=2450 AND 单价<=2980\r\n"
    "(B)SELECT * FROM shop WHERE 单价>2450 AND 单价<2980\r\n"
    "(C)SELECT * FROM shop WHERE 单价>=2450 OR 单价<=2980\r\n"
    "(D)SELECT * FROM shop WHERE 单价<=2450 AND 单价>=2980\r\n"
    "正确答案：A",

    SET8_TABLE "\r\n"
    "17.有如下SQL语句：\r\n"
    "SELECT * FROM medicine WHERE 单价 BETWEEN 6.30 AND 12.50\r\n"
    "与该语句等价的是（）。\r\n"
    "(A)SELECT * FROM medicine WHERE 单价>6.30 AND 单价<12.50\r\n"
    "(B)SELECT * FROM medicine WHERE 单价>=6.30 OR 单价<=12.50\r\n"
    "(C)SELECT * FROM medicine WHERE 单价 NOT BETWEEN 6.30 AND 12.50\r\n"
    "(D)SELECT * FROM medicine WHERE 单价<=12.50 AND 单价>=6.30\r\n"
    "正确答案：D",

    SET9_TABLE "\r\n"
    "17.有如下SQL语句：\r\n"
    "SELECT * FROM goods WHERE 单价 BETWEEN 1250 AND 7048\r\n"
    "与该语句等价的是（）。\r\n"
    "(A)SELECT * FROM goods WHERE 单价>1250 AND 单价<=7048\r\n"
    "(B)SELECT * FROM goods WHERE 单价>=1250 AND 单价<=7048\r\n"
    "(C)SELECT * FROM goods WHERE 单价>=1250 AND 单价<7048\r\n"
    "(D)SELECT * FROM goods WHERE 单价<1250 OR 单价>7048\r\n"
    "正确答案：B",

    SET10_TABLE "\r\n"
    "17.有如下命令序列：\r\n"
    "SET TALK OFF\r\n"
    "USE workers\r\n"
    "INDEX ON 职称 TO zc\r\n"
    "TOTAL TO temp ON 职称\r\n"
    "USE temp\r\n"
    "LIST FOR 工资>4500\r\n"
    "执行以上命令后，LIST命令显示的记录是（）。\r\n"
    "\r\n"
    "(A)01002 周雯 女 07/21/76 .F. 讲师 4950.00\r\n"
    "    01004 唐秋月 女 05/09/70 .T. 副教授 4700.00\r\n"
    "    01001 林晓帆 男 03/15/62 .T. 教授 5950.00\r\n"
    "(B)01004 唐秋月 女 05/09/70 .T. 副教授 4700.00\r\n"
    "    01002 周雯 女 07/21/76 .F. 讲师 4950.00\r\n"
    "    01001 林晓帆 男 03/15/62 .T. 教授 5950.00\r\n"
    "(C)01006 郑思源 男 01/18/66 .T. 副教授 4700.00\r\n"
    "    01008 魏国强 男 04/25/81 .F. 讲师 4950.00\r\n"
    "    01003 韩立群 男 11/02/58 .T. 教授 5950.00\r\n"
    "(D)01001 林晓帆 男 03/15/62 .T. 教授 5950.00\r\n"
    "    01002 周雯 女 07/21/76 .F. 讲师 4950.00\r\n"
    "    01004 唐秋月 女 05/09/70 .T. 副教授 4700.00\r\n"
    "正确答案：B",
}};

constinit const LegacyItem kPaperChoice18 = {{
    "18.在Visual FoxPro中，参照完整性规则包括（）。\r\n"
    "(A) 更新规则、删除规则和插入规则\r\n"
    "(B) 更新规则、删除规则和查询规则\r\n"
    "(C) 插入规则、删除规则和查询规则\r\n"
    "(D) 级联规则、限制规则和忽略规则\r\n"
    "正确答案：A\r\n"
    "  参照完整性规则包括更新规则、删除规则和插入规则三种。\r\n"
    "  更新规则和删除规则可以选择“级联”“限制”或“忽略”，插入规则只能选择“限制”或“忽略”。",

    "18.Visual FoxPro是一种关系型数据库管理系统，这里“关系”是指（）。\r\n"
    "(A) 各条记录中的数据彼此有一定的关系\r\n"
    "(B) 一个数据库文件与另一个数据库文件之间有一定的关系\r\n"
    "(C) 数据模型符合满足一定条件的二维表格式\r\n"
    "(D) 数据库中各个字段之间彼此有一定的关系\r\n"
    "正确答案：C",

    "18.设x=\"3\"，y=\"5\"，则表达式“&x+&y”的值是（）。\r\n"
    "(A) 8\r\n"
    "(B) 35\r\n"
    "(C) 3+5\r\n"
    "(D) 出错\r\n"
    "正确答案：A",

    SET4_TABLE "\r\n"
    "18.执行SQL语句SELECT * FROM stock WHERE 单价>=10 AND 单价<=13后，查询结果中的记录个数是（）。\r\n"
    "(A) 2　　  (B) 3\r\n"
    "(C) 4　　  (D) 5\r\n"
    "正确答案：B",

    "18.表单上有命令按钮组CommandGroup1和文本框Text1，在按钮组中命令按钮Command1的Click事件代码中引用Text1的Value属性，正确的写法是哪一个？\r\n"
    "(A) This.Parent.Text1.Value        (B) This.Parent.Parent.Text1.Value\r\n"
    "(C) ThisForm.Parent.Text1.Value    (D) This.Text1.Value\r\n"
    "正确答案：B",

    SET6_TABLE "\r\n"
    "18.查询employee表中工资在1500元至2500元之间（含1500元和2500元）的职工记录，正确的SQL语句是（）。\r\n"
    "(A) SELECT * FROM employee WHERE 工资 BETWEEN 1500 AND 2500\r\n"
    "(B) SELECT * FROM employee WHERE 工资 BETWEEN 2500 AND 1500\r\n"
    "(C) SELECT * FROM employee WHERE 工资>1500 AND 工资<2500\r\n"
    "(D) SELECT * FROM employee FOR 工资>=1500 AND 工资<=2500\r\n"
    "正确答案：A",

    SET7_TABLE "\r\n"
    "18.设置参照完整性时，要求在主表中修改关键字的值后，子表中所有相关记录的对应字段值随之自动修改，应将更新规则设置为（）。\r\n"
    "(A)限制      （B）忽略\r\n"
    "（C）级联    (D)允许\r\n"
    "正确答案：C",

    SET8_TABLE "\r\n"
    "18.为medicine表的“单价”字段设置有效性规则“单价>0”，可以保证数据的（）。\r\n"
    "(A)域完整性      （B）实体完整性\r\n"
    "（C）参照完整性    (D)表间一致性\r\n"
    "正确答案：A",

    SET9_TABLE "\r\n"
    "18.在项目管理器中，“文档”选项卡用于显示和管理（）。\r\n"
    "(A)数据库、自由表和查询      （B）程序、API库和应用程序\r\n"
    "（C）菜单、文本文件和其他文件    (D)表单、报表和标签\r\n"
    "正确答案：D",

    SET10_TABLE "\r\n"
    "18.视图是一个虚拟表，其数据来源于（），视图本身并不保存数据。\r\n"
    "(A)基本表或其他视图    （B）查询文件\r\n"
    "（C）报表文件    (D)表单\r\n"
    "正确答案：A",
}};

constinit const LegacyItem kPaperChoice19 = {{
    "19.命令CREATE DATABASE的功能是（），并使它成为当前数据库。\r\n"
    "(A) 建立一个新的数据库\r\n"
    "(B) 打开一个已有的数据库\r\n"
    "(C) 建立一个新的数据库表\r\n"
    "(D) 修改当前数据库的结构\r\n"
    "正确答案：A\r\n"
    "CREATE DATABASE命令建立一个新的数据库文件（.DBC），同时打开它并使它成为当前数据库。",

    "19.使用（）命令可以打开数据库设计器，对当前数据库进行修改。\r\n"
    "(A) OPEN DATABASE　　 (B) MODIFY DATABASE\r\n"
    "(C) CREATE DATABASE　 (D) USE DATABASE\r\n"
    "正确答案：B",

    "19.在SQL语言中，命令ALTER TABLE的作用是（）。\r\n"
    "(A) 修改表中的记录    (B) 删除表\r\n"
    "(C) 修改表的结构      (D) 建立新表\r\n"
    "正确答案：C",

    SET4_TABLE "\r\n"
    "19.要在屏幕上只显示stock表中全部股票的股票名称和单价，应使用的SQL语句是（）。\r\n"
    "(A) SELECT 股票名称,单价 FROM stock    (B) SELECT 股票名称 单价 FROM stock\r\n"
    "(C) SELECT * FROM stock    (D) SELECT 股票名称,单价 INTO stock\r\n"
    "正确答案：A",

    "19.除了在“数据工作期”窗口中建立以外，还可以用命令在两个表之间建立临时关系，该命令是（）。\r\n"
    "(A) JOIN WITH          (B) SET INDEX TO\r\n"
    "(C) CREATE RELATION    (D) SET RELATION TO\r\n"
    "正确答案：D",

    SET6_TABLE "\r\n"
    "19.执行（）可以把employee表中女职工的姓名和工资保存到新表nvzg中。\r\n"
    "(A) SELECT 姓名,工资 FROM employee WHERE 性别=\"女\" INTO CURSOR nvzg\r\n"
    "(B) SELECT 姓名,工资 FROM employee WHERE 性别=\"女\" TO FILE nvzg\r\n"
    "(C) SELECT 姓名,工资 INTO TABLE nvzg FROM employee FOR 性别=\"女\"\r\n"
    "(D) SELECT 姓名,工资 FROM employee WHERE 性别=\"女\" INTO TABLE nvzg\r\n"
    "正确答案：D",

    SET7_TABLE "\r\n"
    "19.shop表已打开且未打开索引，当前记录号为1，要使记录指针指向第4条记录，下列命令中错误的是（）。\r\n"
    "(A) GO 4      （B）GOTO 4\r\n"
    "（C）SKIP 4    (D) SKIP 3\r\n"
    "正确答案：C",

    SET8_TABLE "\r\n"
    "19.medicine表已打开，要修改它的表结构，应使用的命令是（）。\r\n"
    "(A) MODIFY STRUCTURE\r\n"
    "（B）MODIFY COMMAND\r\n"
    "（C）MODIFY DATABASE\r\n"
    "(D) ALTER STRUCTURE\r\n"
    "正确答案：A",

    SET9_TABLE "\r\n"
    "19.用查询设计器设计的查询保存后，生成的查询文件的扩展名是（）。\r\n"
    "（A）.PRG    （B）.QPR\r\n"
    "（C）.SCX    (D).MPR\r\n"
    "正确答案：B",

    SET10_TABLE "\r\n"
    "19.要删除workers表中的“婚否”字段，应使用的SQL命令是（）。\r\n"
    "(A) DELETE COLUMN 婚否 FROM workers    （B）ALTER TABLE workers DELETE COLUMN 婚否\r\n"
    "（C）DROP TABLE workers 婚否    (D) ALTER TABLE workers DROP COLUMN 婚否\r\n"
    "正确答案：D",
}};

constinit const LegacyItem kPaperChoice20 = {{
    "20.在Visual FoxPro中，用（）命令可以清除主窗口中显示的全部内容。\r\n"
    "(A) CLEAR\r\n"
    "(B) CLEAR ALL\r\n"
    "(C) CLEAR WINDOWS\r\n"
    "(D) RELEASE ALL\r\n"
    "正确答案：A\r\n"
    "CLEAR命令清除主窗口中的显示内容；CLEAR ALL释放全部内存变量并关闭表，CLEAR WINDOWS释放用户自定义窗口，RELEASE ALL释放内存变量。",

    "20.下列SQL语句中，属于数据操纵功能的是（）。\r\n"
    "(A) CREATE TABLE    (B) DROP TABLE\r\n"
    "(C) ALTER TABLE     (D) INSERT INTO\r\n"
    "正确答案：D",

    "20.在Visual FoxPro中，数据库表的字段名最长可以有（）。\r\n"
    "(A) 8个字符      (B) 10个字符\r\n"
    "(C) 128个字符    (D) 255个字符\r\n"
    "正确答案：C",

    SET4_TABLE "\r\n"
    "20.执行SQL语句SELECT DISTINCT 单价 FROM stock INTO CURSOR tmp后，临时表tmp中的记录个数是（）。\r\n"
    "(A) 1      (B) 6\r\n"
    "(C) 7      (D) 8\r\n"
    "正确答案：C",

    "20.在Visual FoxPro中，用来存储图片的字段类型是（）。\r\n"
    "(A) 备注型    (B) 通用型\r\n"
    "(C) 字符型    (D) 日期型\r\n"
    "正确答案：B",

    SET6_TABLE "\r\n"
    "20.有如下SQL语句：\r\n"
    "SELECT MIN(工资) FROM employee WHERE 婚否=.T. INTO ARRAY a\r\n"
    "执行该语句后，a[1]的值是（）。\r\n"
    "(A)1280.00    (B)1750.00\r\n"
    "(C)2240.00    (D)3100.00\r\n"
    "正确答案：B",

    SET7_TABLE "\r\n"
    "20.有如下SQL语句：\r\n"
    "SELECT MIN(单价) FROM shop WHERE 商品名称=\"空调\" INTO ARRAY a\r\n"
    "执行该语句后，a[1]的值是（）。\r\n"
    "(A)2800    (B)3600\r\n"
    "(C)6400    (D)1600\r\n"
    "正确答案：A",

    SET8_TABLE "\r\n"
    "20.有如下SQL语句：\r\n"
    "SELECT MAX(单价) FROM medicine WHERE 剂量=\"15g\" INTO ARRAY b\r\n"
    "执行该语句后，b[1]的值是（）。\r\n"
    "(A)6.30    (B)8.60\r\n"
    "(C)9.10    (D)24.00\r\n"
    "正确答案：C",

    SET9_TABLE "\r\n"
    "20.有如下SQL语句：\r\n"
    "SELECT MIN(单价) FROM goods WHERE 出产地=\"成都\" INTO ARRAY p\r\n"
    "执行该语句后，p[1]的值是（）。\r\n"
    "(A)996     (B)1250\r\n"
    "(C)5200    (D)748\r\n"
    "正确答案：D",

    SET10_TABLE "\r\n"
    "20.有如下SQL语句：\r\n"
    "SELECT MAX(工资) FROM workers WHERE 性别=\"女\" INTO ARRAY b\r\n"
    "执行该语句后，b[1]的值是（）。\r\n"
    " (A)1750.00    (B)2240.00\r\n"
    "(C)1620.00    (D)3100.00\r\n"
    "正确答案：B",
}};

constinit const LegacyItem kPaperChoice21 = {{
    "21.执行命令DIMENSION M(3,4)后，数组M中元素的个数是（）\r\n"
    "(A) 3\r\n"
    "(B) 4\r\n"
    "(C) 7\r\n"
    "(D) 12\r\n"
    "正确答案：D\r\n"
    "DIMENSION M(3,4)定义了一个3行4列的二维数组，共有3×4=12个元素。",

    "21.用查询设计器设计多表查询时，各表之间建立联接所依据的是（）\r\n"
    "(A) 相同的记录个数    (B) 永久关系\r\n"
    "(C) 可以联接的公共字段    (D) 相同的表名\r\n"
    "正确答案：C",

    "21.在Visual FoxPro中，逻辑型、日期型和备注型字段的宽度分别是（）\r\n"
    "(A) 1、8、4     (B) 1、8、10\r\n"
    "(C) 1、10、4    (D) 2、8、4\r\n"
    "正确答案：A",

    SET4_TABLE "\r\n"
    "21.执行SQL语句SELECT 交易所,AVG(单价) AS 均价 FROM stock GROUP BY 交易所 ORDER BY 交易所 INTO DBF temp后，\r\n"
    "temp表中第2条记录的“均价”字段的值是（）\r\n"
    "(A) 7.48     (B) 9.99\r\n"
    "(C) 11.73    (D) 12.50\r\n"
    "正确答案：B",

    "21.在Visual FoxPro中，下列表达式中运算结果为日期型的是（）\r\n"
    "(A) {^2008-05-01}-{^2008-04-01}    (B) {^2008-05-01 10:30:00}-10\r\n"
    "(C) {^2008-05-01}-10    (D) {^2008-05-01 10:30:00}-{^2008-05-01 10:00:00}\r\n"
    "正确答案：C",

    SET6_TABLE "\r\n"
    "21.有如下SQL语句：\r\n"
    "SELECT 婚否,SUM(工资) AS 工资总额 FROM employee GROUP BY 婚否 ORDER BY 婚否 INTO TABLE temp\r\n"
    "执行该语句后，temp表中第2条记录的“工资总额”字段的值是（）\r\n"
    "(A) 4250.00     (B) 16650.00\r\n"
    "(C) 2480.00     (D) 12400.00\r\n"
    "正确答案：D",

    SET7_TABLE "\r\n"
    "21.有如下SQL语句：\r\n"
    "SELECT 商品名称,AVG(单价) AS 均价 FROM shop；\r\n"
    "GROUP BY 商品名称 INTO TABLE temp\r\n"
    "执行该语句后，temp表中的记录个数是（）\r\n"
    "(A)1    (B)2\r\n"
    "(C)4    (D)8\r\n"
    "正确答案：C",

    SET8_TABLE "\r\n"
    "21.有如下SQL语句：\r\n"
    "SELECT 药品代码,SUM(单价) AS 合计 FROM medicine；\r\n"
    "GROUP BY 药品代码 ORDER BY 药品代码 INTO TABLE tmp\r\n"
    "执行该语句后，tmp表中第2条记录的“合计”字段的值是（）\r\n"
    "(A) 25.70    (B) 17.70\r\n"
    "(C) 8.60     (D) 9.10\r\n"
    "正确答案：B",

    SET9_TABLE "\r\n"
    "21.有如下SQL语句：\r\n"
    "SELECT 出产地,SUM(单价) AS 总价 FROM goods GROUP BY 出产地 ORDER BY 出产地 INTO TABLE temp\r\n"
    "执行该语句后，temp表中第2条记录的“总价”字段的值是（）\r\n"
    "(A) 24099    (B) 16518\r\n"
    "(C) 40617    (D) 12049.50\r\n"
    "正确答案：A",

    SET10_TABLE "\r\n"
    "21.有如下SQL语句：\r\n"
    "SELECT 婚否,COUNT(*) AS 人数 FROM workers GROUP BY 婚否 ORDER BY 婚否 INTO TABLE temp\r\n"
    "执行该语句后，temp表中第2条记录的“人数”字段的值是（）\r\n"
    "(A) 3    (B) 8\r\n"
    "(C) 5    (D) 2\r\n"
    "正确答案：C",
}};

constinit const LegacyItem kPaperChoice22 = {{
    "22.在Visual FoxPro中，用“快速报表”功能建立的报表默认包含的带区是（）\r\n"
    "(A) 页标头、细节和页注脚\r\n"
    "(B) 标题、细节和总结\r\n"
    "(C) 组标头、细节和组注脚\r\n"
    "(D) 标题、页标头、细节、页注脚和总结\r\n"
    "正确答案：A\r\n"
    "快速报表默认只有页标头、细节和页注脚三个基本带区，标题、总结和分组带区需要另行添加。",

    "22.用SET RELATION命令在两个表之间建立的是（）关系，它不保存在数据库中。\r\n"
    "(A) 永久     (B) 临时\r\n"
    "(C) 参照      (D) 继承\r\n"
    "正确答案：B",

    "22.在Visual FoxPro中，关于NULL值，下列叙述中正确的是（）。\r\n"
    "(A) NULL值等同于空字符串     (B) NULL值等同于数值0\r\n"
    "(C) NULL值表示没有确定的值      (D) NULL值等同于逻辑值.F.\r\n"
    "正确答案：C",

    // Set 4 asks its own question on the stock table.
    SET4_TABLE "\r\n"
    "22.将stock表中交易所为“深圳”的股票的单价都提高10%，正确的SQL语句是（）。\r\n"
    "(A) UPDATE stock SET 单价=单价*1.1 FOR 交易所=\"深圳\"\r\n"
    "(B) UPDATE stock 单价 WITH 单价*1.1 WHERE 交易所=\"深圳\"\r\n"
    "(C) UPDATE stock SET 单价=单价*1.1 WHERE 交易所=\"深圳\"\r\n"
    "(D) UPDATE stock SET 单价 WITH 单价*1.1 WHERE 交易所=\"深圳\"\r\n"
    "正确答案：C",

    "22.用DO…WITH命令调用过程时，实际参数与形式参数的对应关系是（）。\r\n"
    "(A) 按名称对应     (B) 按位置一一对应\r\n"
    "(C) 按数据类型对应      (D) 不需要对应\r\n"
    "正确答案：B",

    SET6_TABLE "\r\n"
    "22.将employee表中职称为“讲师”的职工的工资都增加100元，正确的SQL语句是（）。\r\n"
    "(A) UPDATE employee SET 工资=工资+100 FOR 职称=\"讲师\"\r\n"
    "(B) UPDATE employee 工资 WITH 工资+100 WHERE 职称=\"讲师\"\r\n"
    "(C) REPLACE employee SET 工资=工资+100 WHERE 职称=\"讲师\"\r\n"
    "(D) UPDATE employee SET 工资=工资+100 WHERE 职称=\"讲师\"\r\n"
    "正确答案：D",

    SET7_TABLE "\r\n"
    "22.要将shop表中“商品名称”字段的宽度由8改为10，正确的SQL语句是（）。\r\n"
    "(A) ALTER TABLE shop ALTER 商品名称 C(10)\r\n"
    "(B) ALTER TABLE shop MODIFY 商品名称 C(10)\r\n"
    "(C) ALTER TABLE shop ADD 商品名称 C(10)\r\n"
    "(D)UPDATE shop SET 商品名称 C(10)\r\n"
    "正确答案：A",

    SET8_TABLE "\r\n"
    "22.要将medicine表中“药品名称”字段的宽度由10改为12，正确的SQL语句是（）。\r\n"
    "(A) MODIFY TABLE medicine ALTER 药品名称 C(12)\r\n"
    "(B) ALTER TABLE medicine ALTER 药品名称 C(12)\r\n"
    "(C) ALTER TABLE medicine RENAME 药品名称 C(12)\r\n"
    "(D)ALTER TABLE medicine ALTER 药品名称 WITH C(12)\r\n"
    "正确答案：B",

    SET9_TABLE "\r\n"
    "22.要将goods表中“产品名称”字段的宽度由10改为16，正确的SQL语句是（）。\r\n"
    "(A) ALTER TABLE goods ADD 产品名称 C(16)\r\n"
    "(B) ALTER TABLE goods MODIFY 产品名称 C(16)\r\n"
    "(C) ALTER TABLE goods ALTER 产品名称 C(16)\r\n"
    "(D)MODIFY STRUCTURE goods 产品名称 C(16)\r\n"
    "正确答案：C",

    SET10_TABLE "\r\n"
    "22.查询workers表中所有姓“苏”的职工记录，正确的SQL语句是（）。\r\n"
    "(A) SELECT * FROM workers WHERE LEFT(姓名,2)=\"苏\"\r\n"
    "(B) SELECT * FROM workers WHERE 姓名=\"苏*\"\r\n"
    "(C) SELECT * FROM workers WHERE RIGHT(姓名,2)=\"苏\"\r\n"
    "(D) SELECT * FROM workers WHERE 姓名 LIKE \"%苏\"\r\n"
    "正确答案：A",
}};

constinit const LegacyItem kPaperChoice23 = {{
    "23.在菜单设计器中，要为某个菜单项定义子菜单，应在“结果”列中选择（），然后单击“创建”按钮。\r\n"
    "(A) 命令     (B) 过程\r\n"
    "(C) 子菜单      (D) 填充名称\r\n"
    "正确答案：C",

    "23.在SQL语言中，删除表中记录的命令是（）。\r\n"
    "(A) DELETE     (B) DROP\r\n"
    "(C) ALTER      (D) REMOVE \r\n"
    "正确答案：A",

    "23.在Visual FoxPro中，能够保证表中记录的唯一性、可以作为关键字的索引是（）。\r\n"
    "(A) 唯一索引和普通索引     (B) 主索引和候选索引\r\n"
    "(C) 只有唯一索引      (D) 只有普通索引\r\n"
    "正确答案：B",

    SET4_TABLE "\r\n"
    "23.打开数据库db_stock后，执行如下SQL语句：\r\n"
    "CREATE VIEW stock_view AS SELECT * FROM stock WHERE 交易所=\"深圳\"\r\n"
    "执行该语句后产生的视图包含的记录个数是（）\r\n"
    "(A) 1     (B) 2\r\n"
    "(C) 3      (D) 6\r\n"
    "正确答案：B",

    "23.下列关于表单数据环境的叙述中，错误的是（）\r\n"
    "(A) 可以在数据环境中加入与表单操作有关的表     (B) 数据环境是表单的容器\r\n"
    "(C) 可以在数据环境中建立表之间的关系      (D) 表单运行时可以自动打开其数据环境中的表\r\n"
    "正确答案：B",

    SET6_TABLE "\r\n"
    "23.打开数据库dbf_employee后，执行如下SQL语句：\r\n"
    "CREATE VIEW emp_view AS SELECT * FROM employee WHERE 工资>2000\r\n"
    "执行该语句后，视图emp_view中的记录个数是（）。\r\n"
    "(A) 3     (B) 5\r\n"
    "(C) 4      (D) 8\r\n"
    "正确答案：C",

    SET7_TABLE "\r\n"
    "23.在项目管理器中，“数据”选项卡用于管理（）。\r\n"
    "(A)数据库、自由表和查询     (B)表单、报表和标签\r\n"
    "(C)菜单和程序      (D)类库和应用程序\r\n"
    "正确答案：A",

    SET8_TABLE "\r\n"
    "23.打开数据库db_madicin后，执行如下SQL语句：\r\n"
    "CREATE VIEW med_view AS SELECT * FROM medicine WHERE 单价>10\r\n"
    "执行该语句后，视图med_view中的记录个数是 （）。\r\n"
    " (A) 0     (B) 1\r\n"
    "(C)2      (D)3\r\n"
    "正确答案：D",

    SET9_TABLE "\r\n"
    "23.打开数据库db_madicin后，执行如下SQL语句：\r\n"
    "CREATE VIEW goods_view AS SELECT * FROM goods WHERE 出产地=\"重庆\"\r\n"
    "执行该语句后，视图goods_view中的记录个数是 （）。\r\n"
    " (A) 2     (B) 4\r\n"
    "(C)6      (D)8\r\n"
    "正确答案：A",

    SET10_TABLE "\r\n"
    "23.打开数据库dbf_workers后，执行如下SQL语句：\r\n"
    "CREATE VIEW v_workers AS SELECT * FROM workers WHERE 职称=\"讲师\"\r\n"
    "执行该语句后，视图v_workers中的记录个数是（）。\r\n"
    "(A)2     (B)3\r\n"
    "(C)4      (D)5\r\n"
    "正确答案：B",
}};

constinit const LegacyItem kPaperChoice24 = {{
    "24.在下列四个日期或日期时间表达式中，选出不合法的一个。\r\n"
    "(A) {^2008-03-01}+5\r\n"
    "(B) {^2008-03-01}-{^2008-02-01}\r\n"
    "(C) {^2008-03-01}+{^2008-02-01}\r\n"
    "(D) {^2008-03-01 10:00:00}-100\r\n"
    "正确答案：C\r\n"
    "两个日期可以相减，得到相差的天数，但两个日期不能相加，所以{^2008-03-01}+{^2008-02-01}不合法。",

    "24.用“快速报表”建立的报表中，默认不包含的带区是（）。\r\n"
    "(A) 页标头     (B) 细节\r\n"
    "(C) 页注脚      (D) 标题\r\n"
    "正确答案：D",

    "24.若参照完整性的删除规则设置为“级联”，则删除父表中的记录时（）。\r\n"
    "(A) 自动删除子表中的所有相关记录     (B) 若子表中有相关记录则禁止删除 \r\n"
    "(C) 允许删除，子表中的记录不受影响      (D) 同时删除子表中的全部记录 \r\n"
    "正确答案：A",

    SET4_TABLE "\r\n"
    "24.打开数据库db_stock后，执行如下SQL语句：\r\n"
    "CREATE VIEW view_stock AS SELECT 股票名称 AS 名称,单价 FROM stock\r\n"
    "执行该语句后产生的视图含有的字段名是（）\r\n"
    "(A) 股票名称、单价     (B) 名称、单价\r\n"
    "(C) 名称、单价、交易所      (D) 股票名称、单价、交易所\r\n"
    "正确答案：B",

    "24.在程序中要声明只能在本过程中使用的变量x，应使用的命令是（）\r\n"
    "(A) PUBLIC x     (B) PRIVATE x\r\n"
    "(C) LOCAL x      (D) DECLARE x\r\n"
    "正确答案：C",

    SET6_TABLE "\r\n"
    "24.打开数据库dbf_employee后，执行如下SQL语句：\r\n"
    "DROP TABLE employee 执行该语句后（）。\r\n"
    "(A)employee表只从数据库中移去，表文件仍保留在磁盘上     (B)employee表从数据库中移去，并从磁盘上删除\r\n"
    "(C)只删除employee表中的全部记录，表结构仍然保留      (D)employee表中的全部记录被加上删除标记\r\n"
    "正确答案：B",

    SET7_TABLE "\r\n"
    "24.打开数据库dbf_shop后，执行如下SQL语句：\r\n"
    "CREATE VIEW v_shop AS SELECT 商场名,单价 AS 价格 FROM shop\r\n"
    "执行该语句后产生的视图含有的字段名是（）。\r\n"
    "(A)商场名、单价     (B)商场名、单价、价格\r\n"
    "(C)价格、商场名      (D)商场名、价格\r\n"
    "正确答案：D",

    SET8_TABLE "\r\n"
    "24.打开数据库db_madicin后，执行如下SQL语句：\r\n"
    "CREATE VIEW v_med AS SELECT 药品代码 AS 代码,药品名称 FROM medicine\r\n"
    "执行该语句后产生的视图含有的字段名是（）。\r\n"
    "(A)药品代码、药品名称     (B)代码、药品代码、药品名称\r\n"
    "(C)代码、药品名称      (D)代码、名称\r\n"
    "正确答案：C",

    SET9_TABLE "\r\n"
    "24.打开数据库db_madicin后，执行如下SQL语句：\r\n"
    "CREATE VIEW v_goods AS SELECT 产品序号,产品名称 AS 品名 FROM goods\r\n"
    "执行该语句后产生的视图含有的字段名是（）。\r\n"
    "(A)产品序号、品名     (B)产品序号、产品名称\r\n"
    "(C)序号、品名      (D)产品序号、产品名称、品名\r\n"
    "正确答案：A",

    SET10_TABLE "\r\n"
    "24.打开数据库dbf_workers后，执行如下SQL语句：\r\n"
    "DROP TABLE workers 执行该语句后，下列叙述中错误的是（）。\r\n"
    "(A)workers表从数据库dbf_workers中移去     (B)workers.dbf文件从磁盘上删除\r\n"
    "(C)可以用RECALL命令恢复workers表      (D)不能再用USE workers命令打开该表\r\n"
    "正确答案：C",
}};

}  // namespace paper

#undef SET4_TABLE
#undef SET6_TABLE
#undef SET7_TABLE
#undef SET8_TABLE
#undef SET9_TABLE
#undef SET10_TABLE
