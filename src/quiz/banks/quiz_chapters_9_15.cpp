#include "quiz/banks/quiz_bank.h"

// Each question twice: the stem and captions the quiz screen shows, and the review
// text with its own marker spacing and layout; its answer line is made from the key.

namespace quiz {

namespace {

// 关系数据库标准语言SQL
constinit const content::QuizQuestion kSql[] = {
    {"1.SQL是（）语言。",
     {"(A)结构化查询语言", "(B)数据定义", "(C)数据操作", "(D)数据控制"},
     "1.SQL是（）语言。\r\n"
     "(A) 结构化查询语言      (B)数据定义\r\n"
     "(C)数据操作     (D)数据控制",
     'A'},
    {"2.SQL语言中，CREATE、DROP和ALTER命令实现的是（）",
     {"(A)数据定义", "(B)数据查询", "(C)数据操纵", "(D)数据控制"},
     "2.SQL语言中，CREATE、DROP和ALTER命令实现的是（）。\r\n"
     "(A) 数据定义      (B)数据查询\r\n"
     "(C) 数据操作     (D)数据控制    ",
     'A'},
    {"3.Visual FoxPro在SQL方面不支持的功能是（）",
     {"(A)数据查询", "(B)数据控制", "(C)数据定义", "(D)数据操纵"},
     "3.Visual FoxPro在SQL方面不支持的功能是（）。\r\n"
     "(A) 数据查询        (B)数据控制  \r\n"
     "(C)数据定义    (D)数据操纵",
     'B'},
    {"4.在SELECT语句中，用于去掉查询结果中重复记录的关键字是（）",
     {"(A)ALL", "(B)TOP", "(C)DISTINCT", "(D)UNIQUE"},
     "4.在SELECT语句中，用于去掉查询结果中重复记录的关键字是（）\r\n"
     "(A) ALL       (B)TOP \r\n"
     "(C)DISTINCT          (D)UNIQUE   ",
     'C'},
    {"5.在SELECT语句中，对查询结果进行分组的短语是（）",
     {"(A) ORDER BY", "(B) GROUP BY", "(C) HAVING", "(D) WHERE"},
     "5.在SELECT语句中，对查询结果进行分组的短语是（）。\r\n"
     "(A) ORDER BY     (B)GROUP BY\r\n"
     "(C)HAVING         (D)WHERE",
     'B'},
    {"6.在SELECT语句中，对查询结果进行排序的短语是（）",
     {"(A) ORDER BY", "(B) GROUP BY", "(C) SORT BY", "(D) INDEX ON"},
     "6.在SELECT语句中，对查询结果进行排序的短语是（）\r\n"
     "(A)  ORDER BY      (B)GROUP BY    \r\n"
     "(C)SORT BY           (D)INDEX ON  ",
     'A'},
    {"7.设有“考生资料”（学号、姓名、民族）和“考生成绩”（学号、成绩、名次）两个表，查询成绩高于90分的考生的民族和名次，分两行输入的正确命令是（）",
     {"(A)SELECT 民族,名次 FROM 考生资料,考生成绩，\r\n"
      "WHERE(成绩>90)AND(考生资料.学号=考生成绩.学号)",
      "(B)SELECT 民族,名次 FROM 考生资料,考生成绩",
      "(C)SELECT 民族,名次 FROM 考生资料,考生成绩\r\n"
      "WHERE(成绩>90)AND(考生资料.学号=考生成绩.学号)",
      "(D)SELECT 民族,名次 FROM 考生资料,考生成绩 ;\r\n"
      "WHERE(成绩>90)AND(考生资料.学号=考生成绩.学号)"},
     "7.设有“考生资料”（学号、姓名、民族）和“考生成绩”（学号、成绩、名次）两个表，查询成绩高于90分的考生的民族和名次，分两行输入的正确命令是（）\r\n"
     "(A) SELECT 民族,名次 FROM 考生资料,考生成绩，\r\n"
     "WHERE(成绩>90)AND(考生资料.学号=考生成绩.学号) \r\n"
     "(B)SELECT 民族,名次 FROM 考生资料,考生成绩\r\n"
     "(C)SELECT 民族,名次 FROM 考生资料,考生成绩\r\n"
     "WHERE(成绩>90)AND(考生资料.学号=考生成绩.学号)  \r\n"
     "(D)SELECT 民族,名次 FROM 考生资料,考生成绩 ;\r\n"
     "WHERE(成绩>90)AND(考生资料.学号=考生成绩.学号)",
     'D'},
    {"8.计算“考生成绩”（学号、成绩、名次）表中全体考生的平均成绩，正确的命令是（）",
     {"(A)SELECT SUM(成绩) FROM 考生成绩",
      "(B)SELECT AVG(成绩) FROM 考生成绩",
      "(C)SELECT COUNT(成绩) FROM 考生成绩",
      "(D)SELECT MAX(成绩) FROM 考生成绩"},
     "8.计算“考生成绩”（学号、成绩、名次）表中全体考生的平均成绩，正确的命令是（）\r\n"
     "(A) SELECT SUM(成绩) FROM 考生成绩    (B)SELECT AVG(成绩) FROM 考生成绩\r\n"
     "(C)SELECT COUNT(成绩) FROM 考生成绩       (D)SELECT MAX(成绩) FROM 考生成绩    ",
     'B'},
    {"9.利用“考生资料”（学号、姓名、民族）和“考生成绩”（学号、成绩、名次）两个表，查询成绩为99分的考生的姓名，分两行输入的正确命令是（）",
     {"(A)SELECT 姓名 FROM 考生资料 WHERE 学号 IN",
      "(B)SELECT 姓名 FROM 考生资料 WHERE 成绩=99",
      "(C)SELECT 姓名 FROM 考生资料 WHERE 学号 IN ;\r\n"
      "(SELECT 学号 FROM 考生成绩 WHERE 成绩=99)",
      "(D)SELECT 姓名 FROM 考生资料 WHERE 学号 IN．\r\n"
      "(SELECT 学号 FROM 考生成绩 WHERE 成绩=99)"},
     "9.利用“考生资料”（学号、姓名、民族）和“考生成绩”（学号、成绩、名次）两个表，查询成绩为99分的考生的姓名，分两行输入的正确命令是（）\r\n"
     "(A) SELECT 姓名 FROM 考生资料 WHERE 学号 IN\r\n"
     "(B)SELECT 姓名 FROM 考生资料 WHERE 成绩=99   \r\n"
     "(C)SELECT 姓名 FROM 考生资料 WHERE 学号 IN ;\r\n"
     "(SELECT 学号 FROM 考生成绩 WHERE 成绩=99)\r\n"
     "(D)SELECT 姓名 FROM 考生资料 WHERE 学号 IN．\r\n"
     "(SELECT 学号 FROM 考生成绩 WHERE 成绩=99) ",
     'C'},
    {"10.在SQL的嵌套查询中，条件“成绩>ANY(SELECT 成绩 FROM 考生成绩)”表示成绩大于子查询结果中的（）",
     {"(A)所有值", "(B)最大值", "(C)平均值", "(D)最小值"},
     "10.在SQL的嵌套查询中，条件“成绩>ANY(SELECT 成绩 FROM 考生成绩)”表示成绩大于子查询结果中的（）\r\n"
     "(A) 所有值             (B)最大值  \r\n"
     "(C)平均值      (D)最小值",
     'D'},
    {"11.查询“考生资料”（学号、姓名、民族）表中所有姓“王”的考生，正确的命令是（）",
     {"(A)SELECT * FROM 考生资料 WHERE 姓名 LIKE \"王%\"",
      "(B)SELECT * FROM 考生资料 WHERE 姓名 LIKE \"%王\"",
      "(C)SELECT * FROM 考生资料 WHERE 姓名 LIKE \"王*\"",
      "(D)SELECT * FROM 考生资料 WHERE 姓名 LIKE \"*王*\""},
     "11.查询“考生资料”（学号、姓名、民族）表中所有姓“王”的考生，正确的命令是（）\r\n"
     "(A) SELECT * FROM 考生资料 WHERE 姓名 LIKE \"王%\" \r\n"
     "(B)SELECT * FROM 考生资料 WHERE 姓名 LIKE \"%王\"   \r\n"
     "(C)SELECT * FROM 考生资料 WHERE 姓名 LIKE \"王*\"\r\n"
     "(D)SELECT * FROM 考生资料 WHERE 姓名 LIKE \"*王*\"",
     'A'},
    {"12.查询“考生成绩”（学号、成绩、名次）表中成绩在80分到90分之间（含80分和90分）的记录，正确的命令是（）",
     {"(A)SELECT * FROM 考生成绩 WHERE 成绩>80 AND 成绩<90",
      "(B)SELECT * FROM 考生成绩 WHERE 成绩>=80 OR 成绩<=90",
      "(C)SELECT * FROM 考生成绩 WHERE 成绩 BETWEEN 80 AND 90",
      "(D)SELECT * FROM 考生成绩 WHERE 成绩 BETWEEN 80 OR 90"},
     "12.查询“考生成绩”（学号、成绩、名次）表中成绩在80分到90分之间（含80分和90分）的记录，正确的命令是（）\r\n"
     "(A) SELECT * FROM 考生成绩 WHERE 成绩>80 AND 成绩<90    \r\n"
     "(B)SELECT * FROM 考生成绩 WHERE 成绩>=80 OR 成绩<=90  \r\n"
     "(C)SELECT * FROM 考生成绩 WHERE 成绩 BETWEEN 80 AND 90\r\n"
     "(D)SELECT * FROM 考生成绩 WHERE 成绩 BETWEEN 80 OR 90    ",
     'C'},
    {"13.要将查询结果存放到临时表中，应在SELECT语句中使用的短语是（）",
     {"(A)INTO TABLE", "(B)INTO CURSOR", "(C)TO FILE", "(D)INTO ARRAY "},
     "13.要将查询结果存放到临时表中，应在SELECT语句中使用的短语是（）\r\n"
     "(A) INTO TABLE     (B)INTO CURSOR  \r\n"
     "(C)TO FILE            (D)INTO ARRAY",
     'B'},
    {"14.下列查询空值的命令中正确的一项是（）",
     {"(A)IS NULL", "(B)=NULL", "(C)NULL", "(D)SELECT NULL"},
     "14.下列查询空值的命令中正确的一项是（）\r\n"
     "(A) IS NULL     (B) =NULL  \r\n"
     "(C) NULL    (D) SELECT NULL",
     'A'},
    {"15.统计“考生资料”（学号、姓名、民族）表中各民族的考生人数，正确的命令是（）",
     {"(A)SELECT 民族,COUNT(*) FROM 考生资料 GROUP BY 民族",
      "(B)SELECT 民族,COUNT(*) FROM 考生资料 ORDER BY 民族",
      "(C)SELECT 民族,SUM(*) FROM 考生资料 GROUP BY 民族",
      "(D)SELECT 民族,COUNT(*) FROM 考生资料 HAVING 民族"},
     "15.统计“考生资料”（学号、姓名、民族）表中各民族的考生人数，正确的命令是（）\r\n"
     "(A) SELECT 民族,COUNT(*) FROM 考生资料 GROUP BY 民族 \r\n"
     "(B)SELECT 民族,COUNT(*) FROM 考生资料 ORDER BY 民族   \r\n"
     "(C)SELECT 民族,SUM(*) FROM 考生资料 GROUP BY 民族\r\n"
     "(D)SELECT 民族,COUNT(*) FROM 考生资料 HAVING 民族",
     'A'},
    {"16.查询“考生成绩”（学号、成绩、名次）表中成绩最高的3名考生的学号，正确的命令是（）",
     {"(A)SELECT TOP 3 学号 FROM 考生成绩 ORDER BY 成绩 DESC",
      "(B)SELECT TOP 3 学号 FROM 考生成绩 ORDER BY 成绩",
      "(C)SELECT TOP 3 学号 FROM 考生成绩 GROUP BY 成绩 DESC",
      "(D)SELECT 学号 FROM 考生成绩 TOP 3 ORDER BY 成绩 DESC"},
     "16.查询“考生成绩”（学号、成绩、名次）表中成绩最高的3名考生的学号，正确的命令是（）\r\n"
     "(A) SELECT TOP 3 学号 FROM 考生成绩 ORDER BY 成绩 DESC    \r\n"
     "(B)SELECT TOP 3 学号 FROM 考生成绩 ORDER BY 成绩  \r\n"
     "(C)SELECT TOP 3 学号 FROM 考生成绩 GROUP BY 成绩 DESC\r\n"
     "(D)SELECT 学号 FROM 考生成绩 TOP 3 ORDER BY 成绩 DESC    ",
     'A'},
    {"17.“考生成绩”（学号、成绩、名次）表中学号为字符型，成绩和名次为数值型，插入一条学号为“0101”、成绩为85、名次为3的记录，正确的命令是（）",
     {"(A)INSERT INTO 考生成绩 VALUES(\"0101\",85,3)",
      "(B)INSERT TO 考生成绩 VALUES(\"0101\",85,3)",
      "(C)INSERT INTO 考生成绩 FROM(\"0101\",85,3)",
      "(D)APPEND INTO 考生成绩 VALUES(\"0101\",85,3)"},
     "17.“考生成绩”（学号、成绩、名次）表中学号为字符型，成绩和名次为数值型，插入一条学号为“0101”、成绩为85、名次为3的记录，正确的命令是（）\r\n"
     "(A) INSERT INTO 考生成绩 VALUES(\"0101\",85,3)  \r\n"
     "(B)INSERT TO 考生成绩 VALUES(\"0101\",85,3)\r\n"
     "(C)INSERT INTO 考生成绩 FROM(\"0101\",85,3) \r\n"
     "(D)APPEND INTO 考生成绩 VALUES(\"0101\",85,3)   ",
     'A'},
    {"18.将“考生成绩”（学号、成绩、名次）表中所有考生的成绩提高5分，正确的命令是（）",
     {"(A)UPDATE 考生成绩 成绩=成绩+5",
      "(B)UPDATE 考生成绩 SET 成绩 WITH 成绩+5",
      "(C)REPLACE 考生成绩 SET 成绩=成绩+5",
      "(D)UPDATE 考生成绩 SET 成绩=成绩+5"},
     "18.将“考生成绩”（学号、成绩、名次）表中所有考生的成绩提高5分，正确的命令是（）\r\n"
     "(A) UPDATE 考生成绩 成绩=成绩+5\r\n"
     "(B)UPDATE 考生成绩 SET 成绩 WITH 成绩+5\r\n"
     "(C)REPLACE 考生成绩 SET 成绩=成绩+5    \r\n"
     "(D)UPDATE 考生成绩 SET 成绩=成绩+5  ",
     'D'},
    {"19.在Visual FoxPro中，SQL的DELETE命令对记录所做的删除是（）",
     {"(A) 逻辑删除", "(B) 物理删除", "(C) 删除表结构", "(D) 删除整个表"},
     "19.在Visual FoxPro中，SQL的DELETE命令对记录所做的删除是（）\r\n"
     "(A) 逻辑删除      (B)物理删除\r\n"
     "(C)删除表结构     (D)删除整个表    ",
     'A'},
    {"20.删除“考生成绩”（学号、成绩、名次）表中成绩低于60分的记录，正确的命令是（）",
     {"(A) DELETE FROM 考生成绩 WHERE 成绩<60",
      "(B) DELETE 考生成绩 WHERE 成绩<60",
      "(C) DELETE FROM 考生成绩 FOR 成绩<60",
      "(D) DROP FROM 考生成绩 WHERE 成绩<60"},
     "20.删除“考生成绩”（学号、成绩、名次）表中成绩低于60分的记录，正确的命令是（）\r\n"
     "(A) DELETE FROM 考生成绩 WHERE 成绩<60  \r\n"
     "(B)DELETE 考生成绩 WHERE 成绩<60\r\n"
     "(C)DELETE FROM 考生成绩 FOR 成绩<60 \r\n"
     "(D)DROP FROM 考生成绩 WHERE 成绩<60   ",
     'A'},
    {"21.在SQL中，用于修改表结构的命令是（）",
     {"(A)CREATE TABLE", "(B)UPDATE TABLE", "(C)MODIFY TABLE  ", "(D)ALTER TABLE"},
     "21.在SQL中，用于修改表结构的命令是（）\r\n"
     "(A) CREATE TABLE        (B)UPDATE TABLE\r\n"
     "(C)MODIFY TABLE    (D)ALTER TABLE",
     'D'},
    {"22.用CREATE TABLE命令建立数据库表“考生成绩”时，要规定“成绩”字段的取值在0到100之间，应使用的短语是（）",
     {"(A)PRIMARY KEY", "(B)CHECK", "(C)DEFAULT", "(D)UNIQUE"},
     "22.用CREATE TABLE命令建立数据库表“考生成绩”时，要规定“成绩”字段的取值在0到100之间，应使用的短语是（）\r\n"
     "(A) PRIMARY KEY       (B)CHECK    \r\n"
     "(C)DEFAULT          (D)UNIQUE  ",
     'B'},
    {"23.删除“考生成绩”表的SQL命令是（）",
     {"(A) DELETE TABLE 考生成绩",
      "(B) DELETE FROM 考生成绩",
      "(C) ALTER TABLE 考生成绩 DROP",
      "(D) DROP TABLE 考生成绩"},
     "23.删除“考生成绩”表的SQL命令是（）\r\n"
     "(A) DELETE TABLE 考生成绩     (B)DELETE FROM 考生成绩\r\n"
     "(C)ALTER TABLE 考生成绩 DROP         (D)DROP TABLE 考生成绩    ",
     'D'},
};

// 查询与视图
constinit const content::QuizQuestion kQueriesViews[] = {
    {"1.查询文件的扩展名是（）",
     {"(A).qpr", "(B).prg", "(C).scx", "(D).mnx"},
     "1.查询文件的扩展名是（）\r\n"
     "(A) .qpr    (B).prg  \r\n"
     "(C).scx       (D).mnx",
     'A'},
    {"2.在Visual FoxPro中，查询的数据源不能是（）",
     {"(A) 自由表", "(B) 数据库表", "(C) 报表", "(D) 视图"},
     "2.在Visual FoxPro中，查询的数据源不能是（）\r\n"
     "(A) 自由表          (B)数据库表 \r\n"
     "(C)报表     (D)视图   ",
     'C'},
    {"3.执行查询文件“学生查询.qpr”的命令是（）",
     {"(A) USE 学生查询.qpr", "(B) DO 学生查询.qpr", "(C) DO QUERY 学生查询", "(D) MODIFY QUERY 学生查询"},
     "3.执行查询文件“学生查询.qpr”的命令是（）\r\n"
     "(A) USE 学生查询.qpr\r\n"
     "(B)DO 学生查询.qpr\r\n"
     "(C)DO QUERY 学生查询    \r\n"
     "(D)MODIFY QUERY 学生查询  ",
     'B'},
    {"4.查询设计器中的“筛选”选项卡对应于SQL SELECT语句的（）",
     {"(A) WHERE短语", "(B) ORDER BY短语", "(C) GROUP BY短语", "(D) JOIN短语"},
     "4.查询设计器中的“筛选”选项卡对应于SQL SELECT语句的（）\r\n"
     "(A) WHERE短语  \r\n"
     "(B)ORDER BY短语\r\n"
     "(C)GROUP BY短语    \r\n"
     "(D)JOIN短语 ",
     'A'},
    {"5.在查询设计器中，用于编辑联接条件的选项卡是（）。",
     {"(A)  字段", "(B)  联接", "(C)  筛选", "(D)  排序依据"},
     "5.在查询设计器中，用于编辑联接条件的选项卡是（）。\r\n"
     "(A)字段 \r\n"
     "(B) 联接   \r\n"
     "(C)筛选 \r\n"
     "(D)排序依据   ",
     'B'},
    {"6.在查询设计器中，若不指定查询去向，查询结果默认输出到（）",
     {"(A)  报表", "(B)  表", "(C)  临时表", "(D)  浏览窗口"},
     "6.在查询设计器中，若不指定查询去向，查询结果默认输出到（）\r\n"
     "(A) 报表\r\n"
     "(B)表    \r\n"
     "(C)临时表  \r\n"
     "(D)浏览窗口",
     'D'},
    {"7.在查询设计器中，用于设置“无重复记录”的选项卡是（）",
     {"(A)  字段", "(B)  联接", "(C)  杂项", "(D)  筛选"},
     "7.在查询设计器中，用于设置“无重复记录”的选项卡是（）\r\n"
     "(A) 字段         (B)联接 \r\n"
     "(C)杂项      (D)筛选   ",
     'C'},
    {"8.下列关于视图的叙述中，正确的是（）",
     {"(A)视图是一个虚拟表",
      "(B)视图可以脱离数据库单独存在",
      "(C)视图的数据保存在视图文件中",
      "(D)视图中的数据不能被更新"},
     "8.下列关于视图的叙述中，正确的是（）\r\n"
     "(A) 视图是一个虚拟表           (B)视图可以脱离数据库单独存在\r\n"
     "(C)视图的数据保存在视图文件中    (D)视图中的数据不能被更新",
     'A'},
    {"9.视图设计器中有而查询设计器中没有的选项卡是（）",
     {"(A) 字段", "(B) 联接", "(C) 筛选", "(D) 更新条件 "},
     "9.视图设计器中有而查询设计器中没有的选项卡是（）\r\n"
     "(A) 字段       (B)联接    \r\n"
     "(C)筛选             (D)更新条件  ",
     'D'},
    {"10.创建视图时，必须先打开的是（）",
     {"(A)表", "(B)查询", "(C)数据库", "(D)项目"},
     "10.创建视图时，必须先打开的是（）\r\n"
     "(A) 表      (B)查询\r\n"
     "(C)数据库     (D)项目    ",
     'C'},
    {"11.视图的定义保存在（）",
     {"(A)数据库中", "(B)视图文件中", "(C)表文件中", "(D)查询文件中"},
     "11.视图的定义保存在（）\r\n"
     "(A) 数据库中            (B)视图文件中  \r\n"
     "(C)表文件中      (D)查询文件中",
     'A'},
    {"12.要使在视图中对数据所做的修改能够回送到源表，应在视图设计器的“更新条件”选项卡中选中（）",
     {"(A) 发送SQL更新", "(B) 交叉表", "(C) 无重复记录", "(D) 列在前面的记录"},
     "12.要使在视图中对数据所做的修改能够回送到源表，应在视图设计器的“更新条件”选项卡中选中（）\r\n"
     "(A) 发送SQL更新     (B)交叉表 \r\n"
     "(C)无重复记录        (D)列在前面的记录   ",
     'A'},
    {"13.用SQL语句定义视图的命令格式是（）",
     {"(A)CREATE VIEW 视图名 AS SELECT语句",
      "(B)CREATE VIEW 视图名 FROM SELECT语句",
      "(C)DEFINE VIEW 视图名 AS SELECT语句",
      "(D)CREATE QUERY 视图名 AS SELECT语句"},
     "13.用SQL语句定义视图的命令格式是（）\r\n"
     "(A) CREATE VIEW 视图名 AS SELECT语句    (B)CREATE VIEW 视图名 FROM SELECT语句\r\n"
     "(C)DEFINE VIEW 视图名 AS SELECT语句       (D)CREATE QUERY 视图名 AS SELECT语句",
     'A'},
};

// 程序设计
constinit const content::QuizQuestion kProgramming[] = {
    {"1.在Visual FoxPro中，程序文件的扩展名为（）",
     {"(A).prg", "(B).qpr", "(C).scx", "(D).sct"},
     "1.在Visual FoxPro中，程序文件的扩展名为（）。\r\n"
     "(A) .prg      (B).qpr    \r\n"
     "(C) .scx           (D) .sct    ",
     'A'},
    {"2.建立程序文件“test.prg”的命令是（）",
     {"(A)CREATE test", "(B)MODIFY test", "(C)MODIFY COMMAND test", "(D)EDIT test"},
     "2.建立程序文件“test.prg”的命令是（）\r\n"
     "(A) CREATE test         (B)MODIFY test   \r\n"
     "(C)MODIFY COMMAND test      (D)EDIT test",
     'C'},
    {"3.执行程序文件“test.prg”的命令是（）",
     {"(A) RUN test", "(B) DO test", "(C) EXECUTE test", "(D) CALL test"},
     "3.执行程序文件“test.prg”的命令是（）\r\n"
     "(A) RUN test\r\n"
     "(B)DO test    \r\n"
     "(C)EXECUTE test  \r\n"
     "(D)CALL test",
     'B'},
    {"4.在程序中等待用户按一个键并将该字符存入内存变量，且不需要按回车键的命令是（）",
     {"(A)WAIT", "(B)ACCEPT", "(C)INPUT", "(D)READ"},
     "4.在程序中等待用户按一个键并将该字符存入内存变量，且不需要按回车键的命令是（）\r\n"
     "(A) WAIT           (B)ACCEPT    \r\n"
     "(C)INPUT    (D)READ  ",
     'A'},
    {"5.用“DO 文件名”执行程序而未指定扩展名时，系统按下列哪个顺序寻找要执行的文件？",
     {"(A).exe、.app、.fxp、.prg",
      "(B).prg、.fxp、.app、.exe",
      "(C).app、.exe、.prg、.fxp",
      "(D).fxp、.prg、.app、.exe"},
     "5.用“DO 文件名”执行程序而未指定扩展名时，系统按下列哪个顺序寻找要执行的文件？\r\n"
     "(A) .exe、.app、.fxp、.prg\r\n"
     "(B).prg、.fxp、.app、.exe \r\n"
     "(C).app、.exe、.prg、.fxp   \r\n"
     "(D).fxp、.prg、.app、.exe",
     'A'},
    {"6.在DO WHILE…ENDDO循环中，LOOP语句的作用是（）",
     {"(A)转回到DO WHILE语句处重新判断循环条件",
      "(B)退出循环，执行ENDDO后面的语句  ",
      "(C)终止程序的运行",
      "(D)返回到上一级程序"},
     "6.在DO WHILE…ENDDO循环中，LOOP语句的作用是（）\r\n"
     "(A) 转回到DO WHILE语句处重新判断循环条件       (B)退出循环，执行ENDDO后面的语句\r\n"
     "(C)终止程序的运行             (D)返回到上一级程序    ",
     'A'},
    {"7.在Visual FoxPro中，专门用于实现多分支选择结构的语句是（）",
     {"(A)IF…ENDIF", "(B)SCAN…ENDSCAN", "(C)FOR…ENDFOR", "(D)DO CASE…ENDCASE"},
     "7.在Visual FoxPro中，专门用于实现多分支选择结构的语句是（）\r\n"
     "(A) IF…ENDIF      (B)SCAN…ENDSCAN  \r\n"
     "(C)FOR…ENDFOR     (D)DO CASE…ENDCASE",
     'D'},
    {"8.在Visual FoxPro中，用于建立全局内存变量的命令是（）",
     {"(A)LOCAL", "(B)PRIVATE", "(C)PARAMETERS", "(D)PUBLIC"},
     "8.在Visual FoxPro中，用于建立全局内存变量的命令是（）\r\n"
     "(A) LOCAL            (B)PRIVATE    \r\n"
     "(C)PARAMETERS      (D)PUBLIC  ",
     'D'},
    {"9.下列关于Visual FoxPro参数传递的叙述中，正确的是（）",
     {"(A)用DO命令调用过程时，参数总是按值传递",
      "(B)调用过程时，实参的个数必须与形参的个数相同",
      "(C)用DO…WITH调用过程时，若实参是内存变量，则默认按引用传递",
      "(D)过程中不能再调用其他过程"},
     "9.下列关于Visual FoxPro参数传递的叙述中，正确的是（）\r\n"
     "(A) 用DO命令调用过程时，参数总是按值传递\r\n"
     "(B)调用过程时，实参的个数必须与形参的个数相同 \r\n"
     "(C)用DO…WITH调用过程时，若实参是内存变量，则默认按引用传递   \r\n"
     "(D)过程中不能再调用其他过程",
     'C'},
    {"10.在过程中用LOCAL命令说明的内存变量，其作用范围是（）",
     {"(A) 只在说明它的过程中", "(B) 说明它的过程及其调用的下级过程", "(C) 所有过程", "(D) 调用它的上级过程"},
     "10.在过程中用LOCAL命令说明的内存变量，其作用范围是（）\r\n"
     "(A) 只在说明它的过程中     (B)说明它的过程及其调用的下级过程\r\n"
     "(C)所有过程        (D)调用它的上级过程    ",
     'A'},
    {"11.打开过程文件“myproc.prg”的命令是（）",
     {"(A)OPEN PROCEDURE myproc", "(B)USE PROCEDURE myproc", "(C)SET PROCEDURE TO myproc", "(D)DO PROCEDURE myproc"},
     "11.打开过程文件“myproc.prg”的命令是（）\r\n"
     "(A) OPEN PROCEDURE myproc    (B)USE PROCEDURE myproc  \r\n"
     "(C)SET PROCEDURE TO myproc       (D)DO PROCEDURE myproc",
     'C'},
    {"12.在程序中未经说明而直接赋值使用的内存变量是（）",
     {"(A)全局变量", "(B)局部变量", "(C)私有变量", "(D)静态变量"},
     "12.在程序中未经说明而直接赋值使用的内存变量是（）\r\n"
     "(A) 全局变量          (B)局部变量    \r\n"
     "(C)私有变量     (D)静态变量  ",
     'C'},
    {"13.在Visual FoxPro中，打开调试器的命令是（）",
     {"(A)DEBUG", "(B)DEBUGGER", "(C)OPEN DEBUG", "(D)MODIFY DEBUG"},
     "13.在Visual FoxPro中，打开调试器的命令是（）\r\n"
     "(A) DEBUG         (B)DEBUGGER\r\n"
     "(C)OPEN DEBUG      (D)MODIFY DEBUG ",
     'A'},
    {"14.在多模块程序中要随时观察某个表达式的值的变化，应使用调试器的（）",
     {"(A)跟踪窗口", "(B)局部窗口", "(C)调用堆栈窗口", "(D)监视窗口"},
     "14.在多模块程序中，要随时观察某个表达式的值的变化，应使用调试器的（）\r\n"
     "(A) 跟踪窗口           (B)局部窗口   \r\n"
     "(C)调用堆栈窗口    (D)监视窗口",
     'D'},
};

// 表单设计与应用
constinit const content::QuizQuestion kForms[] = {
    {"1.在面向对象方法中，对象所具有的特征称为对象的（）",
     {"(A)属性", "(B)方法", "(C)事件", "(D)类"},
     "1.在面向对象方法中，对象所具有的特征称为对象的（）\r\n"
     "(A) 属性      (B)方法    \r\n"
     "(C)事件          (D)类    ",
     'A'},
    {"2.下列关于类和对象的叙述中，正确的是（）",
     {"(A)类是对象的一个实例", "(B)对象是若干类的集合", "(C)对象是类的一个实例", "(D)类和对象是同一概念"},
     "2.下列关于类和对象的叙述中，正确的是（）。\r\n"
     "(A) 类是对象的一个实例\r\n"
     "(B)对象是若干类的集合  \r\n"
     "(C)对象是类的一个实例 \r\n"
     "(D)类和对象是同一概念",
     'C'},
    {"3.Visual FoxPro的基类分为容器类和控件类，下列属于控件类的是（）",
     {"(A)表单", "(B)页框", "(C)表格", "(D)文本框"},
     "3.Visual FoxPro的基类分为容器类和控件类，下列属于控件类的是（）。\r\n"
     "(A) 表单   \r\n"
     "(B)页框    \r\n"
     "(C)表格\r\n"
     "(D)文本框 ",
     'D'},
    {"4.用函数CreateObject（）创建对象时，其参数是（）",
     {"(A)类名", "(B)对象名", "(C)属性名", "(D)方法名"},
     "4.用函数CreateObject（）创建对象时，其参数是（）。\r\n"
     "(A) 类名     (B)对象名    \r\n"
     "(C)属性名        (D)方法名    ",
     'A'},
    {"5.在事件或方法代码中，引用当前对象的关键字是（）",
     {"(A)Parent", "(B)This", "(C)ThisForm", "(D)ThisFormSet"},
     "5.在事件或方法代码中，引用当前对象的关键字是（）\r\n"
     "(A) Parent    (B)This\r\n"
     "(C)ThisForm       (D)ThisFormSet  ",
     'B'},
    {"6.用鼠标左键单击对象时引发的事件是（）",
     {"(A)Click", "(B)DblClick", "(C)RightClick", "(D)GotFocus"},
     "6.用鼠标左键单击对象时引发的事件是（）\r\n"
     "(A) Click         (B)DblClick \r\n"
     "(C)RightClick      (D)GotFocus",
     'A'},
    {"7.创建表单对象时，下列事件中最先引发的是（）",
     {"(A)Init", "(B)Activate", "(C)GotFocus", "(D)Load"},
     "7.创建表单对象时，下列事件中最先引发的是（）\r\n"
     "(A) Init           (B)Activate   \r\n"
     "(C)GotFocus     (D)Load    ",
     'D'},
    {"8.释放表单时，下列事件中最后引发的是（）",
     {"(A)Destroy", "(B)Release", "(C)Unload", "(D)Deactivate"},
     "8.释放表单时，下列事件中最后引发的是（）\r\n"
     "(A) Destroy      (B)Release\r\n"
     "(C)Unload          (D) Deactivate ",
     'C'},
    {"9.在表单中命令按钮Command1的Click事件代码里，引用该按钮所在的表单应使用（）",
     {"(A)This", "(B)Parent", "(C)ThisFormSet", "(D)ThisForm"},
     "9.在表单中命令按钮Command1的Click事件代码里，引用该按钮所在的表单应使用（）\r\n"
     "(A) This     (B)Parent    \r\n"
     "(C)ThisFormSet        (D)ThisForm    ",
     'D'},
    {"10.表单文件的扩展名是（）",
     {"(A).scx", "(B).frx", "(C).mnx", "(D).prg"},
     "10.表单文件的扩展名是（）\r\n"
     "(A) .scx    (B).frx\r\n"
     "(C).mnx       (D).prg  ",
     'A'},
    {"11.运行表单文件“myform.scx”的命令是（）",
     {"(A)DO FORM myform", "(B)DO myform", "(C)RUN FORM myform", "(D)OPEN FORM myform"},
     "11.运行表单文件“myform.scx”的命令是（）\r\n"
     "(A) DO FORM myform         (B)DO myform \r\n"
     "(C)RUN FORM myform      (D)OPEN FORM myform",
     'A'},
    {"12.下列关于表单的叙述中，错误的是（）",
     {"(A)可以用表单向导创建表单",
      "(B)可以用表单设计器创建表单",
      "(C)用CREATE FORM命令可以打开表单设计器",
      "(D)表单文件的扩展名是.frx"},
     "12.下列关于表单的叙述中，错误的是（）\r\n"
     "(A) 可以用表单向导创建表单   \r\n"
     "(B)可以用表单设计器创建表单    \r\n"
     "(C)用CREATE FORM命令可以打开表单设计器\r\n"
     "(D)表单文件的扩展名是.frx ",
     'D'},
    {"13.打开表单设计器修改已有表单“myform.scx”的命令是（）",
     {"(A)MODIFY FORM myform", "(B)OPEN FORM myform", "(C)EDIT FORM myform", "(D)DO FORM myform"},
     "13.打开表单设计器修改已有表单“myform.scx”的命令是（）\r\n"
     "(A) MODIFY FORM myform    \r\n"
     "(B)OPEN FORM myform    \r\n"
     "(C)EDIT FORM myform\r\n"
     "(D)DO FORM myform  ",
     'A'},
    {"14.要关闭并释放当前表单，应在命令按钮的Click事件中使用的代码是（）",
     {"(A)ThisForm.Hide", "(B)ThisForm.Close", "(C)ThisForm.Release", "(D)ThisForm.Unload"},
     "14.要关闭并释放当前表单，应在命令按钮的Click事件中使用的代码是（）\r\n"
     "(A) ThisForm.Hide           (B)ThisForm.Close \r\n"
     "(C)ThisForm.Release     (D)ThisForm.Unload",
     'C'},
    {"15.在表单的数据环境中，可以添加的数据源是（）和（）",
     {"(A)表、报表", "(B)查询、报表", "(C)查询、菜单", "(D)表、视图"},
     "15.在表单的数据环境中，可以添加的数据源是（）和（）\r\n"
     "(A) 表、报表      (B)查询、报表   \r\n"
     "(C)查询、菜单          (D)表、视图    ",
     'D'},
    {"16.在表单设计器中，用于设置表单及其控件属性的窗口是（）",
     {"(A)代码窗口", "(B)数据环境设计器", "(C)表单控件工具栏", "(D)属性窗口"},
     "16.在表单设计器中，用于设置表单及其控件属性的窗口是（）\r\n"
     "(A) 代码窗口     (B)数据环境设计器\r\n"
     "(C)表单控件工具栏        (D)属性窗口 ",
     'D'},
    {"17.在表单设计器中，向表单添加控件应使用（）",
     {"(A)属性窗口", "(B)代码窗口", "(C)表单控件工具栏", "(D)布局工具栏"},
     "17.在表单设计器中，向表单添加控件应使用（）\r\n"
     "(A) 属性窗口    (B)代码窗口    \r\n"
     "(C)表单控件工具栏       (D)布局工具栏    ",
     'C'},
    {"18.在表单设计器中，要使选定的多个控件左边对齐，应使用（）",
     {"(A)布局工具栏", "(B)表单控件工具栏", "(C)调色板工具栏", "(D)属性窗口"},
     "18.在表单设计器中，要使选定的多个控件左边对齐，应使用（）\r\n"
     "(A) 布局工具栏         (B)表单控件工具栏\r\n"
     "(C)调色板工具栏      (D) 属性窗口  ",
     'A'},
    {"19.在表单设计器中，要打开数据环境设计器，可以选择“显示”菜单中的（）命令",
     {"(A)属性", "(B)数据环境", "(C)代码", "(D)Tab键次序"},
     "19.在表单设计器中，要打开数据环境设计器，可以选择“显示”菜单中的（）命令\r\n"
     "(A) 属性           (B)数据环境 \r\n"
     "(C)代码     (D)Tab键次序",
     'B'},
    {"20.在表单设计器中，要调整控件的Tab键次序，可以选择“显示”菜单中的（）命令",
     {"(A)属性", "(B)代码", "(C)Tab键次序", "(D)网格线"},
     "20.在表单设计器中，要调整控件的Tab键次序，可以选择“显示”菜单中的（）命令\r\n"
     "(A) 属性      (B)代码   \r\n"
     "(C)Tab键次序          (D)网格线    ",
     'C'},
    {"21.在表单中要选定多个控件，应按（）键。",
     {"(A)Ctrl", "(B)Shift", "(C)Alt", "(D)Tab"},
     "21.在表单中要选定多个控件，应按（）键。\r\n"
     "(A) Ctrl     (B)Shift\r\n"
     "(C)Alt        (D)Tab ",
     'B'},
    {"22.使表单运行时在主窗口中自动居中的属性是（）",
     {"(A)Caption", "(B)AutoCenter", "(C)AlwaysOnTop", "(D)BorderStyle"},
     "22.使表单运行时在主窗口中自动居中的属性是（）\r\n"
     "(A) Caption    \r\n"
     "(B)AutoCenter    \r\n"
     "(C)AlwaysOnTop\r\n"
     "(D)BorderStyle  ",
     'B'},
    {"23.标签控件中用于指定显示文本的属性是（）",
     {"(A)Value", "(B)Text", "(C)Name", "(D)Caption"},
     "23.标签控件中用于指定显示文本的属性是（）\r\n"
     "(A) Value \r\n"
     "(B)Text\r\n"
     "(C)Name   \r\n"
     "(D)Caption    ",
     'D'},
    {"24.复选框的Value属性值为1时，表示复选框处于（）",
     {"(A)未选中状态", "(B)不确定状态", "(C)选中状态", "(D)不可用状态"},
     "24.复选框的Value属性值为1时，表示复选框处于（）\r\n"
     "(A) 未选中状态    (B)不确定状态\r\n"
     "(C)选中状态       (D)不可用状态 ",
     'C'},
    {"25.组合框和列表框的主要区别是()",
     {"(A)组合框只有一个条目是可见的",
      "(B)组合框不提供多重选项的功能",
      "(C)组合框没有MultiSelect属性",
      "(D)A，B，C都是"},
     "25.组合框和列表框的主要区别是()\r\n"
     "(A) 组合框只有一个条目是可见的\r\n"
     "(B)组合框不提供多重选项的功能\r\n"
     "(C)组合框没有MultiSelect属性 \r\n"
     "(D)A，B，C都是",
     'D'},
    {"26.要使文本框中输入的字符都显示为“*”，应设置的属性是（）",
     {"(A)InputMask", "(B)PasswordChar", "(C)Format", "(D)Value"},
     "26.要使文本框中输入的字符都显示为“*”，应设置的属性是（）\r\n"
     "(A) InputMask         (B)PasswordChar    \r\n"
     "(C)Format      (D)Value    ",
     'B'},
    {"27.计时器控件的Interval属性值的单位是（）",
     {"(A)秒", "(B)分钟", "(C)微秒", "(D)毫秒"},
     "27.计时器控件的Interval属性值的单位是（）\r\n"
     "(A) 秒           (B)分钟\r\n"
     "(C)微秒     (D)毫秒  ",
     'D'},
    {"28.指定表格控件数据源类型的属性是（）",
     {"(A)RecordSource", "(B)ControlSource", "(C)ColumnCount", "(D)RecordSourceType"},
     "28.指定表格控件数据源类型的属性是（）\r\n"
     "(A) RecordSource \r\n"
     "(B)ControlSource\r\n"
     "(C)ColumnCount   \r\n"
     "(D)RecordSourceType    ",
     'D'},
    {"29.设置选项按钮组中选项按钮个数的属性是（）",
     {"(A)ButtonCount", "(B)Value", "(C)ControlSource", "(D)PageCount"},
     "29.设置选项按钮组中选项按钮个数的属性是（）\r\n"
     "(A) ButtonCount      (B)Value\r\n"
     "(C)ControlSource          (D)PageCount ",
     'A'},
};

// 菜单设计与应用
constinit const content::QuizQuestion kMenus[] = {
    {"1.Visual FoxPro系统菜单的主菜单是一个（）",
     {"(A)弹出式菜单", "(B)条形菜单", "(C)快捷菜单", "(D)下拉菜单"},
     "1.Visual FoxPro系统菜单的主菜单是一个（）。\r\n"
     "(A) 弹出式菜单    (B)条形菜单  \r\n"
     "(C)快捷菜单       (D)下拉菜单 ",
     'B'},
    {"2.Visual FoxPro系统菜单中“编辑”菜单的内部名字是（）",
     {"(A)＿MSM＿FILE", "(B)＿MSM＿VIEW", "(C)＿MSM＿TOOLS", "(D)＿MSM＿EDIT"},
     "2.Visual FoxPro系统菜单中“编辑”菜单的内部名字是（）。\r\n"
     "(A) ＿MSM＿FILE         (B)＿MSM＿VIEW\r\n"
     "(C)＿MSM＿TOOLS      (D) ＿MSM＿EDIT   ",
     'D'},
    {"3.在Visual FoxPro中，菜单文件的扩展名为（）",
     {"(A).MNX", "(B).MNT", "(C).IDX", "(D).PJT"},
     "3.在Visual FoxPro中，菜单文件的扩展名为（）。\r\n"
     "(A) .MNX      (B).MNT    \r\n"
     "(C).IDX          (D).PJT    ",
     'A'},
    {"4.用菜单设计器设计的菜单须生成菜单程序后才能运行，菜单程序文件的扩展名是（）",
     {"(A).mpr", "(B).mnx", "(C).prg", "(D).mnt"},
     "4.用菜单设计器设计的菜单须生成菜单程序后才能运行，菜单程序文件的扩展名是（）\r\n"
     "(A) .mpr           (B).mnx    \r\n"
     "(C).prg     (D).mnt",
     'A'},
    {"5.运行菜单程序“mymenu.mpr”的命令是（）",
     {"(A)DO mymenu", "(B)DO mymenu.mpr", "(C)RUN mymenu.mpr", "(D)DO MENU mymenu"},
     "5.运行菜单程序“mymenu.mpr”的命令是（）\r\n"
     "(A) DO mymenu      (B)DO mymenu.mpr \r\n"
     "(C)RUN mymenu.mpr          (D)DO MENU mymenu    ",
     'B'},
    {"6.在菜单设计器中为菜单项指定访问键时，应在菜单名称中作为访问键的字符前加上（）",
     {"(A)/<", "(B)<\\", "(C)\\<", "(D)\\-"},
     "6.在菜单设计器中为菜单项指定访问键时，应在菜单名称中作为访问键的字符前加上（）\r\n"
     "(A) /<     (B)<\\    \r\n"
     "(C)\\<        (D)\\-",
     'C'},
    {"7.快捷菜单一般由一个或一组上下级的（）组成",
     {"(A)条形菜单", "(B)弹出式菜单", "(C)工具栏", "(D)系统菜单"},
     "7.快捷菜单一般由一个或一组上下级的（）组成\r\n"
     "(A) 条形菜单    (B)弹出式菜单  \r\n"
     "(C)工具栏       (D)系统菜单 ",
     'B'},
    {"8.在快捷菜单的“清理”代码中，用于从内存中释放该快捷菜单的命令是（）",
     {"(A)RELEASE　POPUPS", "(B)RELEASE　MENUS", "(C)ERASE　POPUPS", "(D)DELETE　MENUS"},
     "8.在快捷菜单的“清理”代码中，用于从内存中释放该快捷菜单的命令是（）\r\n"
     "(A) RELEASE　POPUPS         (B)RELEASE　MENUS\r\n"
     "(C)ERASE　POPUPS      (D)DELETE　MENUS   ",
     'A'},
};

// 报表设计
constinit const content::QuizQuestion kReports[] = {
    {"1.报表文件的扩展名是（）",
     {"(A).lbx", "(B).scx", "(C).mnx", "(D).frx"},
     "1.报表文件的扩展名是（）\r\n"
     "(A) .lbx     (B).scx\r\n"
     "(C).mnx        (D).frx   ",
     'D'},
    {"2.报表包括两个基本组成部分，即数据源和（）",
     {"(A)数据环境", "(B)布局", "(C)标签", "(D)表格"},
     "2.报表包括两个基本组成部分，即数据源和（）。\r\n"
     "(A) 数据环境    (B)布局    \r\n"
     "(C)标签       (D)表格",
     'B'},
    {"3.在报表设计器中，默认包含的带区是（）",
     {"(A)页标头、细节和页注脚", "(B)标题、细节和总结", "(C)页标头、组标头和组注脚", "(D)标题、页标头和页注脚"},
     "3.在报表设计器中，默认包含的带区是（）\r\n"
     "(A) 页标头、细节和页注脚         (B)标题、细节和总结 \r\n"
     "(C)页标头、组标头和组注脚      (D)标题、页标头和页注脚    ",
     'A'},
    {"4.在报表设计器中，要添加“标题”带区，应选择“报表”菜单中的（）命令",
     {"(A)数据分组", "(B)标题/总结", "(C)变量", "(D)默认字体"},
     "4.在报表设计器中，要添加“标题”带区，应选择“报表”菜单中的（）命令\r\n"
     "(A) 数据分组           (B)标题/总结    \r\n"
     "(C)变量     (D)默认字体",
     'B'},
    {"5.（）用于打印表或视图中的字段、变量和表达式的计算结果。",
     {"(A)报表控件", "(B)域控件", "(C)标签控件", "(D)图片/绑定控件"},
     "5.（）用于打印表或视图中的字段、变量和表达式的计算结果。\r\n"
     "(A) 报表控件      (B)域控件    \r\n"
     "(C)标签控件          (D) 图片/绑定控件    ",
     'B'},
    {"6.要在报表中打印当前日期，可以插入一个域控件，其表达式为（）",
     {"(A)DATE()", "(B)TIME()", "(C)SECONDS()", "(D)RECNO()"},
     "6.要在报表中打印当前日期，可以插入一个域控件，其表达式为（）\r\n"
     "(A) DATE()  \r\n"
     "(B)TIME() \r\n"
     "(C)SECONDS()\r\n"
     "(D)RECNO()   ",
     'A'},
    {"7.在报表中打印当前页码，应使用的系统变量是（）",
     {"(A)_PAGENO", "(B)_PAGENUM", "(C)PAGENO()", "(D)RECNO()"},
     "7.在报表中打印当前页码，应使用的系统变量是（）\r\n"
     "(A) _PAGENO    \r\n"
     "(B)_PAGENUM\r\n"
     "(C)PAGENO() \r\n"
     "(D)RECNO()    ",
     'A'},
    {"8.“职工”表中有部门、性别（字符型）和基本工资（数值型）等字段，要先按部门、再按性别进行两级数据分组，且组内按基本工资从低到高打印，应先建立的索引表达式是（）",
     {"(A)部门＋性别",
      "(B)部门＋性别＋STR（基本工资）",
      "(C)性别＋部门＋STR（基本工资）",
      "(D)部门＋STR（基本工资）＋性别"},
     "8.“职工”表中有部门、性别（字符型）和基本工资（数值型）等字段，要先按部门、再按性别进行两级数据分组，且组内按基本工资从低到高打印，应先建立的索引表达式是（）\r\n"
     "(A) 部门＋性别      (B)部门＋性别＋STR（基本工资）    \r\n"
     "(C)性别＋部门＋STR（基本工资）          (D)部门＋STR（基本工资）＋性别",
     'B'},
    {"9.设计多栏报表时，栏数应在（）中设置",
     {"(A)报表控件工具栏", "(B)页面设置对话框", "(C)数据分组对话框", "(D)数据环境设计器"},
     "9.设计多栏报表时，栏数应在（）中设置\r\n"
     "(A) 报表控件工具栏     (B)页面设置对话框  \r\n"
     "(C)数据分组对话框        (D)数据环境设计器 ",
     'B'},
};

// 开发应用程序
constinit const content::QuizQuestion kApplications[] = {
    {"1.项目文件的扩展名是（）",
     {"(A).prg", "(B).app", "(C).exe", "(D).pjx"},
     "1.项目文件的扩展名是（）。\r\n"
     "(A) .prg         (B).app    \r\n"
     "(C).exe      (D).pjx",
     'D'},
    {"2.连编应用程序时，必须在项目中设置一个（）",
     {"(A)主文件", "(B)数据库", "(C)表单", "(D)报表"},
     "2.连编应用程序时，必须在项目中设置一个（）。\r\n"
     "(A) 主文件           (B)数据库  \r\n"
     "(C)表单     (D)报表 ",
     'A'},
    {"3.下列关于主文件的叙述中，正确的是（）",
     {"(A)一个项目可以设置多个主文件",
      "(B)主文件只能是程序文件",
      "(C)主文件是应用程序执行的起始点",
      "(D)主文件必须是表单文件"},
     "3.下列关于主文件的叙述中，正确的是（）\r\n"
     "(A) 一个项目可以设置多个主文件\r\n"
     "(B)主文件只能是程序文件   \r\n"
     "(C)主文件是应用程序执行的起始点    \r\n"
     "(D)主文件必须是表单文件",
     'C'},
    {"4.在应用程序的主程序中，用于建立事件循环的命令是（）",
     {"(A)READ EVENTS", "(B)CLEAR EVENTS", "(C)DO EVENTS", "(D)WAIT EVENTS"},
     "4.在应用程序的主程序中，用于建立事件循环的命令是（）\r\n"
     "(A) READ EVENTS      (B)CLEAR EVENTS \r\n"
     "(C)DO EVENTS          (D)WAIT EVENTS    ",
     'A'},
    {"5.在应用程序中，用于结束事件循环的命令是（）",
     {"(A)READ EVENTS", "(B)CLEAR EVENTS", "(C)END EVENTS", "(D)STOP EVENTS"},
     "5.在应用程序中，用于结束事件循环的命令是（）。\r\n"
     "(A) READ EVENTS     (B)CLEAR EVENTS    \r\n"
     "(C)END EVENTS        (D)STOP EVENTS",
     'B'},
    {"6.连编应用程序时，可以生成的文件是（）",
     {"(A).prg或.fxp文件", "(B).app或.exe文件", "(C).pjx或.pjt文件", "(D).scx或.sct文件"},
     "6.连编应用程序时，可以生成的文件是（）。\r\n"
     "(A) .prg或.fxp文件    (B).app或.exe文件  \r\n"
     "(C).pjx或.pjt文件       (D).scx或.sct文件 ",
     'B'},
    {"7.在项目管理器中被标记为“排除”的文件，连编应用程序时（）",
     {"(A)不包含在应用程序文件中", "(B)包含在应用程序文件中", "(C)从项目中删除", "(D)被设置为主文件"},
     "7.在项目管理器中被标记为“排除”的文件，连编应用程序时（）\r\n"
     "(A) 不包含在应用程序文件中         (B)包含在应用程序文件中\r\n"
     "(C)从项目中删除      (D)被设置为主文件   ",
     'A'},
    {"8.下列各项中，不属于主程序任务的是（）",
     {"(A)初始化环境", "(B)控制事件循环", "(C)建立数据库表", "(D)恢复原始环境"},
     "8.下列各项中，不属于主程序任务的是（）\r\n"
     "(A) 初始化环境           (B)控制事件循环    \r\n"
     "(C)建立数据库表     (D)恢复原始环境",
     'C'},
    {"9.应用程序生成器中没有的选项卡是（）",
     {"(A)常规", "(B)数据", "(C)表单", "(D)菜单"},
     "9.应用程序生成器中没有的选项卡是（）\r\n"
     "(A) 常规      (B)数据 \r\n"
     "(C)表单          (D)菜单    ",
     'D'},
    {"10.应用程序生成器的“常规”选项卡不能设置的内容是（）",
     {"(A)图像", "(B)名称", "(C)应用程序类型", "(D)标签"},
     "10.应用程序生成器的“常规”选项卡不能设置的内容是（）\r\n"
     "(A) 图像      (B)名称    \r\n"
     "(C)应用程序类型         (D)标签 ",
     'D'},
    {"11.在应用程序生成器的“数据”选项卡中，可以（）",
     {"(A)设置应用程序的名称和图标",
      "(B)指定应用程序的作者和版权信息",
      "(C)选择数据源并为表生成表单和报表",
      "(D)指定应用程序的帮助文件"},
     "11.在应用程序生成器的“数据”选项卡中，可以（）\r\n"
     "(A) 设置应用程序的名称和图标    \r\n"
     "(B)指定应用程序的作者和版权信息\r\n"
     "(C)选择数据源并为表生成表单和报表  \r\n"
     "(D)指定应用程序的帮助文件 ",
     'C'},
    {"12.应用程序生成器的“信息”选项卡用于指定（）",
     {"(A)作者、公司和版权等信息", "(B)数据库和表", "(C)表单的样式", "(D)报表的样式"},
     "12.应用程序生成器的“信息”选项卡用于指定（） \r\n"
     "(A) 作者、公司和版权等信息     (B)数据库和表\r\n"
     "(C)表单的样式        (D)报表的样式   ",
     'A'},
    {"13.在应用程序生成器的“高级”选项卡中，可以指定（）",
     {"(A)应用程序的作者", "(B)表的数据源", "(C)报表的样式", "(D)帮助文件名和默认数据目录"},
     "13.在应用程序生成器的“高级”选项卡中，可以指定（） \r\n"
     "(A) 应用程序的作者    (B)表的数据源    \r\n"
     "(C)报表的样式       (D)帮助文件名和默认数据目录",
     'D'},
};

}  // namespace

constinit const content::QuizChapter kQuizChapter9 = {{"关系数据库标准语言SQL", ""}, kSql};
constinit const content::QuizChapter kQuizChapter10 = {{"查询与视图", ""}, kQueriesViews};
constinit const content::QuizChapter kQuizChapter11 = {{"程序设计", ""}, kProgramming};
constinit const content::QuizChapter kQuizChapter12 = {{"表单设计与应用", ""}, kForms};
constinit const content::QuizChapter kQuizChapter13 = {{"菜单设计与应用", ""}, kMenus};
constinit const content::QuizChapter kQuizChapter14 = {{"报表设计", ""}, kReports};
constinit const content::QuizChapter kQuizChapter15 = {{"开发应用程序", ""}, kApplications};

}  // namespace quiz
