#include "practice/banks/vfp_data_choice_bank.h"

namespace practice {

using content::ChoiceQuestion;
using content::Text;

namespace {

// Fields in order: stem, options A to D, key, analysis, and the preamble set in
// front of the stem where there is one. SQL lines that go on in the next line
// end with ";", the continuation mark a candidate types.

// The tables of the second query set: the stock table (11-16), the authors and
// their books (21-25), the structures of the pay tables (26-29), and the
// departments with their teachers (32-36).
constinit const Text kSecondQueryPreambles[] = {
    "以下11题-16题所使用的数据库表的内容如下：\r\n"
    "股票代码   股票名称   单价    交易所\r\n"
    "600912     云岭机械   12.50   上海\r\n"
    "600357     晴川化工   8.40    上海\r\n"
    "000862     沐阳光电   18.20   深圳\r\n"
    "601268     穗丰食品   21.30   上海\r\n"
    "600744     江屿航运   8.40    上海\r\n"
    "000415     石岚钢铁   10.60   深圳\r\n"
    "603185     青禾医药   15.60   上海\r\n"
    "600529     岚桥电子   11.80   上海",
    "以下21题-25题使用如下的“作者”表和“图书”表：\r\n"
    "作者：\r\n"
    "  作者编号   作者姓名    所在城市\r\n"
    "  1001       林思远      北京\r\n"
    "  1002       周雨桐      上海\r\n"
    "  1003       陈墨        北京\r\n"
    "  1004       许嘉文      广州\r\n"
    "  1005       方知秋      上海\r\n"
    "图书：\r\n"
    "  图书编号  书名            出版单位         价格   作者编号\r\n"
    "  0101      数据库原理      博思书社         32.00  1001\r\n"
    "  0102      程序设计基础    晨星书社         28.50  1002\r\n"
    "  0103      算法与数据结构  博思书社         45.00  1001\r\n"
    "  0104      网络技术        远帆书社         26.00  1003\r\n"
    "  0105      软件工程导论    晨星书社         38.00  1005\r\n"
    "  0106      操作系统        远帆书社         41.50  1002\r\n"
    "  0107      数据库应用      博思书社         35.00  1001\r\n"
    "  0108      计算机组成      晨星书社         52.00  1003",
    "以下26题-29题使用如下的“部门”表、“职工”表和“工资”表：\r\n"
    "部门.DBF：部门号C（8），部门名C（12），负责人C（6），电话C（16）\r\n"
    "职工.DBF：部门号C（8），职工号C（10），姓名C（8），性别C（2），出生日期D\r\n"
    "工资.DBF：职工号C（10），基本工资N（8，2），津贴N（8，2），奖金N（8，2），扣除N（8，2）",
    "以下32题-36题使用如下的“学院”表和“教师”表：\r\n"
    "学院：\r\n"
    "  系号   系名\r\n"
    "  01     计算机\r\n"
    "  02     会计\r\n"
    "  03     信息管理\r\n"
    "  04     工商管理\r\n"
    "教师： \r\n"
    "  职工号     系号  姓名    工资  主讲课程\r\n"
    "  20170101   01    程文博  3800  数据结构\r\n"
    "  20170102   02    宋雅琴  2000  数据结构\r\n"
    "  20170103   01    贺一鸣  2500  C语言\r\n"
    "  20170104   03    邹晓燕  2800  操作系统\r\n"
    "  20170105   04    钱立新  3000  数据结构\r\n"
    "  20170106   02    梁思远  3600  会计学\r\n"
    "  20170107   03    冯雪    1800  网络技术\r\n"
    "  20170108   01    蒋文华  3200  操作系统\r\n"
    "  20170109   04    韩晓东  2200  管理学\r\n"
    "  201800010  02    邱明    2600  会计学\r\n"
    "  201800011  01    苏婉清  3600  数据结构\r\n"
    "  201800012  03    陶然    2400  网络技术\r\n"
    "  201800013  04    叶秋    1900  C语言\r\n"
    "  201800014  02    魏小川  3100  管理学",
};

constexpr int kStockRun = 0;
constexpr int kBooksRun = 1;
constexpr int kPayRun = 2;
constexpr int kTeachersRun = 3;

constinit const ChoiceQuestion kQueriesSecondSet[] = {
    // 1
    {"1.SQL SELECT语句中，实现关系的选择运算的短语是（）",
     {"(A)FOR",
      "(B)SELECT",
      "(C)WHERE",
      "(D)ORDER BY"},
     'C',
     "   选择运算是从关系中找出满足条件的元组，在SQL SELECT语句中由WHERE短语实现；SELECT短语实现的是投影，ORDER BY短语用于排序，SQL SELECT语句中没有FOR短语。"},
    // 2
    {"2.在SQL SELECT语句中，TOP短语要与（）短语同时使用才有效。",
     {"(A)GROUP BY",
      "(B)WHERE",
      "(C)ORDER BY",
      "(D)HAVING"},
     'C',
     "   TOP短语用来显示排在查询结果前面的若干条记录，只有先用ORDER BY短语把结果排好序，“前面”才有意义，所以TOP短语必须与ORDER BY短语同时使用才有效。"},
    // 3
    {"3.从“职工”表中查询工资高于1000元的职工的职工号，正确的命令是（）。",
     {"(A)SELECT 职工号 FROM 职工 FOR 工资>1000",
      "(B)SELECT 职工号 WHERE 工资>1000",
      "(C)SELECT 职工号 FROM 职工 WHERE 工资>1000",
      "(D)SELECT 职工 FROM 职工号 WHERE 工资>1000"},
     'C',
     "   SELECT后写要查询的字段，FROM后写数据来源的表，查询条件写在WHERE短语中。选项（A）用了SQL SELECT中没有的FOR短语，选项（B）缺少FROM短语，选项（D）把字段名和表名写反了。"},
    // 4
    {"4.SQL SELECT语句中，实现关系的投影运算的短语是（）。",
     {"(A)SELECT",
      "(B)FROM",
      "(C)WHERE",
      "(D)GROUP BY"},
     'A',
     "   投影运算是从关系中选取若干属性（列），在SQL SELECT语句中由SELECT短语后面列出的字段实现；FROM指出数据来源，WHERE实现选择运算，GROUP BY用于分组。"},
    // 5
    {"5.在SQL SELECT语句中，将查询结果存放在临时表中应使用的短语是（）",
     {"(A) INTO ARRAY",
      "(B) INTO TABLE",
      "(C) INTO CURSOR",
      "(D) TO FILE"},
     'C',
     "   在SQL的查询中，其结果可存放到数组、临时表、永久性表或文本文件中，INTO CURSOR子句是将结果输入到一个临时表中。INTO ARRAY是存放到数组，INTO TABLE是存放到数据表，TO FILE是存放到文本文件。"},
    // 6
    {"6.查询条件“仓库号 NOT IN (\"WH1\",\"WH2\")”等价于（）。",
     {"(A) 仓库号=\"WH1\" OR 仓库号=\"WH2\"",
      "(B) 仓库号!=\"WH1\" OR 仓库号!=\"WH2\"",
      "(C) 仓库号=\"WH1\" AND 仓库号=\"WH2\"",
      "(D) 仓库号!=\"WH1\" AND 仓库号!=\"WH2\""},
     'D',
     "   NOT IN表示不属于所列值的集合，仓库号既不等于\"WH1\"也不等于\"WH2\"，所以要用AND连接两个“不等于”条件；用OR连接时，任何仓库号都能满足条件。"},
    // 7
    {"7.查询条件“工资 BETWEEN 1200 AND 1500”等价于（）。",
     {"(A)工资>=1200 AND 工资<=1500",
      "(B)工资>1200 AND 工资<1500",
      "(C)工资<=1200 AND 工资>=1500",
      "(D)工资>=1200 OR 工资<=1500"},
     'A',
     "   BETWEEN…AND…表示在两个值之间，并且包括这两个值，所以工资 BETWEEN 1200 AND 1500等价于工资>=1200 AND 工资<=1500。"},
    // 8
    {"8.“职工”表已在当前工作区中打开，执行如下SQL语句后_______。\r\n"
     " SELECT * FROM 职工 INTO CURSOR 职工 ORDER BY 工资 ASC",
     {"(A)生成一个按“工资”升序排序的临时表，与原表同名",
      "(B)生成一个按“工资”升序排序的临时表，并覆盖原来的“职工”表",
      "(C)不生成临时表，只在屏幕上显示按“工资”升序排序的结果",
      "(D)系统会提示出错信息"},
     'D',
     "   INTO CURSOR短语把查询结果存入临时表，但指定的临时表名不能与已经打开的表同名；这里的临时表名与已打开的“职工”表同名，所以系统会提示出错信息。"},
    // 9
    {"9.设有“仓库”表（仓库号，城市，面积）和“职工”表（职工号，仓库号，工资），查询面积大于500平方米的仓库中的职工号以及这些职工所在的城市，正确的命令是（）。",
     {"(A)SELECT 职工号,城市 FROM 职工;\r\n"
      "   WHERE 面积>500 AND 职工.仓库号=仓库.仓库号",
      "(B)SELECT 职工号,城市 FROM 职工,仓库;\r\n"
      "   WHERE 面积>500 OR 职工.仓库号=仓库.仓库号",
      "(C)SELECT 职工号,城市 FROM 仓库;\r\n"
      "   WHERE 面积>500 AND 职工.仓库号=仓库.仓库号",
      "(D)SELECT 职工号,城市 FROM 职工,仓库;\r\n"
      "   WHERE 面积>500 AND 职工.仓库号=仓库.仓库号"},
     'D',
     "   职工号在“职工”表中，城市和面积在“仓库”表中，FROM后要同时列出两个表，并用AND把联接条件职工.仓库号=仓库.仓库号和面积条件连接起来；用OR连接会得到大量不相关的组合。"},
    // 10
    {"10.SQL语句：\r\n"
     "   SELECT * FROM 班级 WHERE 班级号=〝W1〞；\r\n"
     "   UNION；\r\n"
     "   SELECT * FROM 班级 WHERE 班级号=〝W2〞\r\n"
     "该语句的功能是（）。",
     {"(A)查询在W1或者W2班级中的学生记录",
      "(B)查询班级号为W1或者W2的学生记录",
      "(C)查询即在班级号为W1，又在班级号为W2的学生记录",
      "(D)语句错误，不能执行"},
     'B',
     "   UNION把两个SELECT语句的查询结果合并成一个结果，即求两个结果的并集：前一个查询得到班级号为W1的记录，后一个得到班级号为W2的记录，合并后就是班级号为W1或者W2的记录（语句中的〝〞和；输入时应为英文半角的引号和分号）。"},
    // 11
    {"11.上表的表名为stock，执行如下SQL语句后________。\r\n"
     "   SELECT * FROM stock INTO DBF stock ORDER BY 单价",
     {"(A)系统会提示出错信息",
      "(B)会生成一个按“单价”升序排序的表文件，将原来的stock.dbf文件覆盖",
      "(C)会生成一个按“单价”降序排序的表文件，将原来的stock.dbf文件覆盖",
      "(D)不会生成排序文件，只在屏幕上显示一个按“单价”升序排序的结果"},
     'A',
     "   执行查询时stock表已被打开使用，而INTO DBF stock要生成的表文件正是stock.dbf，不能覆盖正在使用的文件，所以系统会提示出错信息。",
     kStockRun},
    // 12
    {"12.有如下SQL语句：\r\n"
     "   SELECT * FROM stock WHERE 单价 BETWEEN 11.80 AND 15.60\r\n"
     "与该语句等价的是（）。",
     {"(A)SELECT * FROM stock WHERE 单价<=15.60 AND 单价>=11.80",
      "(B)SELECT * FROM stock WHERE 单价<15.60 AND 单价>11.80",
      "(C)SELECT * FROM stock WHERE 单价>=15.60 AND 单价<=11.80",
      "(D)SELECT * FROM stock WHERE 单价>15.60 AND 单价<11.80"},
     'A',
     "   BETWEEN 11.80 AND 15.60包括两个端点，等价于单价>=11.80 AND 单价<=15.60。表中单价为11.80、12.50和15.60的3条记录都满足条件，选项（B）去掉了两端，只能查到1条；选项（C）和（D）的条件不可能成立。",
     kStockRun},
    // 13
    {"13.有如下SQL语句：\r\n"
     "   SELECT MAX(单价) FROM stock INTO ARRAY a\r\n"
     "执行该语句后________。",
     {"(A)a[1]的内容为21.30",
      "(B)a[1]的内容为8.40",
      "(C)a[0]的内容为21.30",
      "(D)a[0]的内容为8.40"},
     'A',
     "   MAX(单价)求出最高单价21.30，INTO ARRAY a把这一个结果存入数组a。Visual FoxPro数组的下标从1开始，没有a[0]，所以a[1]的内容为21.30。",
     kStockRun},
    // 14
    {"14.有如下SQL语句：\r\n"
     "   SELECT 交易所,AVG(单价) AS 均价 FROM stock;\r\n"
     "   GROUP BY 交易所 ORDER BY 交易所 INTO DBF temp\r\n"
     "执行该语句后temp表中第2条记录的“均价”字段的内容是________。",
     {"(A)13.00",
      "(B)14.40",
      "(C)28.80",
      "(D)12.50"},
     'B',
     "   按交易所分组后得到“上海”和“深圳”两条记录，ORDER BY 交易所使它们按交易所升序排列，第2条记录是“深圳”。深圳的两只股票单价为18.20和10.60，平均值为14.40。",
     kStockRun},
    // 15
    {"15.有如下SQL语句：\r\n"
     "   SELECT DISTINCT 单价 FROM stock;\r\n"
     "   WHERE 单价=(SELECT MIN(单价) FROM stock) INTO DBF stock_x\r\n"
     "执行该语句后stock_x表中的记录个数是________。",
     {"(A)1",
      "(B)2",
      "(C)6",
      "(D)8 "},
     'A',
     "   内层查询求出最低单价8.40，表中有两只股票的单价都是8.40；外层查询只输出“单价”一个字段，DISTINCT去掉重复的值后只剩1条记录。",
     kStockRun},
    // 16
    {"16.求每个交易所的平均单价的SQL语句是（）。",
     {"(A)SELECT 交易所,AVG(单价) FROM stock GROUP BY 单价",
      "(B)SELECT 交易所,AVG(单价) FROM stock ORDER BY 单价",
      "(C)SELECT 交易所,AVG(单价) FROM stock ORDER BY 交易所",
      "(D)SELECT 交易所,AVG(单价) FROM stock GROUP BY 交易所"},
     'D',
     "   求每个交易所的平均单价要按交易所分组，用GROUP BY 交易所，再用AVG函数求每组的平均值；ORDER BY只排序不分组，只能得到所有股票的平均单价。",
     kStockRun},
    // 17
    {"17.“订购单”表中尚未确定供应商的订单，其“供应商号”字段为空值，查询这些订单的订单号，正确的命令是（）。",
     {"(A)SELECT 订单号 FROM 订购单 WHERE 供应商号=NULL",
      "(B)SELECT 订单号 FROM 订购单 WHERE 供应商号 IS NULL",
      "(C)SELECT 订单号 FROM 订购单 WHERE 供应商号 IS NOT NULL",
      "(D)SELECT 订单号 FROM 订购单 WHERE 供应商号=\"\" "},
     'B',
     "   查询空值要用IS NULL，不能用“=NULL”，空值不能用等号比较；IS NOT NULL查到的是已有供应商的订单，空字符串也不是空值。"},
    // 18
    {"18.在SQL SELECT语句中，用于说明查询条件的短语是（）。",
     {"(A)FOR",
      "(B)WHILE",
      "(C)WHERE",
      "(D)CONDITION "},
     'C',
     "   SQL SELECT语句用WHERE短语说明查询条件；FOR和WHILE是Visual FoxPro自身命令的条件子句，SQL SELECT中没有这两个短语，也没有CONDITION短语。"},
    // 19
    {"19.设有“仓库”表（仓库号，城市，面积）和“职工”表（职工号，仓库号，工资），查询有职工的工资高于2000元的仓库所在的城市，正确的命令是（）。",
     {"(A)SELECT 城市 FROM 仓库 WHERE 仓库号 NOT IN;\r\n"
      "   (SELECT 仓库号 FROM 职工 WHERE 工资>2000)",
      "(B)SELECT 城市 FROM 仓库 WHERE 仓库号 IN;\r\n"
      "   (SELECT 仓库号 FROM 职工 WHERE 工资>2000)",
      "(C)SELECT 城市 FROM 仓库 WHERE 仓库号 IN;\r\n"
      "   (SELECT 仓库号 FROM 职工 WHERE 工资<=2000)",
      "(D)SELECT 城市 FROM 职工 WHERE 仓库号 IN;\r\n"
      "   (SELECT 仓库号 FROM 仓库 WHERE 工资>2000)"},
     'B',
     "   内层查询从“职工”表中找出工资高于2000元的职工所在的仓库号，外层查询再从“仓库”表中找出仓库号属于这个集合的仓库的城市，所以用IN；城市在“仓库”表中，工资在“职工”表中，选项（D）把两个表写反了。"},
    // 20
    {"20.设有“仓库”表（仓库号，城市，面积）和“职工”表（职工号，仓库号，工资），查询至少有一名职工的仓库的信息，正确的命令是（）。",
     {"(A)SELECT * FROM 仓库 WHERE NOT EXISTS;\n\r"
      "   (SELECT * FROM 职工 WHERE 仓库号=仓库.仓库号)",
      "(B)SELECT * FROM 仓库 WHERE EXISTS;\n\r"
      "   (SELECT * FROM 职工 WHERE 仓库号<>仓库.仓库号)",
      "(C)SELECT * FROM 仓库 WHERE 仓库号 EXISTS;\n\r"
      "   (SELECT * FROM 职工 WHERE 仓库号=仓库.仓库号)",
      "(D)SELECT * FROM 仓库 WHERE EXISTS;\n\r"
      "   (SELECT * FROM 职工 WHERE 仓库号=仓库.仓库号)"},
     'D',
     "   EXISTS用来检查内层查询是否有结果：对“仓库”表的每条记录，内层查询找该仓库的职工，找得到时条件成立。NOT EXISTS查到的是没有职工的仓库；EXISTS前面不能写字段名。"},
    // 21
    {"21.执行如下SQL语句：\r\n"
     "  SELECT 出版单位,MIN(价格) FROM 图书 GROUP BY 出版单位 ORDER BY 出版单位\r\n"
     "   查询结果中最后一条记录的值是（）。",
     {"(A)博思书社 32.00",
      "(B)晨星书社 28.50",
      "(C)远帆书社 26.00",
      "(D)远帆书社 41.50 "},
     'C',
     "   按出版单位分组后得到博思书社、晨星书社和远帆书社三条记录，ORDER BY 出版单位使它们按出版单位升序排列，最后一条是远帆书社；它出版的两本书价格为26.00和41.50，最低价格是26.00。",
     kBooksRun},
    // 22
    {"22.求出所在城市为“北京”的作者所写的图书的作者姓名、书名和价格，查询结果按价格降序排列，正确的命令是（）。",
     {"(A)SELECT 作者姓名,书名,价格 FROM 图书,作者;\r\n"
      "   WHERE 图书.作者编号=作者.作者编号; \r\n"
      "   AND 所在城市=\"北京\" ORDER BY 价格",
      "(B)SELECT 作者姓名,书名,价格 FROM 图书,作者;\r\n"
      "   WHERE 图书.图书编号=作者.作者编号; \r\n"
      "   AND 所在城市=\"北京\" ORDER BY 价格 DESC ",
      "(C)SELECT 作者姓名,书名,价格 FROM 图书,作者;\r\n"
      "   WHERE 图书.作者编号=作者.作者编号; \r\n"
      "   AND 所在城市=\"北京\" ORDER BY 价格 DESC",
      "(D)SELECT 作者姓名,书名,价格 FROM 图书,作者;\r\n"
      "   WHERE 图书.作者编号=作者.作者编号; \r\n"
      "   OR 所在城市=\"北京\" ORDER BY 价格 DESC "},
     'C',
     "   两个表按作者编号联接，联接条件是图书.作者编号=作者.作者编号，它与城市条件要用AND连接；降序要加DESC。选项（A）按升序排列，选项（B）的联接条件用错了字段，选项（D）用OR连接会得到许多不相关的组合。",
     kBooksRun},
    // 23
    {"23.执行如下SQL语句：\r\n"
     "  SELECT DISTINCT 书名,价格 FROM 图书;\r\n"
     "   WHERE 价格=(SELECT MAX(价格) FROM 图书) INTO ARRAY arr\r\n"
     "则arr[2]的值是_______。",
     {"(A)计算机组成",
      "(B)45.00",
      "(C)1003",
      "(D)52.00"},
     'D',
     "   内层查询求出最高价格52.00，外层查询得到一条记录（计算机组成，52.00），存入数组后arr[1]是书名“计算机组成”，arr[2]是价格52.00。",
     kBooksRun},
    // 24
    {"24.执行如下SQL语句：\r\n"
     "  SELECT 所在城市 FROM 作者 WHERE NOT EXISTS;\r\n"
     "   (SELECT * FROM 图书 WHERE 图书.作者编号=作者.作者编号)\r\n"
     "查询结果中“所在城市”字段的值是_______。",
     {"(A)北京",
      "(B)上海",
      "(C)北京和上海",
      "(D)广州"},
     'D',
     "   NOT EXISTS表示内层查询没有结果，即查询在“图书”表中没有图书的作者。只有作者编号为1004的许嘉文没有图书，他所在的城市是广州。",
     kBooksRun},
    // 25
    {"25.查询出版过两本或两本以上图书的作者的姓名及其出版图书的数量，正确的命令是（）。",
     {"(A)SELECT 作者姓名,COUNT(*) AS 数量 FROM 图书,作者;\r\n"
      "   WHERE 图书.作者编号=作者.作者编号 AND COUNT(*)>=2",
      "(B)SELECT 作者姓名,COUNT(*) AS 数量 FROM 图书,作者;\r\n"
      "   WHERE 图书.作者编号=作者.作者编号;\r\n"
      "   GROUP BY 作者.作者编号 HAVING COUNT(*)>=2",
      "(C)SELECT 作者姓名,COUNT(*) AS 数量 FROM 图书,作者;\r\n"
      "   WHERE 图书.作者编号=作者.作者编号;\r\n"
      "   GROUP BY 作者.作者编号 WHERE COUNT(*)>=2",
      "(D)SELECT 作者姓名,COUNT(*) AS 数量 FROM 图书,作者;\r\n"
      "   WHERE 图书.作者编号=作者.作者编号;\r\n"
      "   GROUP BY 作者.作者编号 HAVING COUNT(*)>2 "},
     'B',
     "   统计每个作者的图书数量要按作者分组，分组的条件用HAVING短语给出，WHERE中不能使用COUNT等计算函数；“两本或两本以上”应写成COUNT(*)>=2，写成>2会漏掉周雨桐和陈墨这两位各有2本书的作者。",
     kBooksRun},
    // 26
    {"26.查询职工的姓名和实发工资（基本工资+津贴+奖金-扣除），正确的命令是（）。",
     {"(A)SELECT 姓名,(基本工资+津贴+奖金-扣除) AS 实发工资 FROM 工资",
      "(B)SELECT 姓名,(基本工资+津贴+奖金-扣除) AS 实发工资 FROM 工资;\r\n"
      "   WHERE 职工.职工号=工资.职工号",
      "(C)SELECT 姓名,(基本工资+津贴+奖金-扣除) AS 实发工资;\r\n"
      "   FROM 工资,职工 WHERE 职工.职工号=工资.职工号",
      "(D)SELECT 姓名,(基本工资+津贴+奖金-扣除) AS 实发工资;\r\n"
      "   FROM 工资 JOIN 职工 WHERE 职工.职工号=工资.职工号"},
     'C',
     "   姓名在“职工”表中，各项工资在“工资”表中，FROM后要列出两个表，并在WHERE中给出联接条件职工.职工号=工资.职工号。选项（A）和（B）的FROM中缺少“职工”表，选项（D）用JOIN时联接条件必须写在ON之后。",
     kPayRun},
    // 27
    {"27.查询每个部门年龄最大的职工的出生日期，要求显示部门名和该出生日期，正确的命令是（）。",
     {"(A)SELECT 部门名,MIN(出生日期) FROM 部门 JOIN 职工;\r\n"
      "   ON 部门.部门号=职工.部门号 GROUP BY 部门名",
      "(B)SELECT 部门名,MAX(出生日期) FROM 部门 JOIN 职工;\r\n"
      "   ON 部门.部门号=职工.部门号 GROUP BY 部门名",
      "(C)SELECT 部门名,MIN(出生日期) FROM 部门 JOIN 职工;\r\n"
      "   WHERE 部门.部门号=职工.部门号 GROUP BY 部门名",
      "(D)SELECT 部门名,MAX(出生日期) FROM 部门 JOIN 职工;\r\n"
      "   WHERE 部门.部门号=职工.部门号 GROUP BY 部门名"},
     'A',
     "   年龄最大的职工出生日期最早，所以要求MIN(出生日期)；用JOIN联接两个表时联接条件写在ON之后，再按部门名分组。MAX(出生日期)求的是年龄最小的职工，JOIN之后用WHERE给联接条件是错误的。",
     kPayRun},
    // 28
    {"28.查询职工人数在10人以上（含10人）的部门的部门名和职工人数，并按职工人数降序排列，正确的命令是（）。",
     {"(A)SELECT 部门名,COUNT(职工号) AS 职工人数 FROM 部门,职工;\r\n"
      "   WHERE 部门.部门号=职工.部门号 GROUP BY 部门名;\r\n"
      "   HAVING COUNT(*)>=10 ORDER BY COUNT(职工号) ASC",
      "(B)SELECT 部门名,COUNT(职工号) AS 职工人数 FROM 部门,职工;\r\n"
      "   WHERE 部门.部门号=职工.部门号 GROUP BY 部门名;\r\n"
      "   HAVING COUNT(*)>=10 ORDER BY COUNT(职工号) DESC",
      "(C)SELECT 部门名,COUNT(职工号) AS 职工人数 FROM 部门,职工;\r\n"
      "   WHERE 部门.部门号=职工.部门号 GROUP BY 部门名;\r\n"
      "   HAVING COUNT(*)>=10 ORDER BY 职工人数 ASC",
      "(D)SELECT 部门名,COUNT(职工号) AS 职工人数 FROM 部门,职工;\r\n"
      "   WHERE 部门.部门号=职工.部门号 GROUP BY 部门名;\r\n"
      "   HAVING COUNT(*)>=10 ORDER BY 职工人数 DESC"},
     'D',
     "   按部门分组统计人数，用HAVING COUNT(*)>=10保留10人以上的部门；Visual FoxPro的ORDER BY只能按查询结果中的列排序，不能写COUNT(职工号)这样的函数，应按列名“职工人数”排序，降序要加DESC。",
     kPayRun},
    // 29
    {"29.查询年龄在35岁以上（不含35岁）的职工的姓名、性别和年龄，正确的命令是（）。",
     {"(A)SELECT 姓名,性别,YEAR(DATE())-YEAR(出生日期) AS 年龄;\r\n"
      "   FROM 职工 WHERE 年龄>35",
      "(B)SELECT 姓名,性别,YEAR(DATE())-YEAR(出生日期) AS 年龄;\r\n"
      "   FROM 职工 WHERE YEAR(出生日期)>35",
      "(C)SELECT 姓名,性别,YEAR(DATE())-YEAR(出生日期) AS 年龄;\r\n"
      "   FROM 职工 WHERE YEAR(DATE())-YEAR(出生日期)>35",
      "(D)SELECT 姓名,性别,年龄=YEAR(DATE())-YEAR(出生日期);\r\n"
      "   FROM 职工 WHERE YEAR(DATE())-YEAR(出生日期)>35"},
     'C',
     "   “职工”表中没有年龄字段，年龄要用YEAR(DATE())-YEAR(出生日期)计算，用AS为计算列命名。AS定义的列名不能用在WHERE条件中，条件里要重新写出计算式；YEAR(出生日期)>35比较的是出生年份，不是年龄。",
     kPayRun},
    // 30
    {"30.设有“学生”表（学号，姓名，班级）和“选课”表（学号，课程号，成绩），查询平均成绩高于95分的学生的学号、姓名和班级，正确的命令是（）。",
     {"(A) SELECT 学生.学号,姓名,班级 FROM 学生,选课;\r\n"
      "    WHERE 学生.学号=选课.学号 AND AVG(成绩)>95",
      "(B) SELECT 学生.学号,姓名,班级 FROM 学生,选课;\r\n"
      "    WHERE 学生.学号=选课.学号 GROUP BY 学生.学号 HAVING AVG(成绩)>=95",
      "(C) SELECT 学生.学号,姓名,班级 FROM 学生,选课;\r\n"
      "    WHERE 学生.学号=选课.学号 GROUP BY 选课.课程号 HAVING AVG(成绩)>95",
      "(D) SELECT 学生.学号,姓名,班级 FROM 学生,选课;\r\n"
      "    WHERE 学生.学号=选课.学号 GROUP BY 学生.学号 HAVING AVG(成绩)>95"},
     'D',
     "   求每个学生的平均成绩要按学号分组，平均成绩的条件用HAVING给出，WHERE中不能使用AVG函数；“高于95分”应写成AVG(成绩)>95，按课程号分组求的是每门课程的平均成绩。"},
    // 31
    {"31.给出在车间“W1”或“W2”工作，并且工资大于3000的职工姓名，正确的命令是（）。",
     {"(A) SELECT 姓名 FROM 车间\r\n"
      "    WHERE 工资>3000 AND 车间=\"W1\"OR 车间=\"W2\"",
      "(B) SELECT 姓名 FROM 车间\r\n"
      "    WHERE 工资>3000 AND (车间=\"W1\"OR 车间=\"W2\")",
      "(C) SELECT 姓名 FROM 车间;\r\n"
      "    WHERE 工资>3000 OR 车间=\"W1\"OR 车间=\"W2\"",
      "(D) SELECT 姓名 FROM 车间;\r\n"
      "    WHERE 工资>3000 AND (车间=\"W1\"OR 车间=\"W2\")"},
     'D',
     "   AND的优先级高于OR，“在W1或W2工作”这个条件要用括号括起来，再与工资条件用AND连接；命令分两行书写时，第一行末尾要加续行符“;”。选项（D）两点都做到了。选项（A）第一行末尾没有续行符，条件也没有括号，即使写成一条命令，查到的也是W1车间中工资大于3000的职工和W2车间的全部职工；选项（B）的条件虽然正确，但第一行末尾同样没有续行符，两行不能构成一条命令；选项（C）用OR连接了工资条件，查到的是工资大于3000的全部职工以及W1、W2车间的全部职工。"},
    // 32
    {"32.有如下SQL语句：\r\n"
     "   SELECT * FROM 教师 WHERE NOT(工资>3000 OR 工资<2000)\r\n"
     "与该语句等价的SQL语句是______。",
     {"(A) SELECT * FROM 教师 WHERE 工资 BETWEEN 2000 AND 3000",
      "(B) SELECT * FROM 教师 WHERE 工资>2000 AND 工资<3000",
      "(C) SELECT * FROM 教师 WHERE 工资>2000 OR 工资<3000",
      "(D) SELECT * FROM 教师 WHERE 工资<=2000 AND 工资>=3000"},
     'A',
     "   NOT(工资>3000 OR 工资<2000)等价于工资<=3000 AND 工资>=2000，即工资 BETWEEN 2000 AND 3000，包括2000和3000两个端点。表中工资为2000和3000的教师也满足条件，选项（B）会把他们漏掉。",
     kTeachersRun},
    // 33
    {"33.执行如下SQL语句：\r\n"
     "   SELECT DISTINCT 系号 FROM 教师 WHERE 工资>=;\r\n"
     "   ALL (SELECT 工资 FROM 教师 WHERE 系号=\"02\")\r\n"
     "查询结果中的系号是______。",
     {"(A) 01和02",
      "(B) 01和03",
      "(C) 01和04",
      "(D) 02和03"},
     'A',
     "   “>=ALL”表示不低于内层查询结果中的每一个值，即不低于02系教师的最高工资3600。工资不低于3600的教师是程文博（01系，3800）、梁思远（02系，3600）和苏婉清（01系，3600），去掉重复的系号后结果是01和02。",
     kTeachersRun},
    // 34
    {"34.执行如下SQL语句：\r\n"
     "   SELECT 主讲课程,COUNT(*) FROM 教师 GROUP BY 主讲课程\r\n"
     "查询结果中的记录个数是______。",
     {"(A) 3",
      "(B) 4",
      "(C) 5",
      "(D) 6"},
     'D',
     "   按主讲课程分组，每门课程得到一条记录。教师表中的主讲课程有数据结构、C语言、操作系统、会计学、网络技术和管理学6门，所以查询结果有6条记录。",
     kTeachersRun},
    // 35
    {"35.执行如下SQL语句：\r\n"
     "   SELECT 主讲课程,COUNT(*) AS 人数 FROM 教师 GROUP BY 主讲课程;\r\n"
     "   ORDER BY 人数 DESC\r\n"
     "查询结果中第一条记录的内容是______。",
     {"(A) 数据结构 4",
      "(B) 数据结构 3",
      "(C) 会计学 2",
      "(D) C语言 2"},
     'A',
     "   按主讲课程分组统计每门课程的教师人数，再按人数降序排列。主讲数据结构的教师有4人，其余课程各有2人，所以第一条记录是“数据结构 4”。",
     kTeachersRun},
    // 36
    {"36.有如下SQL语句：\r\n"
     "   SELECT 学院.系名,COUNT(*) AS 教师人数 FROM 教师,学院;\r\n"
     "   WHERE 教师.系号=学院.系号 GROUP BY 学院.系名\r\n"
     "与该语句等价的SQL语句是______。",
     {"(A) SELECT 学院.系名,COUNT(*) AS 教师人数;\r\n"
      "   FROM 教师 INNER JOIN 学院 教师.系号=学院.系号 GROUP BY 学院.系名",
      "(B) SELECT 学院.系名,COUNT(*) AS 教师人数;\r\n"
      "   FROM 教师 INNER JOIN 学院 ON 系号 GROUP BY 学院.系名",
      "(C) SELECT 学院.系名,COUNT(*) AS 教师人数;\r\n"
      "   FROM 教师 INNER JOIN 学院 ON 教师.系号=学院.系号 GROUP BY 学院.系名",
      "(D) SELECT 学院.系名,COUNT(*) AS 教师人数;\r\n"
      "   FROM 教师 INNER JOIN 学院 ON 教师.系号=学院.系号 ORDER BY 学院.系名 "},
     'C',
     "   用INNER JOIN联接两个表时，联接条件写在ON之后，格式为表1 INNER JOIN 表2 ON 联接条件，其余短语不变。选项（A）缺少ON，选项（B）的联接条件不完整，选项（D）用ORDER BY代替了GROUP BY，不能按系统计人数。",
     kTeachersRun},
};

constinit const ChoiceQuestion kManipulation[] = {
    // 1
    {"1.下列关于SQL的INSERT命令的叙述中，正确的是（）",
     {"(A)INSERT命令总是在表的尾部追加新记录",
      "(B)INSERT命令在当前记录之前插入新记录",
      "(C)INSERT命令在当前记录之后插入新记录",
      "(D)INSERT命令在表的头部插入新记录"},
     'A',
     "   SQL的INSERT INTO命令总是在表的尾部追加新记录，与记录指针的位置无关；能在当前记录之前或之后插入记录的是Visual FoxPro自身的INSERT [BEFORE]命令。"},
    // 2
    {"2.执行SQL语句DELETE FROM 成绩 WHERE 分数<60后，其结果是（）",
     {"(A)物理删除“成绩”表中分数低于60分的记录",
      "(B)删除“成绩”表",
      "(C)删除“成绩”表中的“分数”字段",
      "(D)逻辑删除“成绩”表中分数低于60分的记录"},
     'D',
     "   SQL中有DELETE命令用于逻辑删除记录，如果要物理删除记录，需要用PACK命令。"},
    // 3
    {"3.SQL语句中，UPDATE命令的功能是（）",
     {"(A) 数据更新",
      "(B) 删除数据",
      "(C) 建立表",
      "(D) 修改表"},
     'A',
     "   UPDATE命令用新的值更新表中满足条件的记录的字段值，属于数据更新；删除数据用DELETE，建立表用CREATE TABLE，修改表结构用ALTER TABLE。"},
    // 4
    {"4.要将“学生”表中所有学生的年级都加1，应使用（）命令",
     {"(A) UPDATE 学生 SET 年级=年级+1",
      "(B) UPDATE 学生 年级 WITH 年级+1",
      "(C) REPLACE 学生 SET 年级=年级+1",
      "(D) UPDATE 学生 SET 年级 WITH 年级+1"},
     'A',
     "   UPDATE命令的格式为UPDATE 表名 SET 字段名=表达式 [WHERE 条件]，没有WHERE条件时更新全部记录；WITH是REPLACE命令的写法，不能用在UPDATE中。"},
    // 5
    {"5.“学生”表（学号C(4)，姓名C(8)，年龄N(2)）的“学号”字段为主索引，表中已有学号为\"S001\"的记录，下列值表中可以用SQL-INSERT命令插入该表的是（）",
     {"(A) (\"S001\",\"王平\",19)",
      "(B) (\"S005\",\"王平\",19)",
      "(C) (S005,王平,19)",
      "(D) (.NULL.,\"王平\",19)"},
     'B',
     "   主索引字段的值不能重复，也不能为空值，所以学号不能再取\"S001\"，也不能是.NULL.；字符型数据要用定界符括起来，选项（C）中的S005和王平没有定界符。"},
    // 6
    {"6.将“教师”表中姓名为“周明远”的教师的工资增加200元，正确的SQL语句是________。",
     {"(A) UPDATE 教师 SET 工资=200 WHERE 姓名=\"周明远\"",
      "(B) UPDATE 教师 工资 WITH 工资+200 FOR 姓名=\"周明远\"",
      "(C) REPLACE 教师 SET 工资=工资+200 WHERE 姓名=\"周明远\"",
      "(D) UPDATE 教师 SET 工资=工资+200 WHERE 姓名=\"周明远\""},
     'D',
     "   SQL的更新语句为UPDATE 表名 SET 字段名=表达式 WHERE 条件。工资增加200应写成工资=工资+200，写成工资=200是把工资改为200；WITH和FOR是REPLACE命令的写法。"},
    // 7
    {"7.执行SQL语句DELETE FROM 职工 WHERE 年龄>50后，其结果是（）。",
     {"(A) 为“职工”表中年龄大于50的记录加上删除标记",
      "(B) 从“职工”表中彻底删除年龄大于50的记录",
      "(C) 删除“职工”表",
      "(D) 删除“职工”表中的“年龄”字段"},
     'A',
     "   SQL的DELETE命令只是逻辑删除满足条件的记录，即给这些记录加上删除标记，要彻底删除还要执行PACK命令；删除表用DROP TABLE，删除字段用ALTER TABLE。"},
    // 8
    {"8.在数据库已经打开的情况下，用如下SQL语句建立了“学生”表：\r\n"
     "   CREATE TABLE 学生(学号 C(6) NOT NULL PRIMARY KEY,;\r\n"
     "   姓名 C(8) NOT NULL,;\r\n"
     "   性别 C(2),;\r\n"
     "   年龄 N(2) CHECK 年龄>15 AND 年龄<30)\r\n"
     "下列SQL语句中可以成功执行的是（）。",
     {"(A)INSERT INTO 学生 VALUES(\"S00001\",\"李明\",\"男\",20)",
      "(B)INSERT INTO 学生 VALUES(\"S00002\",\"王平\",\"女\",15)",
      "(C)INSERT INTO 学生 VALUES(\"S00003\",\"张华\",\"男\",30)",
      "(D)INSERT INTO 学生 VALUES(.NULL.,\"赵丽\",\"女\",19)"},
     'A',
     "   年龄字段的有效性规则要求年龄大于15并且小于30，选项（B）的15和选项（C）的30都不满足；学号是主关键字并且不允许为空值，选项（D）插入.NULL.会出错。"},
    // 9
    {"9.用SQL语句将“学生”表中所有学生的年龄增加1岁，正确的命令是（）。",
     {"(A)REPLACE ALL 年龄 WITH 年龄+1",
      "(B)UPDATE 学生 年龄 WITH 年龄+1",
      "(C)UPDATE ALL 年龄 WITH 年龄+1",
      "(D)UPDATE 学生 SET 年龄=年龄+1"},
     'D',
     "   SQL的更新命令是UPDATE 表名 SET 字段名=表达式；REPLACE ALL是Visual FoxPro自身的命令，不是SQL语句，UPDATE中也不能使用WITH和ALL。"},
    // 10
    {"10.“学生”表的结构为（学号C(6)，姓名C(8)，出生日期D），向该表插入一条记录，正确的命令是（）。",
     {"(A)INSERT INTO 学生 VALUES(\"S00101\",\"林涛\",\"1990-05-12\")",
      "(B)INSERT INTO 学生 VALUES(\"S00101\",\"林涛\",{^1990-05-12})",
      "(C)INSERT INTO 学生 VALUES('S00101','林涛',1990-05-12)",
      "(D)INSERT TO 学生 VALUES('S00101','林涛',{^1990-05-12})"},
     'B',
     "   插入记录的命令是INSERT INTO 表名 VALUES(…)，值的类型要与字段一一对应。出生日期是日期型，要写成日期常量{^1990-05-12}；写成字符串或不加定界符的1990-05-12都会造成类型不匹配，INSERT TO的写法是错误的。"},
};

// The stock table again (17-20) in narrower columns, and the structures of
// the three tables of questions 23 to 25.
constinit const Text kDefinitionPreambles[] = {
    "17题-20题使用数据库表stock.dbf，该表内容如下：\r\n"
    "股票代码  股票名称  单价    交易所\r\n"
    "600912    云岭机械  12.50   上海\r\n"
    "600357    晴川化工  8.40    上海\r\n"
    "000862    沐阳光电  18.20   深圳\r\n"
    "601268    穗丰食品  21.30   上海\r\n"
    "600744    江屿航运  8.40    上海\r\n"
    "000415    石岚钢铁  10.60   深圳\r\n"
    "603185    青禾医药  15.60   上海\r\n"
    "600529    岚桥电子  11.80   上海",
    "23题-25题使用如下3个数据表，表的结构如下：\r\n"
    "学生（学号C（8），姓名C（8），性别C（2），班级C（8））\r\n"
    "课程（课程编号C（8），课程名称C（20））\r\n"
    "成绩（学号C（8），课程编号C（8），成绩N（5，1））",
};

constexpr int kStockTableRun = 0;
constexpr int kStudentStructuresRun = 1;

constinit const ChoiceQuestion kDefinition[] = {
    // 1
    {"1.SQL语言中删除表的命令是（）",
     {"(A)DELETE TABLE",
      "(B)ERASE TABLE",
      "(C)DELETE DBF",
      "(D)DROP TABLE"},
     'D',
     "   SQL用DROP TABLE命令删除表；DELETE命令用于删除记录，SQL中没有ERASE TABLE和DELETE DBF命令。"},
    // 2
    {"2.SQL语言中修改表中数据的命令是（）",
     {"(A)ALTER",
      "(B)UPDATE",
      "(C)CHANGE",
      "(D)MODIFY"},
     'B',
     "   修改表中数据的SQL命令是UPDATE；ALTER TABLE修改的是表的结构，而不是表中的数据。"},
    // 3
    {"3.SQL语言中建立表结构的命令是（）",
     {"(A) ALTER TABLE",
      "(B) CREATE DATABASE",
      "(C) CREATE VIEW",
      "(D) CREATE TABLE"},
     'D',
     "   建立表结构用CREATE TABLE命令；ALTER TABLE修改表结构，CREATE DATABASE建立数据库，CREATE VIEW建立视图。"},
    // 4
    {"4.在已打开的数据库中，先为“学生”表建立一个只含年龄为22岁的学生的视图，再通过该视图查询这些学生，正确的命令组是（）。",
     {"(A)CREATE VIEW v22 AS SELECT * FROM 学生;\r\n"
      "   WHERE 年龄=22\r\n"
      "   SELECT * FROM v22",
      "(B)CREATE VIEW v22 AS SELECT * FROM 学生;\r\n"
      "   WHERE 年龄=22\r\n"
      "   SELECT * FROM 学生",
      "(C)CREATE VIEW v22 AS SELECT * FROM 学生;\r\n"
      "   FOR 年龄=22\r\n"
      "   SELECT * FROM v22",
      "(D)CREATE v22 VIEW AS SELECT * FROM 学生;\r\n"
      "   WHERE 年龄=22\r\n"
      "   SELECT * FROM v22"},
     'A',
     "   建立视图的格式为CREATE VIEW 视图名 AS SELECT语句，视图建好后可以像表一样在SELECT语句中查询。选项（B）查询的是“学生”表的全部记录，选项（C）的SELECT语句中不能用FOR，选项（D）的命令格式错误。"},
    // 5
    {"5.删除视图的SQL命令是（）。",
     {"(A) ERASE VIEW",
      "(B) DROP VIEW",
      "(C) REMOVE VIEW",
      "(D) DROP TABLE"},
     'B',
     "   删除视图的SQL命令是DROP VIEW 视图名（Visual FoxPro中也可以用DELETE VIEW）；DROP TABLE删除的是表，ERASE VIEW和REMOVE VIEW都不是正确的命令。"},
    // 6
    {"6.“教师”表中有“职工号”“姓名”“系号”“工资”等字段，建立一个视图salary，该视图包括“系号”和该系的“平均工资”两个字段，正确的SQL语句是（）。",
     {"(A) CREATE VIEW salary AS 系号,AVG(工资) AS 平均工资;\r\n"
      "      FROM 教师 GROUP BY 系号",
      "(B) CREATE VIEW salary AS SELECT 系号,AVG(工资) AS 平均工资;\r\n"
      "      FROM 教师 GROUP BY 系名",
      "(C) CREATE VIEW salary SELECT 系号,AVG(工资) AS 平均工资;\r\n"
      "      FROM 教师 GROUP BY 系号",
      "(D) CREATE VIEW salary AS SELECT 系号,AVG(工资) AS 平均工资;\r\n"
      "      FROM 教师 GROUP BY 系号"},
     'D',
     "   建立视图的格式为CREATE VIEW 视图名 AS SELECT语句，AS和SELECT都不能省略。\r\n"
     "  求每个系的平均工资要按系号分组，“教师”表中没有系名字段，所以应写成GROUP BY 系号。"},
    // 7
    {"7.下列命令中，不属于SQL数据定义功能的是（）。",
     {"(A)SELECT",
      "(B)CREATE TABLE",
      "(C)DROP TABLE",
      "(D)ALTER TABLE"},
     'A',
     "   SQL的数据定义命令有CREATE、DROP和ALTER；SELECT是数据查询命令，不属于数据定义功能。"},
    // 8
    {"8.为数据库表“教师”的“工资”字段设置有效性规则“工资>0”，并将出错提示信息设为“工资必须大于0”，正确的SQL语句是（）",
     {"(A)MODIFY TABLE 教师 ALTER 工资 SET CHECK 工资>0;\r\n"
      "      ERROR \"工资必须大于0\"",
      "(B)ALTER TABLE 教师 ALTER 工资 SET CHECK 工资>0;\r\n"
      "      ERROR \"工资必须大于0\"",
      "(C)ALTER TABLE 教师 MODIFY 工资 SET CHECK 工资>0;\r\n"
      "      ERROR \"工资必须大于0\"",
      "(D)ALTER TABLE 教师 ALTER 工资 SET CHECK 工资>0;\r\n"
      "      MESSAGE \"工资必须大于0\""},
     'B',
     "   为已有字段设置有效性规则的格式为ALTER TABLE 表名 ALTER 字段名 SET CHECK 规则 ERROR 出错信息；SQL中没有MODIFY TABLE命令，ALTER TABLE中也不用MODIFY和MESSAGE。"},
    // 9
    {"9.在已打开的数据库中，从“职工”表导出只含“职工号”和“姓名”两个字段的视图zg_view，正确的SQL语句是（）。",
     {"(A) CREATE VIEW zg_view AS;\r\n"
      "   SELECT 职工号,姓名 FROM zg_view",
      "(B) CREATE VIEW zg_view AS;\r\n"
      "   SELECT 职工号,姓名 FROM 职工",
      "(C) CREATE VIEW zg_view;\r\n"
      "   SELECT 职工号,姓名 FROM 职工",
      "(D) CREATE VIEW zg_view AS;\r\n"
      "   SELECT * FROM 职工"},
     'B',
     "   视图从“职工”表导出，FROM后应是“职工”表而不是视图本身；AS不能省略；SELECT *会把“职工”表的全部字段都放进视图。"},
    // 10
    {"10.为“学生”表增加一个“电话”字段（字符型，宽度12），正确的命令是（）。",
     {"(A) ALTER TABLE 学生 ALTER 电话 C(12)",
      "(B) MODIFY TABLE 学生 ADD 电话 C(12)",
      "(C) ALTER TABLE 学生 ADD 电话 C(12)",
      "(D) UPDATE 学生 ADD 电话 C(12)"},
     'C',
     "   在SQL语句中，利用命令：ALTER TABLE TableName1 ADD|ALTER[COLUMN]FieldName1 FieldType[(nFieldWidth[,nPrecision])]\r\n"
     "可以添加（ADD）新的字段或修改（ALTER）已有的字段。"},
    // 11
    {"11.关于SQL的CREATE TABLE命令，下列叙述中正确的是（）",
     {"(A)用CREATE TABLE命令建立的表都是数据库表",
      "(B)在数据库打开时，用CREATE TABLE命令可以在建立表的同时定义主索引、字段有效性规则和默认值",
      "(C)用CREATE TABLE命令建立表之后，不能再修改表的结构",
      "(D)CREATE TABLE命令只能定义字段，不能定义表之间的联系"},
     'B',
     "   数据库打开时，CREATE TABLE可以用PRIMARY KEY定义主索引，用CHECK和DEFAULT定义字段有效性规则和默认值，还可以用REFERENCES定义表之间的联系；没有打开数据库时建立的是自由表，建好的表可以用ALTER TABLE修改结构。"},
    // 12
    {"12.用CREATE TABLE命令建立表时，定义字段有效性规则的短语是（）。",
     {"(A)DEFAULT",
      "(B)PRIMARY KEY",
      "(C)REFERENCES",
      "(D)CHECK"},
     'D',
     "   CHECK短语定义字段的有效性规则，ERROR短语给出出错信息；DEFAULT定义默认值，PRIMARY KEY定义主索引，REFERENCES定义表之间的联系。"},
    // 13
    {"13.为“教师”表增加一个整数型字段“工龄”，正确的SQL语句是（）。",
     {"(A)ALTER TABLE 教师 ALTER 工龄 I",
      "(B)CHANGE TABLE 教师 ADD 工龄 I",
      "(C)ALTER TABLE 教师 ADD 工龄 I",
      "(D)ALTER TABLE 教师 ADD FIELD 工龄 I"},
     'C',
     "   增加字段的格式为ALTER TABLE 表名 ADD [COLUMN] 字段名 类型，整数型的类型符号是I；ALTER用于修改已有的字段，SQL中没有CHANGE TABLE命令，也没有ADD FIELD的写法。"},
    // 14
    {"14.为“学生”表的“学号”字段增加有效性规则：学号的前三位必须是“S20”，正确的SQL语句是（）。",
     {"(A)CHANGE TABLE 学生 ALTER 学号 SET CHECK LEFT(学号,3)=\"S20\"",
      "(B)ALTER TABLE 学生 ALTER 学号 SET CHECK LEFT(学号,3)=\"S20\"",
      "(C)ALTER TABLE 学生 ALTER 学号 CHECK LEFT(学号,3)=\"S20\"",
      "(D)CHANGE TABLE 学生 ALTER 学号 SET CHECK OCCURS(学号,3)=\"S20\""},
     'B',
     "   为已有字段设置有效性规则要用ALTER TABLE 表名 ALTER 字段名 SET CHECK 规则，取学号的前三位用LEFT(学号,3)。SQL中没有CHANGE TABLE命令；不给出字段类型时SET不能省略。"},
    // 15
    {"15.在标准SQL中，建立索引的命令是（）。",
     {"(A)BUILD INDEX",
      "(B)CREATE INDEX",
      "(C)ALTER INDEX",
      "(D)SET INDEX"},
     'B',
     "   标准SQL用CREATE INDEX命令建立索引。Visual FoxPro没有CREATE INDEX命令，要用INDEX ON命令，或在CREATE TABLE、ALTER TABLE中用PRIMARY KEY、UNIQUE短语建立索引；SET INDEX是打开索引文件的命令。"},
    // 16
    {"16.修改表中字段的名称，应使用的SQL命令是（）。",
     {"(A)ALTER TABLE 表名 ALTER 旧字段名 TO 新字段名",
      "(B)ALTER TABLE 表名 MODIFY 旧字段名 TO 新字段名",
      "(C)ALTER TABLE 表名 RENAME [COLUMN] 旧字段名 TO 新字段名",
      "(D)ALTER TABLE 表名 CHANGE 旧字段名 TO 新字段名"},
     'C',
     "   ALTER TABLE命令用RENAME [COLUMN] 旧字段名 TO 新字段名修改字段名；ALTER短语修改字段的类型、宽度和规则，不能改名。"},
    // 17
    {"17.要删除当前目录中的表stock.dbf，应使用的命令是（）。",
     {"(A) DELETE TABLE stock",
      "(B) DROP stock",
      "(C) DROP TABLE stock",
      "(D) DELETE stock"},
     'C',
     "   删除表的SQL命令是DROP TABLE 表名，表名前的TABLE不能省略；DELETE命令只能删除记录。",
     kStockTableRun},
    // 18
    {"18.将stock表的“股票名称”字段的宽度由8改为10，应使用SQL语句________。",
     {"(A) ALTER TABLE stock 股票名称 WITH C(10)",
      "(B) ALTER TABLE stock 股票名称 C(10)",
      "(C) ALTER TABLE stock ALTER 股票名称 C(10)",
      "(D) ALTER stock ALTER 股票名称 C(10)"},
     'C',
     "   修改已有字段的宽度用ALTER TABLE 表名 ALTER 字段名 类型(宽度)，ALTER短语不能省略；命令动词是ALTER TABLE，不能只写ALTER。",
     kStockTableRun},
    // 19
    {"19.有如下SQL语句：\r\n"
     "  CREATE VIEW stock_view AS SELECT *  FROM stock WHERE 交易所=\"深圳\"\r\n"
     "  执行该语句后产生的视图包含的记录个数是（）。",
     {"(A)1",
      "(B)2",
      "(C)3",
      "(D)4"},
     'B',
     "   视图只包含满足WHERE条件的记录。stock表中交易所为“深圳”的只有沐阳光电和石岚钢铁两条记录，所以视图包含2条记录。",
     kStockTableRun},
    // 20
    {"20.有如下SQL语句：\r\n"
     "  CREATE VIEW view_stock AS SELECT 股票名称 AS 名称,单价 FROM stock\r\n"
     "  执行该语句后产生的视图含有的字段名是（）。",
     {"(A)股票名称、单价",
      "(B)名称、单价",
      "(C)名称、单价、交易所",
      "(D)股票名称、单价、交易所"},
     'B',
     "   视图只含有SELECT后列出的两个字段；“股票名称 AS 名称”为该字段另起了名字，所以视图的字段名是名称和单价。",
     kStockTableRun},
    // 21
    {"21.下列命令中，不属于SQL数据定义功能的是（）。",
     {"(A) SELECT",
      "(B) CREATE TABLE",
      "(C) DROP TABLE",
      "(D) ALTER TABLE"},
     'A',
     "   CREATE TABLE、DROP TABLE和ALTER TABLE分别用来建立、删除和修改表，属于数据定义；SELECT属于数据查询。"},
    // 22
    {"22.SQL语言中修改表结构的命令是（）。",
     {"(A)ALTER TABLE",
      "(B)MODIFY TABLE",
      "(C)ALTER STRUCTURE",
      "(D)MODIFY STRUCTURE"},
     'A',
     "   SQL用ALTER TABLE命令修改表结构；MODIFY STRUCTURE是Visual FoxPro自身打开表设计器修改结构的命令，不是SQL命令。"},
    // 23
    {"23.为“成绩”表的“成绩”字段设置默认值0，正确的命令是（）：",
     {"(A) ALTER TABLE 成绩 ALTER 成绩 DEFAULT 成绩=0",
      "(B) ALTER TABLE 成绩 ALTER 成绩 DEFAULT =0",
      "(C) ALTER TABLE 成绩 ALTER 成绩 SET DEFAULT 成绩=0",
      "(D) ALTER TABLE 成绩 ALTER 成绩 SET DEFAULT 0"},
     'D',
     "   为已有字段设置默认值的格式为ALTER TABLE 表名 ALTER 字段名 SET DEFAULT 默认值，SET DEFAULT后面直接写默认值0，不能写成等式。",
     kStudentStructuresRun},
    // 24
    {"24.在已打开的数据库中建立一个视图，包含学生的学号、姓名、课程名称和成绩，正确的命令是（）。",
     {"(A)CREATE VIEW cj_view AS SELECT 学生.学号,姓名,课程名称,成绩.成绩;\r\n"
      "   FROM 学生,课程,成绩;\r\n"
      "   WHERE 学生.学号=成绩.学号 OR 课程.课程编号=成绩.课程编号",
      "(B)CREATE VIEW cj_view AS SELECT 学生.学号,姓名,课程名称,成绩.成绩;\r\n"
      "   FROM 学生,课程,成绩;\r\n"
      "   WHERE 学生.学号=成绩.学号 AND 课程.课程编号=成绩.课程编号",
      "(C)CREATE VIEW cj_view SELECT 学生.学号,姓名,课程名称,成绩.成绩;\r\n"
      "   FROM 学生,课程,成绩;\r\n"
      "   WHERE 学生.学号=成绩.学号 AND 课程.课程编号=成绩.课程编号",
      "(D)CREATE VIEW cj_view AS SELECT 学生.学号,姓名,课程名称,成绩.成绩;\r\n"
      "   FROM 学生,成绩;\r\n"
      "   WHERE 学生.学号=成绩.学号 AND 课程.课程编号=成绩.课程编号"},
     'B',
     "   视图的数据来自三个表，FROM后要列出三个表，两个联接条件都必须成立，要用AND连接；AS不能省略。选项（A）用OR连接联接条件，选项（C）缺少AS，选项（D）的FROM中缺少“课程”表。",
     kStudentStructuresRun},
    // 25
    {"25.将“学生”表中“姓名”字段的宽度由8改为10，正确的命令是（）。",
     {"(A) ALTER TABLE 学生 ALTER 姓名 C(10)",
      "(B) ALTER TABLE 学生 ALTER 姓名 WITH C(10)",
      "(C) ALTER TABLE 学生 ADD 姓名 C(10)",
      "(D) MODIFY TABLE 学生 ALTER 姓名 C(10)"},
     'A',
     "   修改已有字段的宽度用ALTER TABLE 表名 ALTER 字段名 C(10)；ADD用于增加新字段，“姓名”字段已经存在，不能再增加；SQL中没有MODIFY TABLE命令。",
     kStudentStructuresRun},
};

constinit const ChoiceQuestion kQueries[] = {
    // 1
    {"1.查询文件的扩展名是（）。",
     {"(A).qpr",
      "(B).prg",
      "(C).scx",
      "(D).mnx"},
     'A',
     "  查询文件的扩展名是.qpr；.prg是程序文件，.scx是表单文件，.mnx是菜单文件。"},
    // 2
    {"2.下列关于查询的叙述中，错误的是（）",
     {"(A)查询是从指定的表或视图中提取满足条件的记录",
      "(B)查询设计器是建立SQL SELECT语句的可视化工具",
      "(C)查询文件中保存的是实现查询的SQL SELECT语句",
      "(D)查询文件中保存的是查询的结果数据"},
     'D',
     "  查询文件（.qpr）是一个文本文件，其中保存的是实现查询的SQL SELECT语句，而不是查询结果；每次运行查询时才执行该语句得到结果。"},
    // 3
    {"3.打开查询设计器的命令是（）。",
     {"(A) CREATE VIEW",
      "(B) CREATE FORM",
      "(C) CREATE QUERY",
      "(D) OPEN QUERY"},
     'C',
     "  在Visual FoxPro中，打开查询设计器的命令是CREATE QUERY."},
    // 4
    {"4.建立基于多个表的查询时，要求这些表（）。",
     {"(A) 必须都是数据库表",
      "(B) 之间必须是有联系的",
      "(C) 必须属于同一个数据库",
      "(D) 必须事先全部打开"},
     'B',
     "  查询可以基于自由表、数据库表或视图，这些表不必属于同一个数据库，也不必事先打开；但基于多个表的查询要按联接条件把它们联接起来，所以这些表之间必须是有联系的。"},
    // 5
    {"5.查询设计器中的各个选项卡与（）语句的各个短语相对应。",
     {"(A) SQL SELECT",
      "(B) SQL INSERT",
      "(C) SQL UPDATE",
      "(D) SQL CREATE"},
     'A',
     "  查询设计器是生成SQL SELECT语句的可视化工具，它的字段、联接、筛选、排序依据、分组依据和杂项等选项卡分别对应SELECT语句的各个短语。"},
    // 6
    {"6.在查询设计器中，用于编辑表之间联接条件的选项卡是（）。",
     {"(A)  字段",
      "(B)  联接",
      "(C)  筛选",
      "(D)  排序依据"},
     'B',
     "  “联接”选项卡用于编辑表之间的联接条件和联接类型；“字段”选项卡选择输出的字段，“筛选”选项卡指定查询条件，“排序依据”选项卡指定排序方式。"},
    // 7
    {"7.在查询设计器中运行查询的快捷键是（）。",
     {"(A)  Ctrl+R",
      "(B)  Ctrl+S",
      "(C)  Ctrl+W",
      "(D)  Ctrl+Q"},
     'D',
     "  “查询”菜单中“运行查询”命令的快捷键是Ctrl+Q；Ctrl+S是保存，Ctrl+W是保存并关闭设计器，Ctrl+R是重做。"},
    // 8
    {"8.下列关于查询的叙述中，正确的是（）",
     {"(A)  查询文件的扩展名是.prg",
      "(B)  查询的数据源只能是数据库表",
      "(C)  查询的数据源可以是自由表、数据库表或视图",
      "(D)  不能基于视图建立查询"},
     'C',
     "  查询文件的扩展名是.qpr；查询的数据源可以是自由表、数据库表，也可以是视图。"},
    // 9
    {"9.在查询去向中，能够将查询结果直接显示在Visual FoxPro主窗口或当前活动输出窗口中的是（）",
     {"(A)  屏幕",
      "(B)  浏览",
      "(C)  临时表",
      "(D)  报表"},
     'A',
     "  查询去向为“屏幕”时，查询结果直接显示在Visual FoxPro主窗口或当前活动输出窗口中；“浏览”在浏览窗口中显示结果，“临时表”把结果存入临时表，“报表”按报表输出结果。"},
    // 10
    {"10.下列查询设计器的选项卡与SQL语句短语的对应关系中，正确的是（）。",
     {"(A) “排序依据”选项卡对应GROUP BY短语",
      "(B) “分组依据”选项卡对应ORDER BY短语",
      "(C) “筛选”选项卡对应WHERE短语",
      "(D) “杂项”选项卡对应JOIN…ON短语"},
     'C',
     "  “筛选”选项卡对应WHERE短语；“排序依据”对应ORDER BY，“分组依据”对应GROUP BY，“联接”对应JOIN…ON，“杂项”对应DISTINCT、TOP等。"},
    // 11
    {"11.视图设计器中有而查询设计器中没有的选项卡是（）。",
     {"(A) 字段",
      "(B) 联接",
      "(C) 筛选",
      "(D) 更新条件"},
     'D',
     "  视图可以用来更新源表中的数据，所以视图设计器比查询设计器多一个“更新条件”选项卡，其余选项卡两者都有。"},
    // 12
    {"12.建立查询后，要查看查询的结果，可以（）。",
     {"(A) 在查询设计器中选择“查询”菜单中的“运行查询”命令",
      "(B) 选择“程序”菜单中的“运行”命令，再选择查询文件",
      "(C) 在命令窗口中执行DO 查询文件名.qpr",
      "(D) 以上方法都可以"},
     'D',
     "  运行查询可以用“查询”菜单的“运行查询”命令，也可以用“程序”菜单的“运行”命令选择查询文件，还可以在命令窗口中执行DO 查询文件名.qpr，三种方法都能看到查询结果。"},
    // 13
    {"13.查询设计器“杂项”选项卡中的“无重复记录”复选框，对应于SQL SELECT语句中的（）。",
     {"(A) TOP",
      "(B) GROUP BY",
      "(C) ORDER BY",
      "(D) DISTINCT"},
     'D',
     "  选中“无重复记录”时，生成的SELECT语句中加上DISTINCT短语，去掉查询结果中重复的记录。"},
    // 14
    {"14.查询的数据源可以是（）。",
     {"(A) 自由表",
      "(B) 数据库表",
      "(C) 视图",
      "(D) 以上都可以"},
     'D',
     "  建立查询时可以从自由表、数据库表和视图中选取数据，三者都可以作为查询的数据源。"},
    // 15
    {"15.下列关于查询的叙述中，正确的是（）。",
     {"(A) 打开查询设计器的命令是OPEN QUERY",
      "(B) 查询设计器不能显示它所生成的SQL语句",
      "(C) 查询文件是扩展名为.qpr的文本文件，可以用DO命令运行，运行时必须给出扩展名",
      "(D) 查询设计器只能设计单表查询"},
     'C',
     "  打开查询设计器的命令是CREATE QUERY，在查询设计器中可以用“查看SQL”看到生成的SELECT语句，查询也可以基于多个表。查询文件是扩展名为.qpr的文本文件，用DO命令运行时必须带扩展名，如DO 查询1.qpr。"},
    // 16
    {"16.若要将数据库中的数据表按一定条件连接起来建立一个新的表文件，可在______设计器中完成。",
     {"(A) 表设计器",
      "(B) 查询设计器",
      "(C) 视图设计器",
      "(D) 数据库设计器"},
     'B',
     "  查询设计器可以按联接条件把多个表联接起来，并把查询去向设为“表”，将查询结果保存为一个新的表文件；视图的结果不保存为表文件。"},
    // 17
    {"17.下列运行查询的方法中，错误的是（）。",
     {"(A) 在查询设计器中选择“查询”菜单中的“运行查询”命令",
      "(B) 在命令窗口中执行DO 查询文件名.qpr",
      "(C) 在命令窗口中执行DO QUERY 查询文件名",
      "(D) 在查询设计器中单击常用工具栏上的“运行”按钮"},
     'C',
     "  用命令运行查询的格式是DO 查询文件名.qpr，扩展名不能省略；Visual FoxPro中没有DO QUERY命令。"},
    // 18
    {"18.查询设计器中的“联接”选项卡对应于SQL SELECT语句中的（）",
     {"(A) WHERE",
      "(B) JOIN…ON",
      "(C) ORDER BY",
      "(D) GROUP BY"},
     'B',
     "  “联接”选项卡用来设置表之间的联接类型和联接条件，对应于SELECT语句中的JOIN…ON短语。"},
    // 19
    {"19.查询设计器中“筛选”选项卡的作用是（）。",
     {"(A) 指定查询结果中包含的字段",
      "(B) 编辑表之间的联接条件",
      "(C) 指定查询条件，从数据源中筛选出满足条件的记录",
      "(D) 指定查询结果的排序方式"},
     'C',
     "  “筛选”选项卡用于指定查询条件，只有满足条件的记录才出现在查询结果中；指定字段用“字段”选项卡，联接条件用“联接”选项卡，排序用“排序依据”选项卡。"},
    // 20
    {"20.在命令窗口中执行没有指定输出去向的SQL SELECT语句后，关闭显示查询结果的浏览窗口可以按的键是（）。",
     {"(A) Enter",
      "(B) Tab",
      "(C) Esc",
      "(D) F10"},
     'C',
     "  没有指定输出去向时，查询结果显示在浏览窗口中，按Esc键可以关闭该窗口。"},
    // 21
    {"21.查询设计器中的选项卡依次是（）。",
     {"(A) 字段、联接、筛选、排序依据、分组依据、杂项",
      "(B) 字段、联接、筛选、排序依据、分组依据、更新条件、杂项",
      "(C) 字段、联接、筛选、更新条件",
      "(D) 字段、筛选、排序依据、分组依据"},
     'A',
     "  查询设计器有字段、联接、筛选、排序依据、分组依据和杂项6个选项卡；“更新条件”选项卡只有视图设计器才有。"},
    // 22
    {"22.查询设计器中的“筛选”选项卡对应于SQL SELECT语句中的（）。",
     {"(A) WHERE",
      "(B) HAVING",
      "(C) JOIN…ON",
      "(D) ORDER BY"},
     'A',
     "  “筛选”选项卡指定记录的查询条件，对应于WHERE短语；HAVING是“分组依据”选项卡中限定分组的条件，JOIN…ON对应“联接”选项卡。"},
    // 23
    {"23.在查询设计器“筛选”选项卡的条件中，运算符IN表示（）。",
     {"(A) 字段值与实例完全相等",
      "(B) 字段值中包含实例给出的字符",
      "(C) 字段值在实例给出的两个值之间",
      "(D) 字段值是实例中给出的若干个值中的一个"},
     'D',
     "  IN表示字段值属于实例中列出的值的集合，即等于其中的某一个值；在两个值之间用BETWEEN，模糊匹配用LIKE，完全相等用==。"},
};

constinit const ChoiceQuestion kViews[] = {
    // 1
    {"1.在Visual FoxPro中，视图的建立是基于（）。",
     {"(A)表",
      "(B)查询",
      "(C)报表",
      "(D)表单"},
     'A',
     "  视图是从一个或多个表中派生出来的虚拟表，它的数据来自表（也可以来自其他视图），本身不保存数据。"},
    // 2
    {"2.建立视图的命令是（）",
     {"(A) CREATE QUERY",
      "(B) CREATE TABLE",
      "(C) USE VIEW",
      "(D) CREATE VIEW"},
     'D',
     "  建立视图的命令是CREATE VIEW；CREATE QUERY打开查询设计器，CREATE TABLE建立表。"},
    // 3
    {"3.下列关于连接的叙述中，错误的是（）",
     {"(A)连接是保存在数据库中的一个定义，它指定了远程数据源的名称",
      "(B)连接可以脱离数据库单独存在",
      "(C)建立远程视图之前，必须先建立与远程数据库的连接",
      "(D)可以用CREATE CONNECTION命令建立连接"},
     'B',
     "  连接是数据库的一部分，它的定义保存在数据库中，不能脱离数据库单独存在。"},
    // 4
    {"4.建立远程视图之前，必须首先建立与远程数据库的（）",
     {"(A)关系",
      "(B)索引",
      "(C)连接",
      "(D)查询"},
     'C',
     "  远程视图使用的是当前数据库之外的数据，建立远程视图之前必须先建立与远程数据库的连接。"},
    // 5
    {"5.在Visual FoxPro中，建立连接的命令是（）。",
     {"(A)CREATE CONNECTION",
      "(B)CREATE DATABASE",
      "(C)CREATE VIEW",
      "(D)OPEN CONNECTION"},
     'A',
     "  在Visual FoxPro中，建立连接的命令是CREATE CONNECTION。"},
    // 6
    {"6.对于基于多个表的视图，利用视图设计器（）选项卡中的“表”下拉列表框，可以指定允许更新的表。",
     {"(A) 更新条件",
      "(B) 字段",
      "(C) 筛选",
      "(D) 杂项"},
     'A',
     "  “更新条件”选项卡中的“表”下拉列表框列出了视图所用的表，从中选择某个表，就可以限定只有该表的数据可以通过视图更新。"},
    // 7
    {"7.在视图设计器中，只返回完全满足联接条件的记录的联接类型是（）。",
     {"(A)内部联接",
      "(B)左联接",
      "(C)右联接",
      "(D)完全联接"},
     'A',
     "  内部联接只返回完全满足联接条件的记录；左联接还返回左表中的其他记录，右联接还返回右表中的其他记录，完全联接返回两个表中的全部记录。"},
    // 8
    {"8.远程视图所使用的数据来自（）的数据源。",
     {"(A) 当前数据库中",
      "(B) 本地自由表中",
      "(C) 本地视图中",
      "(D) 当前数据库之外"},
     'D',
     "  视图分为本地视图和远程视图：本地视图使用当前数据库中的表或视图，远程视图使用当前数据库之外的数据源（如远程服务器）中的数据。"},
    // 9
    {"9.下列关于视图用途的叙述中，错误的是（）。",
     {"(A) 视图可以从一个或多个相关联的表中提取有用的信息",
      "(B) 利用视图可以更新源表中的数据",
      "(C) 视图可以作为查询或其他视图的数据源",
      "(D) 视图可以脱离数据库，作为独立的文件在其他数据库中使用"},
     'D',
     "  视图是数据库的一部分，只能在包含它的数据库中使用，不能脱离数据库单独存在；视图可以从相关联的表中提取数据，可以更新源表，也可以作为查询或其他视图的数据源。"},
    // 10
    {"10.下列关于视图的叙述中，正确的是（）。",
     {"(A) 视图与表一样，在磁盘上保存有实际的数据",
      "(B) 视图只能基于一个表建立",
      "(C) 视图中的数据不能被更新",
      "(D) 视图是一个虚拟表，只保存视图的定义，数据来源于基表"},
     'D',
     "  视图是一个虚拟表，数据库中只保存它的定义，数据来自基表；视图可以基于多个表建立，也可以用来更新数据。"},
    // 11
    {"11.下列对视图的操作中，错误的是（）。",
     {"(A) 用USE命令打开视图",
      "(B) 用BROWSE命令浏览视图",
      "(C) 用MODIFY STRUCTURE命令修改视图的结构",
      "(D) 用DROP VIEW命令删除视图"},
     'C',
     "  视图打开后可以像表一样浏览，但它不是表，不能用MODIFY STRUCTURE修改结构；修改视图要用MODIFY VIEW命令打开视图设计器。"},
    // 12
    {"12.下列关于视图的叙述中，正确的是（）。",
     {"(A) 可以用MODIFY STRUCTURE命令修改视图的结构",
      "(B) 可以用ERASE命令删除视图",
      "(C) 可以用COPY FILE命令复制视图",
      "(D) 视图是数据库的一部分，使用视图时必须打开包含它的数据库"},
     'D',
     "  视图不是独立的文件，其定义保存在数据库中，所以不能用ERASE删除、用COPY FILE复制，也不能用MODIFY STRUCTURE修改；使用视图时必须打开包含它的数据库。"},
    // 13
    {"13.根据数据来源的不同，视图分为（）。",
     {"(A) 本地视图和临时视图",
      "(B) 单表视图和多表视图",
      "(C) 更新视图和只读视图",
      "(D) 本地视图和远程视图"},
     'D',
     "  根据数据来源的不同，视图分为本地视图和远程视图：本地视图的数据来自当前数据库，远程视图的数据来自当前数据库之外的数据源。"},
    // 14
    {"14.视图设计器中共有（）个选项卡。",
     {"(A) 5",
      "(B) 6",
      "(C) 7",
      "(D) 8"},
     'C',
     "  视图设计器有字段、联接、筛选、排序依据、分组依据、更新条件和杂项7个选项卡，比查询设计器多一个“更新条件”选项卡。"},
    // 15
    {"15.只打开视图的结构而不下载其中的数据，应使用的命令是（）。",
     {"(A) USE 视图名",
      "(B) USE 视图名 NODATA",
      "(C) USE 视图名 NOUPDATE",
      "(D) USE 视图名 NOREQUERY"},
     'B',
     "  USE命令带NODATA子句时只打开视图的结构，不下载数据；NOUPDATE以只读方式打开，NOREQUERY表示不重新下载数据。"},
    // 16
    {"16.下列关于视图操作的叙述中，错误的是（）。",
     {"(A) 视图的定义保存在数据库中",
      "(B) 视图以独立的文件保存在磁盘上，可以脱离数据库使用",
      "(C) 可以在数据库设计器中看到视图",
      "(D) 可以用MODIFY VIEW命令修改视图的定义"},
     'B',
     "  视图的定义保存在数据库中，在磁盘上没有独立的视图文件，也不能脱离数据库使用。"},
    // 17
    {"17.通过视图可以更新的数据是（）。",
     {"(A) 只能更新视图中的数据，不能更新源表",
      "(B) 只能更新源表，视图中的数据不能改动",
      "(C) 不能更新任何数据",
      "(D) 在“更新条件”选项卡中选中“发送SQL更新”后，可以更新源表中的数据"},
     'D',
     "  在视图中修改的数据默认不写回源表；在视图设计器的“更新条件”选项卡中设置关键字段和可更新字段，并选中“发送SQL更新”后，对视图的修改才会更新源表。"},
    // 18
    {"18.下列关于视图的叙述中，正确的是（）。",
     {"(A) 视图是从数据库中派生出来的实际存在的表",
      "(B) 视图中的数据保存在视图文件中",
      "(C) 视图不能作为查询的数据源",
      "(D) 视图是一个虚表，数据库中只存放视图的定义，不存放视图对应的数据"},
     'D',
     "  视图是一个虚表，数据库中只存放它的定义，不存放它对应的数据，数据在使用视图时从基表中取得；视图可以作为查询的数据源。"},
};

constinit const ChoiceQuestion kProgramFiles[] = {
    // 1
    {"1.Visual FoxPro程序文件的扩展名是（）",
     {"(A).prg",
      "(B).qpr",
      "(C).scx",
      "(D).frx"},
     'A',
     "   在Visual FoxPro中，程序文件的扩展名为.prg。"},
    // 2
    {"2.建立Visual FoxPro程序文件的命令是（）。",
     {"(A)CREATE",
      "(B)MODIFY STRUCTURE",
      "(C)MODIFY COMMAND",
      "(D)DO"},
     'C',
     "   MODIFY COMMAND命令打开程序编辑窗口，用来建立或修改程序文件；CREATE建立表，MODIFY STRUCTURE修改表结构，DO执行程序。"},
    // 3
    {"3.下列关于输入命令INPUT、ACCEPT和WAIT的叙述中，错误的是（）。",
     {"(A) INPUT命令可以接收数值型、字符型、日期型和逻辑型数据",
      "(B) ACCEPT命令输入字符串时必须用定界符括起来",
      "(C) WAIT命令只接收单个字符，输入后不需要按回车键",
      "(D) INPUT命令输入字符串时必须用定界符括起来"},
     'B',
     "   ACCEPT命令只能接收字符串，输入时不需要加定界符，加了定界符反而会成为字符串的一部分；INPUT命令输入字符串时必须加定界符。"},
    // 4
    {"4.执行Visual FoxPro程序文件的命令是（）。",
     {"(A)DO",
      "(B)RUN",
      "(C)MODIFY COMMAND",
      "(D)USE"},
     'A',
     "   执行程序文件的命令是DO 程序文件名；RUN用来执行外部的操作系统命令或程序，MODIFY COMMAND建立或修改程序，USE打开表。"},
    // 5
    {"5.用DO命令执行程序时若不给出扩展名，请指出系统依次查找并执行的文件类型。",
     {"(A).exe、.app、.fxp、.prg",
      "(B).prg、.fxp、.app、.exe ",
      "(C).fxp、.prg、.exe、.app",
      "(D).app、.exe、.prg、.fxp"},
     'A',
     "   用DO命令执行程序而不给出扩展名时，系统依次查找并执行.exe（可执行文件）、.app（应用程序）、.fxp（编译后的程序）和.prg（源程序）文件。"},
    // 6
    {"6.在Visual FoxPro程序中，不能用（）开头表示注释行。",
     {"(A) *",
      "(B) NOTE",
      "(C) //",
      "(D) **"},
     'C',
     "   以*或NOTE开头的行是注释行（**也以*开头），在命令行尾加注释用&&；//不是Visual FoxPro的注释符。"},
    // 7
    {"7.在INPUT、ACCEPT和WAIT三个命令中，必须以回车键结束输入的是（）。",
     {"(A) INPUT和ACCEPT",
      "(B) INPUT和WAIT",
      "(C) ACCEPT和WAIT",
      "(D) INPUT、ACCEPT和WAIT"},
     'A',
     "  WAIT命令只能接收单个字符型数据，可以在用户输入一个字符后自动结束该命令。"},
    // 8
    {"8.执行命令ACCEPT TO rq后，用户输入CTOD(〝05/12/2024〞)并按回车键，则变量rq的值是（）。",
     {"(A) 字符串CTOD(〝05/12/2024〞)",
      "(B) 日期05/12/2024",
      "(C)  日期{^2024-05-12}",
      "(D) 出错信息"},
     'A',
     "  ACCEPT命令把用户输入的内容原样作为字符串存入变量，不计算其中的表达式，所以rq的值是字符串CTOD(〝05/12/2024〞)，而不是日期。"},
    // 9
    {"9.执行如下命令：ACCEPT \"请输入数据：\" TO js  \r\n"
     "用户在光标闪烁处输入：〝4+5〞，则 ? js的值为（）。",
     {"(A) 4+5",
      "(B) 〝4+5〞",
      "(C) 9",
      "(D) 〝9〞"},
     'B',
     "  ACCEPT命令把输入的内容原样作为字符串存入变量，不对4+5进行计算；用户输入时连定界符一起输入，定界符也成为字符串的一部分，所以js的值为〝4+5〞。"},
    // 10
    {"10.下列关于INPUT、ACCEPT和WAIT命令的叙述中，正确的是（）。",
     {"(A) INPUT命令只能接收数值型数据",
      "(B) ACCEPT命令只能接收字符串，输入时不需要加定界符",
      "(C) WAIT命令可以接收多个字符，以回车键结束输入",
      "(D) 三个命令都必须以回车键结束输入"},
     'B',
     "  ACCEPT命令只能接收字符串，输入时不需要加定界符；INPUT可以接收数值、字符、日期和逻辑等类型的表达式，WAIT只接收一个字符，输入后不必按回车键。"},
};

}  // namespace

constinit const content::ChoiceBlock kForm43Block6 = {{"关系数据库标准语言SQL", "查询功能", 1}, kQueriesSecondSet,
                                                      kSecondQueryPreambles};
constinit const content::ChoiceBlock kForm43Block7 = {{"关系数据库标准语言SQL", "操作功能"}, kManipulation};
constinit const content::ChoiceBlock kForm43Block8 = {{"关系数据库标准语言SQL", "定义功能"}, kDefinition,
                                                      kDefinitionPreambles};
constinit const content::ChoiceBlock kForm43Block9 = {{"查询与视图", "查询"}, kQueries};
constinit const content::ChoiceBlock kForm43Block10 = {{"查询与视图", "视图"}, kViews};
constinit const content::ChoiceBlock kForm43Block11 = {{"程序设计基础", "程序与程序文件"}, kProgramFiles};

}  // namespace practice
