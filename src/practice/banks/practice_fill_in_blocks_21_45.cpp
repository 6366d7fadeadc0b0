#include "practice/banks/practice_fill_in_bank.h"

namespace practice {

namespace {

constinit const content::FillInQuestion kDbBasics[] = {
    {"   1.数据管理技术的发展经历了人工管理、（）和数据库系统三个阶段。", "文件系统", ""},
    {"   2.数据库系统的核心是（）。", "数据库管理系统（或DBMS）", ""},
    {"   3.客观存在并且可以相互区别的事物称为（），事物所具有的某一特性称为（）。", "实体、属性", ""},
    {"   4.属性的取值范围称为该属性的（）。", "域", ""},
    {"   5.实体之间的联系可以归纳为一对一联系、（）联系和多对多联系三种。", "一对多", ""},
    {"   6.用树形结构表示实体及实体间联系的数据模型称为（）模型，用二维表结构表示的称为（）模型。",
     "层次、关系",
     "层次模型用树形结构、网状模型用网状结构、关系模型用二维表表示实体及其联系，Visual FoxPro是关系数据库管理系统。"},
    {"   7.一个学生可以选修多门课程，一门课程也可以由多个学生选修，学生实体与课程实体之间的联系属于（）联系。",
     "多对多", "一方的一个实体对应另一方的多个实体，反过来也是这样，这种联系称为多对多联系（m:n）。"},
    {"   8.数据独立性分为物理独立性和（）独立性，它使应用程序不必因数据的存储结构或逻辑结构改变而修改。", "逻辑",
     "物理独立性指数据的存储结构改变时应用程序不必修改，逻辑独立性指数据的逻辑结构改变时应用程序不必修改。"},
};

constinit const content::FillInQuestion kRelationalDb[] = {
    {"   1.在关系模型中，一个关系就是一张________。", "二维表", ""},
    {"   2.在关系中，表中的一行称为一个（），表中的一列称为一个（）。", "元组（或记录）、属性（或字段）", ""},
    {"   3.在Visual FoxPro中，一个关系存储为一个扩展名为（）的表文件。", ".dbf（或DBF）", ""},
    {"   4.专门的关系运算包括选择、（）和联接三种。", "投影", ""},
    {"   5.从关系中找出满足给定条件的元组的操作称为（）。", "选择",
     "选择从行的角度选出满足条件的元组，投影从列的角度选出若干属性，联接把两个关系按条件拼接成一个新关系。"},
    {"   6.按照字段值对应相等为条件进行的联接称为（）联接，去掉重复属性的等值联接称为（）联接。", "等值、自然",
     "等值联接以对应字段值相等为联接条件；自然联接是去掉重复属性的等值联接，也是最常用的联接。"},
};

constinit const content::FillInQuestion kDbDesign[] = {
    {"   1.关系数据库的设计应遵从概念单一化的“（）”原则，即一个表只描述一个实体或实体间的一种联系。", "一事一地", ""},
    {"   2.表中的字段必须是原始数据和基本数据元素，一般不包括可以由其他字段（）得到的字段。", "计算（或推导）", ""},
    {"   3.有关联的表之间的联系依靠（）关键字来维系，这样既保持了表结构的独立，又反映了表之间的联系。", "外部", ""},
    {"   4.设计数据库的第一步是（），即确定建立数据库的目的和用户对数据的要求。", "需求分析", ""},
    {"   5.若两个表之间是多对多联系，通常要建立第三个表，称为（）表，把多对多联系分解为两个一对多联系。", "纽带",
     "纽带表中至少包含两个表的主关键字，两个原表分别与纽带表建立一对多联系，从而表示多对多联系。"},
    {"   6.数据库设计的步骤依次为：需求分析、确定需要的表、确定所需字段、确定联系和（）。", "设计求精",
     "设计求精是对设计作进一步分析，查找其中的错误，例如是否遗漏了字段、是否有大量空白字段、是否有重复字段等。"},
};

constinit const content::FillInQuestion kVfpOverview[] = {
    {"   1.Visual FoxPro是一种（）型的数据库管理系统。", "关系", ""},
    {"   2.Visual FoxPro 6.0支持两种程序设计方式：结构化程序设计和（）程序设计。", "面向对象", ""},
    {"   3.在Visual FoxPro中，一个表最多可以有（）个字段。", "255",
     "Visual FoxPro中每个表最多255个字段，每条记录最多65500个字符，一个表文件最大为2GB。"},
    {"   4.在Visual FoxPro中，字符型字段的最大宽度是（）个字符。", "254",
     "字符型字段最宽为254个字符，更长的文本应使用备注型字段保存。"},
};

constinit const content::FillInQuestion kInstallStart[] = {
    {"   1.Visual FoxPro 6.0的主程序文件名是（）。", "VFP6.EXE（大小写均可）", ""},
    {"   2.退出Visual FoxPro，可以在命令窗口中输入（）命令。", "QUIT（大小写均可）", ""},
};

constinit const content::FillInQuestion kUserInterface[] = {
    {"   1.在Visual FoxPro中，打开命令窗口的快捷键是（）。", "Ctrl+F2", ""},
    {"   2.要设置Visual FoxPro的默认目录等系统环境，可以选择“工具”菜单中的（）命令。", "选项", ""},
};

constinit const content::FillInQuestion kProjectManager[] = {
    {"   1.项目文件的扩展名是（）。", ".pjx（或PJX）", ""},
    {"   2.在项目管理器中，“数据”选项卡用于显示和管理数据库、自由表和（）。", "查询", ""},
    {"   3.建立一个名为“学生管理”的项目文件，可在命令窗口中输入命令（）学生管理。",
     "CREATE PROJECT（或CREA PROJ）",
     "CREATE PROJECT命令建立新的项目文件并打开项目管理器；打开已有的项目用MODIFY PROJECT命令。"},
    {"   4.项目管理器的“全部”选项卡包含数据、文档、类库、代码和（）五个类别。", "其他",
     "“全部”选项卡集中显示所有五类文件，其余五个选项卡分别只显示其中的一类。"},
    {"   5.在项目管理器中，“文档”选项卡用于显示和管理表单、（）和标签。", "报表",
     "“文档”选项卡包含表单、报表和标签三类文件。"},
};

constinit const content::FillInQuestion kWizardsDesigners[] = {
    {"   1.Visual FoxPro提供了三类支持可视化设计的工具：向导、（）和生成器。", "设计器", ""},
    {"   2.用于简化表单、复杂控件和参照完整性代码的创建和修改过程的工具是（）。", "生成器", ""},
};

constinit const content::FillInQuestion kConstantsVariables[] = {
    {"   1.Visual FoxPro的常量有数值型、货币型、字符型、日期型、日期时间型和（）型六种。", "逻辑", ""},
    {"   2.字符型常量的定界符有半角的单引号、双引号和（）。", "方括号（[ ]）", ""},
    {"   3.逻辑型常量“真”可以表示为.T.、.t.、.Y.或（）。", ".y.", ""},
    {"   4.货币型常量以（）符号开头。", "$", ""},
    {"   5.按严格的日期格式，2005年10月1日应写作（）。", "{^2005-10-01}（或{^2005/10/01}）", ""},
    {"   6.变量名以字母、汉字或（）开头，由字母、汉字、下划线和数字组成。", "下划线",
     "变量名不能以数字开头，也不宜使用Visual FoxPro的保留字。"},
    {"   7.内存变量与字段变量同名时，要访问内存变量，必须在变量名前加前缀（）或M->。", "M.",
     "内存变量与字段变量同名时字段变量优先，在变量名前加“M.”或“M->”才能访问内存变量。"},
    {"   8.将数值10同时赋给内存变量A和B，可以使用命令（）10 TO A,B。", "STORE（或STOR）",
     "STORE命令可以同时给多个变量赋同一个值，“=”命令一次只能给一个变量赋值。"},
    {"   9.定义一个含有10个元素的一维数组ARR，可以使用命令（）ARR(10)。",
     "DIMENSION或DECLARE（可缩写为DIME、DECL）",
     "DIMENSION与DECLARE作用相同；数组创建后各元素的初值均为逻辑假.F.。"},
    {"   10.执行命令DIMENSION X(2,3)后，数组元素X(2,1)按一维下标表示为X（）。", "4",
     "二维数组按行存放，X(i,j)对应的一维下标为(i-1)*列数+j，即(2-1)*3+1=4。"},
};

constinit const content::FillInQuestion kExpressions[] = {
    {"   1.Visual FoxPro的表达式有数值表达式、字符表达式、日期时间表达式、关系表达式和（）表达式。", "逻辑", ""},
    {"   2.字符串连接运算符有“+”和“（）”两种。", "-", ""},
    {"   3.表达式\"ABC  \"-\"DEF\"的值是（）。", "\"ABCDEF  \"（ABCDEF后跟两个空格）",
     "“-”运算把前一字符串尾部的空格移到连接后字符串的末尾，“+”运算则原样连接。"},
    {"   4.表达式{^2008-03-01}-{^2008-02-01}的值是（）。", "29",
     "两个日期相减得到相差的天数；2008年是闰年，2月有29天，结果为29。"},
    {"   5.表达式5%3的值是（），表达式(-5)%3的值是（）。", "2、1",
     "%与MOD()函数相同，余数的符号与除数相同：-5=3×(-2)+1，所以(-5)%3的值为1。"},
    {"   6.表达式\"计算机\"$\"计算机等级考试\"的值是（）。", ".T.",
     "$为子串包含运算，左边的字符串是右边字符串的子串时结果为.T.。"},
    {"   7.逻辑运算符的优先级从高到低依次为（）、AND、OR。", "NOT（或.NOT.、!）",
     "NOT最高，AND次之，OR最低；在一个表达式中，逻辑运算在算术、字符、日期和关系运算之后进行。"},
};

constinit const content::FillInQuestion kFunctions[] = {
    {"   1.函数LEN(\"Visual FoxPro\")的值是（）。", "13", ""},
    {"   2.函数INT(-3.7)的值是（），函数ROUND(3.1415,2)的值是（）。", "-3、3.14", ""},
    {"   3.函数SUBSTR(\"数据库管理系统\",5,4)的值是（）。", "库管",
     "一个汉字占两个字节，从第5个字节起取4个字节，即“库”和“管”两个汉字。"},
    {"   4.函数AT(\"P\",\"FoxPro\")的值是（），函数ATC(\"p\",\"FoxPro\")的值是（）。", "4、4",
     "AT()区分大小写，ATC()不区分大小写，两者都返回子串首次出现的起始位置。"},
    {"   5.函数STR(1234.5678,7,2)的值是（）。", "\"1234.57\"",
     "STR(数值,长度,小数位数)：总长7位（含小数点），保留2位小数并四舍五入，结果为字符串。"},
    {"   6.函数LEFT(\"Visual\",3)+RIGHT(\"FoxPro\",3)的值是（）。", "\"VisPro\"",
     "LEFT()从左边取3个字符得\"Vis\"，RIGHT()从右边取3个字符得\"Pro\"，连接后为\"VisPro\"。"},
    {"   7.函数MOD(17,-5)的值是（）。", "-3",
     "MOD()的结果与除数同号：17=(-5)×(-4)+(-3)，所以结果为-3。"},
    {"   8.在SET CENTURY ON和SET DATE TO ANSI的状态下，函数DTOC({^2009-05-20})的值是（）。", "\"2009.05.20\"",
     "DTOC()把日期转换为字符串，格式由SET DATE和SET CENTURY决定；ANSI格式为年.月.日，CENTURY ON时年份为四位。"},
    {"   9.函数YEAR({^2010-08-15})的值是（），函数MONTH({^2010-08-15})的值是（）。", "2010、8",
     "YEAR()、MONTH()、DAY()分别返回日期的年份、月份和日数，结果都是数值型。"},
    {"   10.函数TYPE(\"10/3\")的值是（）。", "\"N\"",
     "TYPE()返回字符串所表示的表达式的数据类型，10/3是数值表达式，所以结果为\"N\"。"},
    {"   11.依次执行下列命令后，屏幕上显示的两行结果依次是（）和（）。\r\n"
     "  STORE \"Visual FoxPro\" TO S\r\n"
     "  N=AT(\" \",S)\r\n"
     "  A=LEFT(S,N-1)\r\n"
     "  B=SUBSTR(S,N+1)\r\n"
     "  C=UPPER(B)+LOWER(A)\r\n"
     "  ? LEN(C)\r\n"
     "  ? C",
     "12、FOXPROvisual",
     "空格在第7位，A为\"Visual\"，B为\"FoxPro\"，C为\"FOXPRO\"与\"visual\"连接成的\"FOXPROvisual\"，长度为12。"},
};

constinit const content::FillInQuestion kDatabaseCreate[] = {
    {"   1.Visual FoxPro数据库文件的扩展名是（）。", ".dbc（或DBC）", ""},
    {"   2.建立数据库时，系统同时生成扩展名为.dct的数据库备注文件和扩展名为（）的数据库索引文件。", ".dcx（或DCX）", ""},
    {"   3.用命令方式建立数据库“学生管理”的命令是（）学生管理。", "CREATE DATABASE（或CREA DATA）", ""},
    {"   4.用命令方式打开数据库“学生管理”的命令是（）学生管理。", "OPEN DATABASE（或OPEN DATA）", ""},
    {"   5.要指定已打开的“学生管理”为当前数据库，可使用命令（）学生管理。", "SET DATABASE TO",
     "可以同时打开多个数据库，但当前数据库只有一个，SET DATABASE TO命令用于指定当前数据库。"},
    {"   6.命令MODIFY DATABASE打开的是（）。", "数据库设计器",
     "在数据库设计器中可以建立和修改数据库表、视图以及表之间的永久关系。"},
    {"   7.删除数据库“学生管理”并同时删除其中的表文件，使用命令DELETE DATABASE 学生管理（）。", "DELETETABLES",
     "DELETE DATABASE只删除数据库文件，其中的表成为自由表；带DELETETABLES子句时连同表文件一起从磁盘上删除。"},
};

constinit const content::FillInQuestion kTableCreate[] = {
    {"   1.在Visual FoxPro的表中，备注型字段和通用型字段的宽度都固定为（）个字节。", "4", ""},
    {"   2.表中含有备注型或通用型字段时，系统自动生成一个与表同名、扩展名为（）的备注文件。", ".fpt（或FPT）", ""},
    {"   3.日期型字段的宽度固定为（）个字节，逻辑型字段的宽度固定为（）个字节。", "8、1", ""},
    {"   4.修改当前表的结构，可以使用命令（）。", "MODIFY STRUCTURE（或MODI STRU）", ""},
    {"   5.为数据库表设置字段有效性时，“规则”框中应填入一个（）表达式。", "逻辑",
     "字段有效性规则是逻辑表达式，输入的值使它为真时才被接受；“信息”是字符串表达式，“默认值”的类型与字段类型一致。"},
    {"   6.为数据库表的字段设置了显示（）后，浏览表时列标题显示的是它而不是字段名。", "标题",
     "标题只影响显示，在命令和程序中引用字段时仍使用字段名。"},
};

constinit const content::FillInQuestion kTableOps[] = {
    {"   1.对当前表中所有记录作逻辑删除的命令是（）。", "DELETE ALL（或DELE ALL）", ""},
    {"   2.将当前表中所有带删除标记的记录从表中彻底删除，应使用命令（）。", "PACK", ""},
    {"   3.恢复当前表中全部带删除标记的记录，应使用命令（）。", "RECALL ALL（或RECA ALL）", ""},
    {"   4.命令ZAP的作用是（）。", "物理删除当前表中的全部记录，只保留表结构",
     "ZAP相当于DELETE ALL之后再执行PACK，但速度更快，删除的记录不能恢复。"},
    {"   5.当前表有10条记录且未设置索引，执行GO 5和SKIP -2后，函数RECNO()的值是（）。", "3",
     "GO 5把记录指针指向5号记录，SKIP -2向文件头方向移动两条记录，指针指向3号记录。"},
    {"   6.当前表有10条记录，执行GO BOTTOM和SKIP后，函数EOF()的值是（），函数RECNO()的值是（）。", ".T.、11",
     "从最后一条记录再向下移动一条，指针指向文件结束标志，EOF()为.T.，RECNO()返回记录个数加1，即11。"},
    {"   7.将当前表中所有记录的“工资”字段值增加10%，应使用命令REPLACE（）工资 WITH 工资*1.1。", "ALL",
     "REPLACE命令默认只处理当前记录，加ALL子句才对全部记录进行替换。"},
    {"   8.在当前表中查找第一个性别为“女”的记录，可使用命令（）FOR 性别=\"女\"。", "LOCATE（或LOCA）",
     "LOCATE按条件顺序查找，找到时FOUND()为.T.，记录指针指向该记录；CONTINUE命令从当前位置继续查找下一个。"},
};

constinit const content::FillInQuestion kIndexes[] = {
    {"   1.Visual FoxPro中的索引有主索引、候选索引、唯一索引和（）四种。", "普通索引", ""},
    {"   2.只有数据库表才能建立的索引是____索引。", "主", ""},
    {"   3.结构复合索引文件的扩展名是（），它与表同名并随表的打开而自动打开。", ".cdx（或CDX）", ""},
    {"   4.一个表只能建立一个（）索引，但可以建立多个候选索引。", "主", ""},
    {"   5.使用命令INDEX ON 姓名 TAG xm建立的是（）索引。", "普通",
     "INDEX ON不带UNIQUE、CANDIDATE子句时建立普通索引，带UNIQUE为唯一索引，带CANDIDATE为候选索引。"},
    {"   6.在表设计器中建立的索引都存放在（）索引文件中。", "结构复合",
     "表设计器中建立的索引都保存在与表同名、扩展名为.cdx的结构复合索引文件中。"},
    {"   7.将结构复合索引文件中标识为xm的索引设置为主控索引，可使用命令SET ORDER TO（）xm。", "TAG（可以省略）",
     "SET ORDER TO TAG 索引标识 指定主控索引，TAG可以省略，直接写索引标识名。"},
    {"   8.删除结构复合索引文件中的索引标识xm，可使用命令DELETE（）xm。", "TAG",
     "DELETE TAG 索引标识 删除指定的索引，DELETE TAG ALL删除全部索引标识。"},
    {"   9.表中有重复值时，唯一索引只保存重复值中的第（）个。", "一",
     "唯一索引允许字段值重复，但索引中只保留重复值的第一次出现；主索引和候选索引则要求字段值唯一。"},
    {"   10.对当前表按“出生日期”降序建立普通索引，命令为INDEX ON 出生日期 TAG csrq（）。", "DESCENDING（或DESC）",
     "INDEX命令默认按升序建立索引，加DESCENDING子句时按降序建立。"},
};

constinit const content::FillInQuestion kIntegrity[] = {
    {"   1.数据完整性一般包括实体完整性、域完整性和（）完整性。", "参照", ""},
    {"   2.在Visual FoxPro中，利用主关键字或候选关键字保证表中记录的唯一，这属于（）完整性。", "实体", ""},
    {"   3.字段有效性规则属于（）完整性的范畴。", "域", ""},
    {"   4.参照完整性规则包括更新规则、删除规则和（）规则。", "插入",
     "参照完整性生成器中有“更新规则”“删除规则”“插入规则”三个选项卡。"},
    {"   5.参照完整性的更新规则和删除规则都有级联、限制和（）三个选项。", "忽略",
     "插入规则只有限制和忽略两个选项，更新规则和删除规则有级联、限制和忽略三个选项。"},
    {"   6.删除规则设置为“（）”时，删除父表中的记录，子表中的相关记录也被自动删除。", "级联",
     "级联：自动删除子表的相关记录；限制：子表有相关记录时禁止删除；忽略：不作参照完整性检查。"},
    {"   7.建立参照完整性之前，必须先在数据库设计器中建立表之间的（）。", "永久关系（或永久联系）",
     "参照完整性建立在永久关系之上；设置之前还要先清理数据库，然后打开参照完整性生成器。"},
    {"   8.字段有效性中的“信息”是一个（）表达式，在输入的值违反规则时作为提示显示。", "字符串（或字符型）",
     "“规则”为逻辑表达式，“信息”为字符串表达式，输入的值使规则为假时显示该信息。"},
};

constinit const content::FillInQuestion kFreeTables[] = {
    {"   1.不属于任何数据库的表称为（）。", "自由表", ""},
    {"   2.将自由表添加到当前数据库中，可以使用命令（）。", "ADD TABLE（或ADD TABL）", ""},
    {"   3.将数据库表从当前数据库中移出，使之成为自由表，应使用命令（）。", "REMOVE TABLE（或REMO TABL）",
     "REMOVE TABLE把表从当前数据库中移出成为自由表，带DELETE子句时同时从磁盘上删除该表。"},
    {"   4.一个表在同一时间只能属于（）个数据库。", "一",
     "要把已属于某个数据库的表加入另一个数据库，必须先把它从原数据库中移出。"},
    {"   5.自由表不能建立（）索引，也不能设置字段有效性规则和默认值。", "主",
     "自由表只能建立候选索引、唯一索引和普通索引；字段有效性、记录有效性、触发器和长表名都是数据库表特有的。"},
    {"   6.数据库表的字段名最长可达128个字符，而自由表的字段名最长只能有（）个字符。", "10",
     "数据库表支持长字段名，数据库表移出成为自由表时，长字段名会被截短为10个字符。"},
};

constinit const content::FillInQuestion kMultiTable[] = {
    {"   1.Visual FoxPro中最多可以使用（）个工作区。", "32767", ""},
    {"   2.选择当前未被使用的最小号工作区，可使用命令SELECT（）。", "0", ""},
    {"   3.在2号工作区打开表student并指定别名为xs，可使用命令USE student IN 2（）xs。", "ALIAS",
     "USE命令中IN子句指定工作区，ALIAS子句指定别名，不指定别名时以表名作为别名。"},
    {"   4.当前工作区为1号，要引用2号工作区中别名为xs的表的“姓名”字段，可以写作xs.姓名或（）。", "xs->姓名",
     "引用其他工作区中表的字段，格式为“别名.字段名”或“别名->字段名”。"},
    {"   5.建立表之间的临时关系，应使用命令（）。", "SET RELATION TO（或SET RELA TO）",
     "SET RELATION建立的临时关系使子表的记录指针随父表的记录指针移动，关闭表后关系即消失。"},
    {"   6.按关键字表达式建立临时关系之前，子表必须按关联的字段建立（）并设为主控索引。", "索引",
     "按关键字建立关联时，子表要以该关键字建立索引并设为主控索引；按记录号关联时则不需要。"},
};

constinit const content::FillInQuestion kSorting[] = {
    {"   1.将当前表按“总分”降序排序，生成新表cjpx.dbf，可使用命令SORT TO cjpx ON 总分（）。", "/D", ""},
};

constinit const content::FillInQuestion kSqlOverview[] = {
    {"   1.SQL的全称是（）。", "结构化查询语言（Structured Query Language）", ""},
    {"   2.SQL具有数据定义、数据查询、数据操纵和数据控制功能，Visual FoxPro不支持其中的（）功能。", "数据控制", ""},
};

constinit const content::FillInQuestion kSqlQuery[] = {
    {"   1.在SQL的SELECT语句中，用于指定查询条件的短语是（）。", "WHERE", ""},
    {"   2.在SELECT语句中，对查询结果排序的短语是（），对查询结果分组的短语是（）。", "ORDER BY、GROUP BY", ""},
    {"   3.在SELECT语句中，要去掉查询结果中的重复记录，应在字段列表之前加（）。", "DISTINCT", ""},
    {"   4.在GROUP BY短语之后用来限定分组条件的短语是（）。", "HAVING",
     "HAVING必须跟在GROUP BY之后，对分组的结果进行筛选；WHERE则在分组之前筛选记录。"},
    {"   5.查询“学生”表中所有姓“王”的学生的学号和姓名，请补充完整下面的SQL语句：\r\n"
     "  SELECT 学号,姓名 FROM 学生;\r\n"
     "    WHERE 姓名（）\"王%\"",
     "LIKE", "LIKE为字符串匹配运算符，通配符%表示0个或多个字符，_表示一个字符。"},
    {"   6.将查询结果存放到永久表中应使用短语（），存放到临时表中应使用短语INTO CURSOR。", "INTO TABLE（或INTO DBF）",
     "INTO TABLE与INTO DBF等价，生成永久表；INTO CURSOR生成只读的临时表，关闭后自动删除。"},
    {"   7.查询成绩最高的前3条选课记录，请补充完整下面的SQL语句：\r\n"
     "  SELECT（）3 * FROM 选课 ORDER BY 成绩 DESC",
     "TOP", "TOP n短语取排序后的前n条记录，必须与ORDER BY短语同时使用。"},
    {"   8.统计“学生”表中各院系的学生人数，请补充完整下面的SQL语句：\r\n"
     "  SELECT 院系,（）AS 人数 FROM 学生 GROUP BY 院系",
     "COUNT(*)（或COUNT(学号)）", "COUNT(*)统计每一组的记录个数，与GROUP BY配合实现分组计数。"},
    {"   9.查询“选课”表中成绩在70到85分之间（含70和85）的记录，请补充完整下面的SQL语句：\r\n"
     "  SELECT * FROM 选课 WHERE 成绩（）70 AND 85",
     "BETWEEN", "BETWEEN…AND…包括两端的值，相当于成绩>=70 AND 成绩<=85。"},
    {"   10.在SELECT语句中判断字段值是否为空值，应使用（），不能使用“=NULL”。", "IS NULL",
     "空值NULL不同于0或空字符串，判断空值用IS NULL，判断非空值用IS NOT NULL。"},
    {"   11.在ORDER BY短语中，字段名后加（）表示按降序排列，缺省时按升序排列。", "DESC（或DESCENDING）",
     "ASC为升序（默认），DESC为降序；按多个字段排序时，前一个字段值相同的再按后一个字段排序。"},
    {"   12.“选课”表（学号，课程号，成绩）中有记录(\"S1\",\"C1\",80)、(\"S1\",\"C2\",90)、(\"S2\",\"C1\",70)、(\"S3\",\"C2\",66)，"
     "执行下面的SQL语句后，查询结果有（）条记录，其中课程号为“C1”的平均分是（）。\r\n"
     "  SELECT 课程号,AVG(成绩) AS 平均分;\r\n"
     "    FROM 选课;\r\n"
     "    GROUP BY 课程号;\r\n"
     "    ORDER BY 课程号",
     "2、75", "按课程号分为C1、C2两组，C1组的成绩为80和70，平均分为75；C2组的成绩为90和66，平均分为78。"},
    {"   13.查询没有选修任何课程的学生的姓名，请补充完整下面的SQL语句：\r\n"
     "  SELECT 姓名 FROM 学生 WHERE（）(SELECT * FROM 选课 WHERE 选课.学号=学生.学号)",
     "NOT EXISTS", "EXISTS判断子查询是否有结果，NOT EXISTS在子查询结果为空时为真，即该学生没有选课记录。"},
    {"   14.SQL的并运算使用（）运算符，它把两个SELECT语句的查询结果合并成一个。", "UNION",
     "UNION合并两个查询的结果并去掉重复记录，两个查询结果的列数必须相同，对应列的类型和宽度也要相同。"},
    {"   15.查询选修了课程号为“C1”的学生的学号、姓名和成绩，请补充完整下面的SQL语句：\r\n"
     "  SELECT 学生.学号,姓名,成绩;\r\n"
     "    FROM 学生 （）JOIN 选课;\r\n"
     "    ON 学生.学号=选课.学号;\r\n"
     "    WHERE 课程号=\"C1\"",
     "INNER（可以省略）",
     "INNER JOIN为内部联接，只有满足联接条件的记录才出现在结果中；也可以写成FROM 学生,选课 WHERE 学生.学号=选课.学号。"},
    {"   16.“选课”表（学号，课程号，成绩）中有记录(\"S1\",\"C1\",80)、(\"S1\",\"C2\",90)、(\"S2\",\"C1\",70)、(\"S2\",\"C3\",65)、"
     "(\"S3\",\"C2\",66)，执行下面的SQL语句后，查询结果中的学号是（）。\r\n"
     "  SELECT 学号,COUNT(*) AS 门数;\r\n"
     "    FROM 选课;\r\n"
     "    GROUP BY 学号;\r\n"
     "    HAVING COUNT(*)>=2 AND AVG(成绩)>=80",
     "S1", "S1选了2门、平均85分，S2选了2门、平均67.5分，S3只选了1门，满足HAVING条件的只有S1。"},
};

constinit const content::FillInQuestion kSqlManipulation[] = {
    {"   1.SQL的数据操纵功能包括插入、更新和（）三种。", "删除", ""},
    {"   2.在SQL中，向表中插入记录的命令是（），修改表中数据的命令是（）。", "INSERT INTO、UPDATE", ""},
    {"   3.向“课程”表中插入一条记录，请补充完整下面的SQL语句：\r\n"
     "  INSERT（）课程 VALUES(\"C5\",\"数据库原理\",3)",
     "INTO", "INSERT INTO 表名 [(字段名表)] VALUES(值表)，省略字段名表时，值的个数和顺序必须与表结构一致。"},
    {"   4.将“选课”表中所有记录的成绩提高5分，请补充完整下面的SQL语句：\r\n"
     "  UPDATE 选课（）成绩=成绩+5",
     "SET", "UPDATE 表名 SET 字段名=表达式 [WHERE 条件]，不带WHERE子句时更新全部记录。"},
    {"   5.删除“学生”表中性别为“男”的记录，请补充完整下面的SQL语句：\r\n"
     "  DELETE（）学生 WHERE 性别=\"男\"",
     "FROM", "DELETE FROM 表名 [WHERE 条件]只处理满足条件的记录，省略WHERE子句时处理全部记录。"},
    {"   6.用SQL的DELETE命令删除的记录只是加了删除标记，要真正从表中删除，还要执行（）命令。", "PACK",
     "DELETE FROM是逻辑删除，执行PACK之前还可以用RECALL命令恢复。"},
    {"   7.“选课”表中有记录(\"S1\",\"C1\",80)、(\"S2\",\"C1\",58)、(\"S3\",\"C2\",55)，执行下面的SQL语句后，成绩不及格的记录还有（）条。\r\n"
     "  UPDATE 选课 SET 成绩=60 WHERE 成绩<60 AND 课程号=\"C1\"",
     "1",
     "UPDATE命令只修改满足WHERE条件的记录：\r\n"
     "1.(\"S1\",\"C1\",80)成绩不小于60，不修改；\r\n"
     "2.(\"S2\",\"C1\",58)满足两个条件，成绩改为60；\r\n"
     "3.(\"S3\",\"C2\",55)课程号不是C1，成绩仍为55，所以不及格的记录还有1条。"},
    {"   8.数组A中依次存放了一条记录的各字段值，要把它作为一条新记录插入“课程”表，请补充完整下面的SQL语句：\r\n"
     "  INSERT INTO 课程 FROM（）A",
     "ARRAY",
     "INSERT INTO命令有两种格式：\r\n"
     "1.INSERT INTO 表名 [(字段名表)] VALUES(表达式表)；\r\n"
     "2.INSERT INTO 表名 FROM ARRAY 数组名或FROM MEMVAR，从数组或同名内存变量中取值。"},
};

constinit const content::FillInQuestion kSqlDefinition[] = {
    {"   1.在SQL中，建立表结构的命令是__________。", "CREATE TABLE（或CREATE DBF）", ""},
    {"   2.在SQL中，修改表结构的命令是（）。", "ALTER TABLE", ""},
    {"   3.为“学生”表增加一个“电话”字段（字符型，宽度15），请补充完整下面的SQL语句：\r\n"
     "  ALTER TABLE 学生（）电话 C(15)",
     "ADD（或ADD COLUMN）", "ADD子句用于增加新字段，关键字COLUMN可以省略，新字段的类型和宽度写在字段名之后。"},
    {"   4.用CREATE TABLE命令建立数据库表时，用（）短语说明主关键字。", "PRIMARY KEY",
     "PRIMARY KEY说明主索引，UNIQUE说明候选索引；建立主索引的表必须是数据库表。"},
    {"   5.在当前数据库中建立“课程”表，课程号为主关键字，学分必须大于0，请补充完整下面的SQL语句：\r\n"
     "  CREATE TABLE 课程(课程号 C(4) PRIMARY KEY,;\r\n"
     "    课程名 C(20),;\r\n"
     "    学分 N(2,0) （）学分>0;\r\n"
     "    ERROR \"学分必须大于0\")",
     "CHECK", "CHECK短语说明字段的有效性规则，ERROR短语说明违反规则时的出错信息，DEFAULT短语说明默认值。"},
    {"   6.删除“学生”表中的“电话”字段，请补充完整下面的SQL语句：\r\n"
     "  ALTER TABLE 学生（）COLUMN 电话",
     "DROP",
     "ALTER TABLE命令修改表结构的三种主要用法：\r\n"
     "1.ADD [COLUMN]：增加新字段；\r\n"
     "2.ALTER [COLUMN]：修改已有字段的类型、宽度、有效性规则等；\r\n"
     "3.DROP [COLUMN]：删除字段。"},
    {"   7.将“学生”表的“电话”字段改名为“联系电话”，请补充完整下面的SQL语句：\r\n"
     "  ALTER TABLE 学生（）COLUMN 电话 TO 联系电话",
     "RENAME", "RENAME COLUMN 旧字段名 TO 新字段名用于修改字段名。"},
    {"   8.为“选课”表的“成绩”字段设置有效性规则：成绩在0到100之间，请补充完整下面的SQL语句：\r\n"
     "  ALTER TABLE 选课 ALTER 成绩（）成绩>=0 AND 成绩<=100",
     "SET CHECK",
     "ALTER [COLUMN] 字段名 SET CHECK 规则 [ERROR 信息]设置字段有效性规则，DROP CHECK删除规则；该表必须是数据库表。"},
    {"   9.删除“课程”表，请补充完整下面的SQL语句：\r\n"
     "  （）TABLE 课程",
     "DROP", "DROP TABLE从磁盘上删除表文件；表属于当前数据库时，同时从数据库中将它移去。"},
    {"   10.用SQL命令建立视图的格式为CREATE VIEW 视图名（）SELECT语句。", "AS",
     "视图由SELECT语句定义，建立视图之前必须先打开数据库，视图保存在数据库中。"},
    {"   11.在当前数据库中建立“选课”表，并通过学号、课程号分别与“学生”表、“课程”表建立永久联系，请补充完整下面的SQL语句：\r\n"
     "  CREATE TABLE 选课;\r\n"
     "    (学号 C(8),;\r\n"
     "    课程号 C(4),;\r\n"
     "    成绩 N(5,1),;\r\n"
     "    PRIMARY KEY 学号+课程号 TAG xkh,;\r\n"
     "    FOREIGN KEY 学号 TAG 学号 REFERENCES 学生,;\r\n"
     "    （）课程号 TAG 课程号 REFERENCES 课程)",
     "FOREIGN KEY",
     "用CREATE TABLE建立表间永久联系的要点：\r\n"
     "1.父表“学生”“课程”已在当前数据库中，并已对学号、课程号建立主索引；\r\n"
     "2.PRIMARY KEY…TAG…为“选课”表建立主索引，这里是学号与课程号的组合；\r\n"
     "3.FOREIGN KEY 字段 TAG 标识 REFERENCES 父表为子表建立普通索引，并与父表的主索引建立联系。"},
    {"   12.从当前数据库中删除视图的SQL命令是（）。", "DROP VIEW",
     "DROP VIEW 视图名从数据库中删除视图，删除视图不影响作为数据源的基本表。"},
    {"   13.在CREATE TABLE命令中，用（）短语为字段说明默认值。", "DEFAULT",
     "新记录未输入该字段的值时取默认值；CHECK、ERROR、DEFAULT等短语都只能用于数据库表。"},
    {"   14.建立自由表“职工”，请补充完整下面的SQL语句：\r\n"
     "  CREATE TABLE 职工 （）(职工号 C(4),姓名 C(8))",
     "FREE", "有数据库打开时，CREATE TABLE建立的表自动加入当前数据库，加FREE短语则建立自由表。"},
};

constinit const content::FillInQuestion kQueries[] = {
    {"   1.查询文件的扩展名是（）。", ".qpr（或QPR）", ""},
    {"   2.建立查询可以使用查询向导、查询设计器，也可以直接编写SQL的（）语句。", "SELECT", ""},
    {"   3.用命令打开查询设计器建立查询，应使用命令（）。", "CREATE QUERY（或CREA QUER）", ""},
    {"   4.运行查询文件cx.qpr的命令是（）。", "DO cx.qpr（扩展名.qpr不能省略）", ""},
    {"   5.查询设计器中的“排序依据”选项卡对应于SQL SELECT语句的（）短语。", "ORDER BY",
     "“字段”对应SELECT，“联接”对应JOIN ON，“筛选”对应WHERE，“分组依据”对应GROUP BY和HAVING，“杂项”对应DISTINCT和TOP。"},
    {"   6.在Visual FoxPro的查询设计器中_________选项卡对应的SQL短语是WHERE。", "筛选",
     "“筛选”选项卡用于指定选择记录的条件，相当于SELECT语句的WHERE短语。"},
    {"   7.查询的输出去向有浏览、临时表、表、图形、屏幕、报表和（）。", "标签",
     "查询去向共有七种，默认输出到浏览窗口。"},
    {"   8.在查询设计器的“杂项”选项卡中选中“无重复记录”，相当于在SELECT语句中使用（）短语。", "DISTINCT",
     "“杂项”选项卡中的“列在前面的记录”则相当于TOP短语。"},
};

constinit const content::FillInQuestion kViews[] = {
    {"   1.视图是从一个或多个数据库表导出的（）表。", "虚拟", ""},
    {"   2.视图分为本地视图和（）视图两种。", "远程", ""},
    {"   3.视图不是独立的文件，它只能存在于（）中。", "数据库", ""},
    {"   4.视图设计器中有一个查询设计器所没有的“（）”选项卡，用于设置通过视图更新源表。", "更新条件",
     "在“更新条件”选项卡中可以指定可更新的表、关键字段和可更新的字段。"},
    {"   5.要通过视图修改源表中的数据，除指定关键字段和可更新字段外，还必须选中（）复选框。", "发送SQL更新",
     "只有选中“发送SQL更新”，在视图中对数据所作的修改才会写回源表。"},
    {"   6.数据库打开后，在命令窗口中用（）命令打开视图，之后可以像表一样浏览其中的数据。", "USE",
     "打开视图时，视图所基于的基本表也随之自动打开；用USE命令关闭视图。"},
};

}  // namespace

constinit const content::FillInBlock kForm5Block21 = {{"Visual FoxPro基础", "数据库基础知识"}, kDbBasics};
constinit const content::FillInBlock kForm5Block22 = {{"Visual FoxPro基础", "关系数据库"}, kRelationalDb};
constinit const content::FillInBlock kForm5Block23 = {{"Visual FoxPro基础", "数据库设计基础"}, kDbDesign};
constinit const content::FillInBlock kForm5Block24 = {{"Visual FoxPro基础", "VFP系统概述"}, kVfpOverview};
constinit const content::FillInBlock kForm5Block25 = {{"Visual FoxPro系统初步", "VFP的安装与启动"}, kInstallStart};
constinit const content::FillInBlock kForm5Block26 = {{"Visual FoxPro系统初步", "VFP的用户界面"}, kUserInterface};
constinit const content::FillInBlock kForm5Block27 = {{"Visual FoxPro系统初步", "项目管理器"}, kProjectManager};
constinit const content::FillInBlock kForm5Block28 = {{"Visual FoxPro系统初步", "VFP向导、设计器、生成器简介"},
                                                      kWizardsDesigners};
constinit const content::FillInBlock kForm5Block29 = {{"数据与数据运算", "常量与变量"}, kConstantsVariables};
constinit const content::FillInBlock kForm5Block30 = {{"数据与数据运算", "表达式"}, kExpressions};
constinit const content::FillInBlock kForm5Block31 = {{"数据与数据运算", "常用函数"}, kFunctions};
constinit const content::FillInBlock kForm5Block32 = {{"Visual FoxPro数据库及其操作", "VFP数据库及其建立"}, kDatabaseCreate};
constinit const content::FillInBlock kForm5Block33 = {{"Visual FoxPro数据库及其操作", "建立数据库表"}, kTableCreate};
constinit const content::FillInBlock kForm5Block34 = {{"Visual FoxPro数据库及其操作", "表的基本操作"}, kTableOps};
constinit const content::FillInBlock kForm5Block35 = {{"Visual FoxPro数据库及其操作", "索引"}, kIndexes};
constinit const content::FillInBlock kForm5Block36 = {{"Visual FoxPro数据库及其操作", "数据完整性"}, kIntegrity};
constinit const content::FillInBlock kForm5Block37 = {{"Visual FoxPro数据库及其操作", "自由表"}, kFreeTables};
constinit const content::FillInBlock kForm5Block38 = {{"Visual FoxPro数据库及其操作", "多个表的同时使用"}, kMultiTable};
constinit const content::FillInBlock kForm5Block39 = {{"Visual FoxPro数据库及其操作", "排序"}, kSorting};
constinit const content::FillInBlock kForm5Block40 = {{"关系数据库标准语言SQL", "SQL 概述"}, kSqlOverview};
constinit const content::FillInBlock kForm5Block41 = {{"关系数据库标准语言SQL", "查询功能"}, kSqlQuery};
constinit const content::FillInBlock kForm5Block42 = {{"关系数据库标准语言SQL", "操作功能"}, kSqlManipulation};
constinit const content::FillInBlock kForm5Block43 = {{"关系数据库标准语言SQL", "定义功能"}, kSqlDefinition};
constinit const content::FillInBlock kForm5Block44 = {{"查询与视图", "查询"}, kQueries};
constinit const content::FillInBlock kForm5Block45 = {{"查询与视图", "视图"}, kViews};

}  // namespace practice
