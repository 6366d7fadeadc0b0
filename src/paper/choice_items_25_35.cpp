#include "paper/legacy_bank.h"
#include "paper/sample_tables.h"

namespace paper {

// Sample tables of sets 3 and 5, shared by items 31 to 35 of their set.

#define SET3_TABLES \
    "　　****样本数据库****\r\n" \
    "    假设有两个表：仓库表（仓库号、城市、面积）、职工表（仓库号、职工号、工资）\r\n" \
    "仓库表\r\n" \
    "      仓库号      城市      面积\r\n" \
    "      WH1      北京      370\r\n" \
    "      WH2      上海      500\r\n" \
    "      WH3      广州      200\r\n" \
    "      WH4      武汉      400\r\n" \
    "职工表\r\n" \
    "      仓库号      职工号    工资\r\n" \
    "      WH2      E1       1220\r\n" \
    "      WH1      E3       1210\r\n" \
    "      WH2      E4       1250\r\n" \
    "      WH3      E6       1230\r\n" \
    "      WH1      E7       1250"

#define SET5_TABLES \
    "　　第（31）－（35）题使用如下表的数据：\r\n" \
    "  部门表\r\n" \
    " 部门号     部门名称\r\n" \
    " 40         家用电器部　　\r\n" \
    " 10         电视录摄像机部 \r\n" \
    " 20         电话手机部 \r\n" \
    " 30         计算机部\r\n" \
    " 商品表  \r\n" \
    " 部门号  商品号  商品名称   单价     数量     产地 \r\n" \
    "   40     0101   A牌电风扇  200.00    10      广东 \r\n" \
    "  40     0104   A牌微波炉  350.00    10      广东 \r\n" \
    "  40     0105   B牌微波炉  600.00    10      广东\r\n" \
    "  20     1032   C牌传真机  1000.00   20      上海\r\n" \
    "  40     0107   D牌微波炉  420.00    10      北京\r\n" \
    "  20     0110   A牌电话机  200.00    50      广东\r\n" \
    "  20     0112   B牌手机    2000.00   10      广东\r\n" \
    "  40     0202   A牌电冰箱  3000.00   2       广东\r\n" \
    "  30     1041   B牌计算机  6000.00   10      广东\r\n" \
    "  30     0204   C牌计算机  10000.00  10      上海"

// Question lines shared by two items of set 5.
#define SET5_RESULT_QUESTION "查询结果是（）。"

constinit const LegacyItem kPaperChoice2 = {{
    // 第1套
    "2.下列关于栈的叙述中，正确的是（）。\r\n"
    "(A) 栈是非线性结构          (B) 栈是一种树状结构\r\n"
    "(C) 栈具有先进先出的特征    (D) 栈具有后进先出的特征\r\n"
    "正确答案：D",
    // 第2套
    "2.设一棵树的度为4，其中度为4、3、2、1的结点个数分别为1、2、3、4，则该树中叶子结点的个数为（）。\r\n"
    "(A) 11\r\n"
    "(B) 10\r\n"
    "(C) 12\r\n"
    "(D) 9\r\n"
    "正确答案：A\r\n"
    "在树中，除根结点外每个结点都恰好是一个结点的孩子，所以结点总数等于所有结点的度数之和加1，即4×1+3×2+2×3+1×4+1=21；其中度不为0的结点共1+2+3+4=10个，其余都是叶子结点，故叶子结点数为21-10=11。",
    // 第3套
    "2.数据的存储结构是指（）。\r\n"
    "(A) 数据所占的存储空间量      (B) 数据的逻辑结构在计算机中的表示\r\n"
    "(C) 数据在计算机中的顺序存储方式    (D) 存储在外存中的数据\r\n"
    "正确答案：B",
    // 第4套
    "2.一个班级只有一个班长，一个班长只在一个班级任职，则实体“班级”与实体“班长”之间的联系是（）。\r\n"
    "(A) 一对一      (B) 一对二\r\n"
    "(C) 多对多      (D) 一对多\r\n"
    "正确答案：A",
    // 第5套
    "2.设元素a、b、c、d、e依次进栈，进栈过程中允许出栈，则下列序列中不可能得到的出栈序列是（）。\r\n"
    "(A) a、b、c、d、e        (B) e、d、c、b、a\r\n"
    "(C) d、e、c、a、b        (D) b、c、d、e、a\r\n"
    "正确答案：C",
    // 第6套
    "2.具有18个结点的二叉树，其深度（高度）至少为（）。\r\n"
    "(A) 3        (B) 4\r\n"
    "(C) 5        (D) 6\r\n"
    "正确答案：C",
    // 第7套
    "2.在长度为100的有序线性表中进行二分法查找，最坏情况下需要比较的次数是（）。\r\n"
    "(A) 25       (B) 50\r\n"
    "(C) 10       (D) 7\r\n"
    "正确答案：D",
    // 第8套
    "2.一个部门只有一名经理，而一名经理可以同时兼管多个部门，则实体“经理”与实体“部门”之间的联系是（）。\r\n"
    "(A) 一对一         (B) 一对二\r\n"
    "(C) 多对多         (D) 一对多\r\n"
    "正确答案：D",
    // 第9套
    "2.已知一棵有7个结点的二叉树，其遍历序列如下：\r\n"
    "前序遍历序列：ABDECFG\r\n"
    "中序遍历序列：DBEAFCG\r\n"
    "则该二叉树根结点的右子树由（）组成。\r\n"
    "(A) B、D、E       (B) A、C、F、G\r\n"
    "(C) C、F、G       (D) F、G\r\n"
    "正确答案：C",
    // 第10套
    "2.一个班级由多名教师任课，一名教师也可以给多个班级上课，则实体“班级”与实体“教师”之间的联系是（）。\r\n"
    "(A) 一对一            (B) 一对二\r\n"
    "(C) 多对多            (D) 一对多\r\n"
    "正确答案：C",
}};

constinit const LegacyItem kPaperChoice25 = {{
    // 第1套
    "25.在查询设计器中，若要将查询结果显示在Visual FoxPro主窗口或当前活动输出窗口中，应选择的查询去向是（）。\r\n"
    "(A) 浏览      (B) 临时表\r\n"
    "(C) 报表      (D) 屏幕\r\n"
    "正确答案：D",
    // 第2套
    "25.在关系运算中，从一个关系中找出满足给定条件的元组的操作称为（）。\r\n"
    "(A) 选择      (B) 投影\r\n"
    "(C) 连接      (D) 自然连接\r\n"
    "正确答案：A",
    // 第3套
    "25.SQL语句中的条件“工资 BETWEEN 1500 AND 2000”表示（）。\r\n"
    "(A) 工资大于1500并且小于2000    (B) 工资大于等于1500并且小于2000\r\n"
    "(C) 工资大于等于1500并且小于等于2000    (D) 工资小于1500或者大于2000\r\n"
    "正确答案：C",
    // 第4套
    SET4_TABLE "\r\n"
    "25.下列关于视图的叙述中，正确的是（）。\r\n"
    "(A) 视图与数据库表相同，用来存储数据    (B) 视图不能与数据库表进行连接操作\r\n"
    "(C) 在视图上不能进行更新操作    (D) 视图是从一个或多个表（或视图）导出的虚拟表\r\n"
    "正确答案：D",
    // 第5套
    "25.在DO WHILE…ENDDO循环结构中，LOOP命令的作用是（）。\r\n"
    "(A) 退出循环，转去执行ENDDO后面的语句    (B) 转回DO WHILE处重新判断循环条件\r\n"
    "(C) 终止整个程序的运行    (D) 返回到调用它的上一级程序\r\n"
    "正确答案：B",
    // 第6套
    SET6_TABLE "\r\n"
    "25.在SQL的连接查询中，结果除包括满足连接条件的记录外，还包括第一个表（左表）中不满足连接条件的记录，这种连接是（）。\r\n"
    "(A) 左联接      (B) 右联接\r\n"
    "(C) 完全联接    (D) 内部联接\r\n"
    "正确答案：A",
    // 第7套
    SET7_TABLE "\r\n"
    "25.在SQL的连接查询中，两个表中的记录无论是否满足连接条件都出现在查询结果中，这种连接是（）。\r\n"
    "(A) 左外部联接    (B) 右外部联接\r\n"
    "(C) 完全联接    (D) 内部联接\r\n"
    "正确答案：C",
    // 第8套
    SET8_TABLE "\r\n"
    "25.设置参照完整性时，若要求修改父表中连接字段的值时自动修改子表中所有相关记录，应设置（）。\r\n"
    "(A) 删除规则为“级联”    (B) 插入规则为“限制”\r\n"
    "(C) 更新规则为“限制”    (D) 更新规则为“级联”\r\n"
    "正确答案：D",
    // 第9套
    SET9_TABLE "\r\n"
    "25.在SQL的连接查询中，只有满足连接条件的记录才出现在查询结果中，这种连接是（）。\r\n"
    "(A) 左联接        (B) 右联接\r\n"
    "(C) 内部联接      (D) 完全联接\r\n"
    "正确答案：C",
    // 第10套
    SET10_TABLE "\r\n"
    "25.在“作用范围”对话框中，若只对当前记录进行操作，应选择的范围是（）。\r\n"
    "(A) ALL         (B) REST\r\n"
    "(C) NEXT 1      (D) RECORD 1\r\n"
    "正确答案：C",
}};

constinit const LegacyItem kPaperChoice26 = {{
    // 第1套
    "26.从“文件”菜单中选择“打开”命令，打开一个已有的查询文件进行修改，与此操作等价的命令是（）。\r\n"
    "(A) OPEN QUERY <查询文件名>      (B) DO QUERY <查询文件名>\r\n"
    "(C) MODIFY QUERY <查询文件名>    (D) CREATE QUERY <查询文件名>\r\n"
    "正确答案：C",
    // 第2套
    "26.Visual FoxPro中的数据完整性包括（）。\r\n"
    "(A) 实体完整性和域完整性      (B) 域完整性和参照完整性\r\n"
    "(C) 实体完整性、域完整性和参照完整性    (D) 实体完整性和参照完整性\r\n"
    "正确答案：C",
    // 第3套
    "26.修改表结构的SQL命令是（）。\r\n"
    "(A) ALTER TABLE      (B) CREATE TABLE\r\n"
    "(C) UPDATE           (D) DROP TABLE\r\n"
    "正确答案：A",
    // 第4套
    SET4_TABLE "\r\n"
    "26.有如下SQL语句：\r\n"
    "SELECT DISTINCT 单价,交易所 FROM stock WHERE 单价=(SELECT MIN(单价) FROM stock) INTO DBF stock_x\r\n"
    "执行该语句后，表stock_x中的记录个数是（）。\r\n"
    "(A) 1      (B) 2\r\n"
    "(C) 3      (D) 4\r\n"
    "正确答案：B",
    // 第5套
    "26.下列关于视图的叙述中，正确的是（）。\r\n"
    "(A) 视图只能从一个表派生出来      (B) 视图中的数据保存在视图文件中\r\n"
    "(C) 视图一旦建立，就不能修改      (D) 视图是一个虚拟表，它的定义保存在数据库中\r\n"
    "正确答案：D",
    // 第6套
    SET6_TABLE "\r\n"
    "26.下列命令中，不属于SQL数据操作命令的是（）。\r\n"
    "(A) INSERT      (B) UPDATE\r\n"
    "(C) DELETE      (D) CHANGE\r\n"
    "正确答案：D",
    // 第7套
    SET7_TABLE "\r\n"
    "26.有如下SQL语句：\r\n"
    "SELECT DISTINCT 单价 FROM shop；\r\n"
    "WHERE 单价=(SELECT MIN(单价) FROM shop) INTO DBF shop_x\r\n"
    "执行该语句后，表shop_x中的记录个数是（）。\r\n"
    "(A) 1       (B) 2\r\n"
    "(C) 3       (D) 4\r\n"
    "正确答案：A",
    // 第8套
    SET8_TABLE "\r\n"
    "26.有如下SQL语句：\r\n"
    "SELECT DISTINCT 剂量 FROM medicine；\r\n"
    "WHERE 剂量=(SELECT MIN(剂量) FROM medicine) INTO DBF medicine_x\r\n"
    "执行该语句后，表medicine_x中的记录个数是（）。\r\n"
    "(A) 1       (B) 2\r\n"
    "(C) 3       (D) 4\r\n"
    "正确答案：A",
    // 第9套
    SET9_TABLE "\r\n"
    "26.有如下SQL语句：\r\n"
    "SELECT DISTINCT 单价 FROM goods WHERE 单价=(SELECT MIN(单价) FROM goods) INTO DBF goods_x\r\n"
    "执行该语句后，表goods_x中的记录个数是（）。\r\n"
    "(A) 1    (B) 2\r\n"
    "(C) 3    (D) 4\r\n"
    "正确答案：A",
    // 第10套
    SET10_TABLE "\r\n"
    "26.下列命令中，不属于SQL数据操作命令的是（）。\r\n"
    "(A) UPDATE      (B) DELETE\r\n"
    "(C) INSERT      (D) CHANGE\r\n"
    "正确答案：D",
}};

constinit const LegacyItem kPaperChoice27 = {{
    // 第1套
    "27.报表文件（.frx）中保存的是（）。\r\n"
    "(A) 打印出来的报表本身    (B) 报表的格式和数据源等设计定义\r\n"
    "(C) 报表中的全部数据      (D) 报表的打印预览画面\r\n"
    "正确答案：B",
    // 第2套
    "27.在查询设计器中，若要把查询结果输出到一个报表文件中，应选择的查询去向是（）。\r\n"
    "(A) 浏览      (B) 表\r\n"
    "(C) 报表      (D) 标签\r\n"
    "正确答案：C",
    // 第3套
    "27.表单的Caption属性用于指定（）。\r\n"
    "(A) 表单的对象名    (B) 表单标题栏中显示的文本\r\n"
    "(C) 表单是否可见    (D) 表单的背景颜色\r\n"
    "正确答案：B",
    // 第4套
    SET4_TABLE "\r\n"
    "27.求每个交易所的平均单价，正确的SQL语句是（）。\r\n"
    "(A) SELECT 交易所,AVG(单价) FROM stock GROUP BY 单价\r\n"
    "(B) SELECT 交易所,AVG(单价) FROM stock ORDER BY 单价\r\n"
    "(C) SELECT 交易所,AVG(单价) FROM stock ORDER BY 交易所\r\n"
    "(D) SELECT 交易所,AVG(单价) FROM stock GROUP BY 交易所\r\n"
    "正确答案：D",
    // 第5套
    "27.SQL是下列哪几个英文单词的缩写（）。\r\n"
    "(A) Structured Query Language\r\n"
    "(B) Standard Query Language\r\n"
    "(C) Select Query Language\r\n"
    "(D) System Query Language\r\n"
    "正确答案：A",
    // 第6套
    SET6_TABLE "\r\n"
    "27.要按工资从高到低列出所有女职工的姓名和工资，正确的SQL语句是（）。\r\n"
    "(A) SELECT 姓名,工资 FROM employee WHERE 性别=\"女\" ORDER BY 工资\r\n"
    "(B) SELECT 姓名,工资 FROM employee WHERE 性别=\"女\" GROUP BY 工资 DESC\r\n"
    "(C) SELECT 姓名,工资 FROM employee WHERE 性别=\"女\" ORDER BY 工资 DESC\r\n"
    "(D) SELECT 姓名,工资 FROM employee ORDER BY 工资 DESC\r\n"
    "正确答案：C",
    // 第7套
    SET7_TABLE "\r\n"
    "27.求每种商品的平均单价，正确的SQL语句是（）。\r\n"
    "(A) SELECT 商品名称,AVG(单价) FROM shop GROUP BY 单价\r\n"
    "(B) SELECT 商品名称,AVG(单价) FROM shop ORDER BY 单价\r\n"
    "(C) SELECT 商品名称,AVG(单价) FROM shop ORDER BY 商品名称\r\n"
    "(D) SELECT 商品名称,AVG(单价) FROM shop GROUP BY 商品名称\r\n"
    "正确答案：D",
    // 第8套
    SET8_TABLE "\r\n"
    "27.求每种药品的平均剂量（克数），正确的SQL语句是（）。\r\n"
    "(A) SELECT 药品名称,AVG(VAL(剂量)) FROM medicine GROUP BY 剂量\r\n"
    "(B) SELECT 药品名称,AVG(VAL(剂量)) FROM medicine ORDER BY 剂量\r\n"
    "(C) SELECT 药品名称,AVG(VAL(剂量)) FROM medicine ORDER BY 药品名称\r\n"
    "(D) SELECT 药品名称,AVG(VAL(剂量)) FROM medicine GROUP BY 药品名称\r\n"
    "正确答案：D",
    // 第9套
    SET9_TABLE "\r\n"
    "27.求每个出产地产品的平均单价，正确的SQL语句是（）。\r\n"
    "(A) SELECT 出产地,AVG(单价) FROM goods GROUP BY 单价\r\n"
    "(B) SELECT 出产地,AVG(单价) FROM goods ORDER BY 单价\r\n"
    "(C) SELECT 出产地,AVG(单价) FROM goods ORDER BY 出产地\r\n"
    "(D) SELECT 出产地,AVG(单价) FROM goods GROUP BY 出产地\r\n"
    "正确答案：D",
    // 第10套
    SET10_TABLE "\r\n"
    "27.下列关于过程调用时实参与形参的叙述中，正确的是（）。\r\n"
    "(A) 实参的个数必须与形参的个数相等\r\n"
    "(B) 实参的个数可以多于形参的个数，多余的实参被忽略\r\n"
    "(C) 形参只能是内存变量，实参只能是常量\r\n"
    "(D) 实参的个数可以少于形参的个数，多余的形参取逻辑假值.F.\r\n"
    "正确答案：D",
}};

constinit const LegacyItem kPaperChoice28 = {{
    // 第1套
    "28.下列关于Visual FoxPro数组的叙述中，错误的是（）。\r\n"
    "(A) 用DIMENSION命令定义数组后，各数组元素的初值都是0\r\n"
    "(B) 用DIMENSION和DECLARE命令都可以定义数组\r\n"
    "(C) Visual FoxPro只支持一维数组和二维数组\r\n"
    "(D) 同一数组中各元素的数据类型可以不同\r\n"
    "正确答案：A\r\n"
    "Visual FoxPro中可以用DIMENSION或DECLARE命令定义数组，两条命令的功能完全相同，可以定义一维数组或二维数组；数组定义以后，系统自动给每个数组元素赋以逻辑假值.F.，而不是0，所以A的叙述是错误的。数组中的每个元素相当于一个简单内存变量，可以分别赋予不同类型的数据，因此同一数组中各元素的数据类型可以不同；用STORE命令或赋值语句也可以一次给全部数组元素赋同一个值。",
    // 第2套
    "28.关于Visual FoxPro的数组，下列说法中不正确的是（）。\r\n"
    "(A) 数组定义后各元素的初值为0       (B) 同一数组中各元素的类型可以不同\r\n"
    "(C) 数组可以是一维的，也可以是二维的       (D) DECLARE命令也能用来定义数组\r\n"
    "正确答案：A",
    // 第3套
    "28.运行表单文件myform.scx的命令是（）。\r\n"
    "(A) RUN FORM myform       (B) OPEN FORM myform\r\n"
    "(C) DO FORM myform        (D) MODIFY FORM myform\r\n"
    "正确答案：C",
    // 第4套
    "28.视图设计器中有而查询设计器中没有的选项卡是（）。\r\n"
    "(A) 排序依据    　　　　(B) 分组依据\r\n"
    "(C) 杂项    　　　　(D) 更新条件\r\n"
    "正确答案：D",
    // 第5套
    "28.在打开的数据库中用如下SQL语句建立了表student：\r\n"
    "CREATE TABLE student (学号 C(8) PRIMARY KEY, 姓名 C(8) NOT NULL, 年龄 N(2) CHECK 年龄>15 AND 年龄<30)\r\n"
    "下列SQL语句中，能够正确执行的是（）。\r\n"
    "(A) INSERT INTO student (学号,姓名,年龄) VALUES (\"20230101\",\"方岚\",18)\r\n"
    "(B) INSERT INTO student (学号,姓名,年龄) VALUES (\"20230102\",NULL,18)\r\n"
    "(C) INSERT INTO student (学号,姓名,年龄) VALUES (\"20230103\",\"程远\",15)\r\n"
    "(D) INSERT INTO student (学号,姓名,年龄) VALUES (\"20230104\",\"沈一鸣\",30)\r\n"
    "正确答案：A",
    // 第6套
    "28.复选框的Value属性值为（）时，表示复选框处于不确定状态（灰色显示）。\r\n"
    "(A) 2       (B) 0\r\n"
    "(C) 1       (D) 3 \r\n"
    "正确答案：A",
    // 第7套
    "28.执行命令X=\"3*4\"、Y=3*4和Z=[3*4]后，下列表达式中合法的是（）。\r\n"
    "(A) X+Y         (B) X+Z\r\n"
    "(C) Y+Z         (D) Y*Z\r\n"
    "正确答案：B",
    // 第8套
    "28.执行命令SET DELETED OFF后，（）。\r\n"
    "(A) 带删除标记的记录被物理删除      (B) 带删除标记的记录被隐藏起来\r\n"
    "(C) 所有删除标记都被取消      (D) 带删除标记的记录也参与各种命令的操作\r\n"
    "正确答案：D",
    // 第9套
    "28.下列以100为参数的函数调用中，正确的是（）。\r\n"
    "(A) LEN(100)          (B) STR(100)\r\n"
    "(C) UPPER(100)        (D) SUBSTR(100,1,2)\r\n"
    "正确答案：B",
    // 第10套
    "28.某表已按日期型字段“出生日期”建立索引并设为主控索引，要查找出生日期为2002年3月15日的记录，应使用的命令是（）。\r\n"
    "(A) FIND {^2002-03-15}      (B) LOCATE {^2002-03-15}\r\n"
    "(C) SEEK {^2002-03-15}      (D) SEEK \"2002-03-15\"\r\n"
    "正确答案：C",
}};

constinit const LegacyItem kPaperChoice29 = {{
    // 第1套
    "29.在Visual FoxPro的表结构中，备注型字段和通用型字段的宽度都是（）。\r\n"
    "(A) 1个字节\r\n"
    "(B) 2个字节\r\n"
    "(C) 4个字节\r\n"
    "(D) 10个字节\r\n"
    "正确答案：C\r\n"
    "备注型和通用型字段在表中的宽度都固定为4个字节，存放的是指向备注文件中实际内容的指针。",
    // 第2套
    "29.下列函数中，函数值为逻辑型的是（）。\r\n"
    "(A) DATE()         (B) LEN(\"ABC\")\r\n"
    "(C) SUBSTR(\"ABC\",2)         (D) EOF()\r\n"
    "正确答案：D",
    // 第3套
    "29.运行表单时，用鼠标单击表单上的命令按钮，引发的是该命令按钮的（）事件。\r\n"
    "(A) Click      (B) Load\r\n"
    "(C) Init       (D) Destroy\r\n"
    "正确答案：A",
    // 第4套
    "29.下列关于查询的叙述中，正确的是（）。\r\n"
    "(A) 不能根据自由表建立查询\r\n"
    "(B) 只能根据自由表建立查询\r\n"
    "(C) 可以根据数据库表和自由表建立查询\r\n"
    "(D) 只能根据数据库表建立查询\r\n"
    "正确答案：C",
    // 第5套
    "29.要从学生表中查询所有姓“王”的学生，正确的SQL语句是（）。\r\n"
    "(A) SELECT * FROM 学生 WHERE 姓名 LIKE \"王%\"\r\n"
    "(B) SELECT * FROM 学生 WHERE 姓名 LIKE \"王*\"\r\n"
    "(C) SELECT * FROM 学生 WHERE 姓名 LIKE \"%王\"\r\n"
    "(D) SELECT * FROM 学生 FOR 姓名=\"王\"\r\n"
    "正确答案：A",
    // 第6套
    "29.若函数DELETED()的值为.T.，则表示（）。\r\n"
    "(A) 当前记录已被物理删除    (B) 表中所有记录都带有删除标记\r\n"
    "(C) 当前记录带有删除标记    (D) 当前表文件已被删除 \r\n"
    "正确答案：C",
    // 第7套
    "29.下列关于SORT命令和INDEX命令的叙述中，正确的是（）。\r\n"
    "(A) SORT命令生成一个新的表文件，INDEX命令只生成索引文件，不改变原表记录的物理顺序\r\n"
    "(B) SORT命令和INDEX命令都改变原表中记录的物理顺序\r\n"
    "(C) INDEX命令生成一个新的表文件，SORT命令只改变记录的逻辑顺序\r\n"
    "(D) SORT命令和INDEX命令的作用完全相同\r\n"
    "正确答案：A",
    // 第8套
    "29.执行下列命令后，屏幕上显示的结果是（）。\r\n"
    "? AT(\"程序\",\"Visual FoxPro程序设计\")\r\n"
    "(A) 0        (B) 7\r\n"
    "(C) 13       (D) 14\r\n"
    "正确答案：D",
    // 第9套
    "29.执行ACCEPT \"请输入：\" TO XM命令并从键盘输入123后，变量XM的数据类型是（）。\r\n"
    "(A) 数值型      (B) 逻辑型\r\n"
    "(C) 字符型      (D) 日期型\r\n"
    "正确答案：C",
    // 第10套
    "29.在Visual FoxPro中，复合索引文件的扩展名是（）。\r\n"
    "(A) .IDX       (B) .CDX\r\n"
    "(C) .DBC       (D) .FPT\r\n"
    "正确答案：B",
}};

constinit const LegacyItem kPaperChoice30 = {{
    // 第1套
    "30.在Visual FoxPro中，调用过程时若实参的个数少于形参的个数，则（）。\r\n"
    "(A) 多余的形参取逻辑假值.F.\r\n"
    "(B) 多余的形参取空值NULL\r\n"
    "(C) 系统产生错误信息\r\n"
    "(D) 多余的形参保留上一次调用时的值\r\n"
    "正确答案：A\r\n"
    "调用过程时，实参的个数可以少于形参的个数，多余的形参自动取逻辑假值.F.；但实参的个数不能多于形参的个数，否则会产生运行错误。",
    // 第2套
    "30.在Visual FoxPro的表中，备注型字段的默认宽度是（）。\r\n"
    "(A) 4       (B) 8\r\n"
    "(C) 10      (D) 254\r\n"
    "正确答案：A",
    // 第3套
    "30.由项目连编得到的应用程序文件（.app）可以在（）中运行。\r\n"
    "(A) Windows环境下直接     (B) Visual FoxPro环境\r\n"
    "(C) DOS环境     (D) 任何环境\r\n"
    "正确答案：B",
    // 第4套
    "30.使用报表向导定义报表时，在“定义报表布局”这一步中可以设置的是（）。\r\n"
    "(A) 列数、方向、字段布局      (B) 列数、行数、字段布局\r\n"
    "(C) 行数、方向、字段布局      (D) 列数、行数、方向\r\n"
    "正确答案：A",
    // 第5套
    "30.项目连编后，能够脱离Visual FoxPro环境、在Windows中直接运行的是（）。\r\n"
    "(A) 应用程序文件（.app）    (B) 可执行文件（.exe）\r\n"
    "(C) 程序文件（.prg）    (D) 编译后的程序文件（.fxp）\r\n"
    "正确答案：B",
    // 第6套
    "30.项目管理器的“文档”选项卡中管理的是（）。\r\n"
    "(A) 数据库、自由表和查询      (B) 程序、API库和应用程序\r\n"
    "(C) 菜单、文本文件和其他文件      (D) 表单、报表和标签\r\n"
    "正确答案：D",
    // 第7套
    "30.当内存变量与当前表中的字段同名时，在命令中直接使用该名称，访问的是（）。\r\n"
    "(A) 字段变量      (B) 内存变量\r\n"
    "(C) 两者中任意一个      (D) 两者都不是，系统报错\r\n"
    "正确答案：A",
    // 第8套
    "30.下列关于属性、方法和事件的叙述中，错误的是（）。\r\n"
    "(A) 属性用于描述对象的状态，方法用于表示对象的行为\r\n"
    "(B) 基于同一个类产生的两个对象可以分别设置自己的属性值\r\n"
    "(C) 事件代码也可以像方法一样被显式调用\r\n"
    "(D) 在新建一个表单时，可以添加新的属性、方法和事件\r\n"
    "正确答案：D",
    // 第9套
    "30.下列关于各种类型字段所能存放的数据的叙述中，不正确的是（）。\r\n"
    "(A) 字符型字段可以存放汉字\r\n"
    "(B) 日期型字段的宽度固定为8个字节\r\n"
    "(C) 通用型字段可以存放图片、声音等OLE对象\r\n"
    "(D) 备注型字段的内容与表中其他字段一起存放在表文件中\r\n"
    "正确答案：D",
    // 第10套
    "30.索引能够按关键字值的大小对记录排序，下列各组数据类型中，都可以直接作为索引关键字类型的是（）。\r\n"
    "(A) 字符型、数值型、备注型    (B) 字符型、日期型、通用型  \r\n"
    "(C) 字符型、数值型、日期型    (D) 数值型、备注型、通用型\r\n"
    "正确答案：C",
}};

constinit const LegacyItem kPaperChoice31 = {{
    // 第1套
    "31.“学生”表已在当前工作区中打开，要将所有学生的“学分”字段值都增加5，正确的命令是（）。\r\n"
    "(A) REPLACE 学分 WITH 学分+5      (B) CHANGE ALL 学分 WITH 学分+5\r\n"
    "(C) REPLACE ALL 学分 WITH 学分+5  (D) CHANGE 学分 WITH 学分+5\r\n"
    "正确答案：C",
    // 第2套
    "31.要在当前表中找到性别为“女”的第6条记录，正确的操作是（）。\r\n"
    "(A) 执行LOCATE FOR 性别=\"女\" NEXT 6    (B) 执行LOCATE FOR 性别=\"女\"后再执行5次CONTINUE\r\n"
    "(C) 执行LIST FOR 性别=\"女\" NEXT 6    (D) 执行LOCATE FOR 性别=\"女\"后再执行6次CONTINUE\r\n"
    "正确答案：B",
    // 第3套
    SET3_TABLES "\r\n"
    "31.执行SQL语句SELECT * FROM 职工 ORDER BY 工资 DESC后，查询结果中第一条记录的工资是（）。\r\n"
    "(A) 1210      (B) 1220\r\n"
    "(C) 1230      (D) 1250\r\n"
    "正确答案：D",
    // 第4套
    "31.在Visual FoxPro中，能够显示表单并使之成为活动表单的方法是（）。\r\n"
    "(A) Hide　　　(B) Show\r\n"
    "(C) Release　　　(D) SetFocus\r\n"
    "正确答案：B",
    // 第5套
    SET5_TABLES "\r\n"
    "31.SELECT 部门号,MAX(单价*数量) FROM 商品表 GROUP BY 部门号\r\n"
    "查询结果有（）条记录。\r\n"
    "(A) 1       (B) 4\r\n"
    "(C) 3       (D) 10\r\n"
    "正确答案：C",
    // 第6套
    "31.某表共有10条记录，且没有打开索引，执行命令GO 4和INSERT BEFORE BLANK后，新插入的空记录的记录号是（）。\r\n"
    "(A) 4      (B) 3\r\n"
    "(C) 5      (D) 11\r\n"
    "正确答案：A",
    // 第7套
    "31.恢复当前表中带有删除标记的记录，应使用的命令是（）。\r\n"
    "(A) RECALL      (B) PACK\r\n"
    "(C) ZAP         (D) DELETE\r\n"
    "正确答案：A",
    // 第8套
    "31.下列循环语句中，能保证循环体至少执行一次的是（）。\r\n"
    "(A) DO WHILE .F.      (B) DO WHILE EOF()\r\n"
    "(C) DO WHILE .T.      (D) DO WHILE BOF()\r\n"
    "正确答案：C",
    // 第9套
    "31.能够对数据库中的数据进行录入、修改、索引和计算等操作的系统软件是（）。\r\n"
    "(A) 数据库      (B) 数据库管理系统\r\n"
    "(C) 数据库系统      (D) 操作系统\r\n"
    "正确答案：B",
    // 第10套
    "31.执行ZAP命令的结果是（）。\r\n"
    "(A) 给表中所有记录加上删除标记    (B) 只删除当前记录\r\n"
    "(C) 删除整个表文件    (D) 物理删除表中的全部记录，只保留表结构\r\n"
    "正确答案：D",
}};

constinit const LegacyItem kPaperChoice32 = {{
    // 第1套
    "32.下列函数中，函数值为数值型的是（）。\r\n"
    "(A) EOF()\r\n"
    "(B) AT(\"人民\",\"中华人民共和国\")\r\n"
    "(C) SUBSTR(\"计算机等级考试\",7,4)\r\n"
    "(D) CTOD(\"01/01/2008\")\r\n"
    "正确答案：B\r\n"
    "EOF()测试记录指针是否指向表尾，返回逻辑型值；AT()返回一个字符串在另一个字符串中首次出现的位置，返回数值型值，本题中AT(\"人民\",\"中华人民共和国\")的值为5；SUBSTR()从字符串中截取子串，返回字符型值；CTOD()把日期格式的字符串转换成日期，返回日期型值。所以只有AT()的函数值是数值型。",
    // 第2套
    "32.在Visual FoxPro中，随表的打开而自动打开的索引是（）。\r\n"
    "(A) 单索引文件（.idx）    (B) 非结构复合索引文件\r\n"
    "(C) 所有类型的索引文件    (D) 结构复合索引文件\r\n"
    "正确答案：D",
    // 第3套
    SET3_TABLES "\r\n"
    "32.执行SQL语句SELECT 仓库号,MAX(工资) FROM 职工 GROUP BY 仓库号后，查询结果中的记录个数是（）。\r\n"
    "(A) 1       (B) 2\r\n"
    "(C) 3       (D) 4\r\n"
    "正确答案：C",
    // 第4套
    "32.下列关于编辑框的叙述中，正确的是（）。\r\n"
    "(A) 编辑框的SelLength属性返回编辑框中全部文本的长度　　(B) 编辑框的ScrollBars属性默认值为0，即没有滚动条\r\n"
    "(C) 编辑框的SelText属性返回用户在编辑区内选定的文本　　(D) 编辑框的ReadOnly属性为.T.时，用户仍可以修改其中的文本\r\n"
    "正确答案：C",
    // 第5套
    SET5_TABLES "\r\n"
    "32.SELECT 产地,COUNT(*) AS 商品种类数 FROM 商品表 WHERE 单价>200 GROUP BY 产地 HAVING COUNT(*)>=2 ORDER BY 2 DESC\r\n"
    "查询结果的第一条记录的产地和商品种类数是（）。\r\n"
    "(A) 北京，1      (B) 广东，5\r\n"
    "(C) 上海，2      (D) 广东，7\r\n"
    "正确答案：B",
    // 第6套
    "32.下列关于列表框和组合框的叙述中，正确的是（）。\r\n"
    "(A) 列表框和组合框都可以设置成多重选择\r\n"
    "(B) 列表框可以设置成多重选择，而组合框不可以\r\n"
    "(C) 组合框可以设置成多重选择，而列表框不可以\r\n"
    "(D) 列表框和组合框都不可以设置成多重选择\r\n"
    "正确答案：B",
    // 第7套
    "32.关于编辑框，下列说法中正确的是（）。\r\n"
    "(A) 编辑框只能用来编辑字符型字段，不能编辑备注型字段\r\n"
    "(B) 编辑框中只能输入和编辑一行文本\r\n"
    "(C) 编辑框的SelText属性存放编辑区中当前选定的文本\r\n"
    "(D) 编辑框的SelLength属性返回编辑框中全部文本的字符数\r\n"
    "正确答案：C",
    // 第8套
    "32.设X=2，Y=3，Z=\"X+Y\"，则表达式1+&Z的值是（）。\r\n"
    "(A) 6      (B) 1+X+Y\r\n"
    "(C) \"1X+Y\"      (D) 出错信息\r\n"
    "正确答案：A",
    // 第9套
    "32.按照一定的数据模型组织的、长期存储在计算机内、可为多个用户共享的数据集合称为（）。\r\n"
    "(A) 数据库系统      (B) 数据库管理系统\r\n"
    "(C) 数据库      (D) 数据结构\r\n"
    "正确答案：C",
    // 第10套
    "32.在数据库中，描述数据库整体框架的是数据库的（）。\r\n"
    "(A) 数据　　　　(B) 结构\r\n"
    "(C) 记录　　　　(D) 索引\r\n"
    "正确答案：B",
}};

constinit const LegacyItem kPaperChoice33 = {{
    // 第1套
    "33.Visual FoxPro的参照完整性规则包括（）。\r\n"
    "(A) 更新规则和删除规则    (B) 更新规则、删除规则和插入规则\r\n"
    "(C) 更新规则和插入规则    (D) 删除规则和插入规则\r\n"
    "正确答案：B",
    // 第2套
    "33.要将图书表中所有图书的价格都增加10元，正确的命令是（）。\r\n"
    "(A) REPLACE ALL 价格 WITH 价格+10    (B) REPLACE 价格 WITH 价格+10\r\n"
    "(C) REPLACE ALL 价格=价格+10    (D) CHANGE ALL 价格 WITH 价格+10\r\n"
    "正确答案：A",
    // 第3套
    SET3_TABLES "\r\n"
    "33.执行SQL语句SELECT TOP 1 * FROM 职工 ORDER BY 工资 DESC后，查询结果中的记录个数是（）。\r\n"
    "(A) 1       (B) 2\r\n"
    "(C) 3       (D) 4\r\n"
    "正确答案：B",
    // 第4套
    "33.下列关于列表框、组合框和选项按钮组的叙述中，正确的是（）。\r\n"
    "(A) 用户可以在组合框中同时选中多个条目　　(B) 将列表框的MultiSelect属性设为.T.后，用户可以在列表框中同时选中多个条目\r\n"
    "(C) 用户可以在一个选项按钮组中同时选中多个选项按钮　　(D) 组合框的Style属性只能设置为下拉列表框\r\n"
    "正确答案：B",
    // 第5套
    SET5_TABLES "\r\n"
    "33.SELECT 部门表.部门号,部门名称,SUM(单价*数量) FROM 部门表,商品表 WHERE 部门表.部门号=商品表.部门号 GROUP BY 部门表.部门号\r\n"
    SET5_RESULT_QUESTION "\r\n"
    "(A) 各部门商品数量合计      (B) 各部门商品金额合计\r\n"
    "(C) 所有商品金额合计      (D) 各部门商品单价合计\r\n"
    "正确答案：B",
    // 第6套
    "33.在Visual FoxPro中，代码片段是指（）。\r\n"
    "(A) 一个完整的程序文件      (B) 一个表单文件\r\n"
    "(C) 为完成某一操作而编写的一组命令      (D) 一个过程文件\r\n"
    "正确答案：C",
    // 第7套
    "33.一个表中有多个备注型字段，这些备注型字段的内容存放在（）。\r\n"
    "(A) 表文件中      (B) 同一个备注文件中\r\n"
    "(C) 各自不同的备注文件中      (D) 索引文件中\r\n"
    "正确答案：B",
    // 第8套
    "33.建立程序文件PROG1.PRG的命令是（）。\r\n"
    "(A) CREATE PROG1      (B) MODIFY COMMAND PROG1\r\n"
    "(C) MODIFY PROG1      (D) EDIT PROG1\r\n"
    "正确答案：B",
    // 第9套
    "33.执行命令SELECT 0的作用是（）。\r\n"
    "(A) 选择0号工作区      (B) 选择当前工作区\r\n"
    "(C) 选择1号工作区      (D) 选择当前未被使用的编号最小的工作区\r\n"
    "正确答案：D",
    // 第10套
    "33.用BROWSE FIELDS命令浏览学生表时，要求“姓名”字段中输入的内容不能为空，应在该字段名后使用的选项是（）。\r\n"
    "(A) :R      (B) :V=!EMPTY(姓名)\r\n"
    "(C) :H=\"姓名\"      (D) :W=EMPTY(姓名)\r\n"
    "正确答案：B",
}};

constinit const LegacyItem kPaperChoice34 = {{
    // 第1套
    "34.在数据库设计器中为两个表建立一对多的永久关系，要求（）。\r\n"
    "(A) 父表建立普通索引，子表建立主索引    (B) 父表和子表都建立主索引\r\n"
    "(C) 父表和子表都建立普通索引    (D) 父表建立主索引或候选索引，子表建立普通索引\r\n"
    "正确答案：D",
    // 第2套
    "34.在Visual FoxPro中，参照完整性规则包括（）。\r\n"
    "(A) 更新规则、插入规则和删除规则    (B) 查询规则、更新规则和删除规则\r\n"
    "(C) 插入规则、删除规则和查询规则    (D) 更新规则、插入规则和查询规则\r\n"
    "正确答案：A",
    // 第3套
    SET3_TABLES "\r\n"
    "34.执行SQL语句SELECT SUM(工资) FROM 职工后，查询结果是（）。\r\n"
    "(A) 职工的最高工资1250      (B) 职工的平均工资1232\r\n"
    "(C) WH1仓库的工资合计2460      (D) 全部职工的工资总额6160\r\n"
    "正确答案：D",
    // 第4套
    "34.用于指明列表框中某一条目是否处于选定状态的属性是（）。\r\n"
    "(A) ListCount　　(B) ColumnCount\r\n"
    "(C) Value　　　　(D) Selected\r\n"
    "正确答案：D",
    // 第5套
    SET5_TABLES "\r\n"
    "34.SELECT 部门表.部门号,部门名称,商品号,商品名称,单价 FROM 部门表,商品表 WHERE 部门表.部门号=商品表.部门号 ORDER BY 部门表.部门号 DESC,单价\r\n"
    "查询结果的第一条记录的商品号是（）。\r\n"
    "(A) 0101      (B) 0202\r\n"
    "(C) 0110      (D) 0112\r\n"
    "正确答案：A",
    // 第6套
    "34.用BROWSE命令浏览表时，若只允许浏览而不允许修改记录中的数据，应使用的子句是（）。\r\n"
    "(A) NOMODIFY      (B) NOAPPEND\r\n"
    "(C) NODELETE      (D) NOMENU\r\n"
    "正确答案：A",
    // 第7套
    "34.不论当前是否有索引在起作用，下列命令中总能定位到同一条记录上的是（）。\r\n"
    "(A) GO 3         (B) GO TOP\r\n"
    "(C) GO BOTTOM    (D) SKIP 3\r\n"
    "正确答案：A",
    // 第8套
    "34.要把当前屏幕的画面保存到内存变量PM中，应使用的命令是（）。\r\n"
    "(A) SAVE TO PM        (B) SAVE SCREEN TO PM\r\n"
    "(C) STORE SCREEN TO PM        (D) RESTORE SCREEN FROM PM\r\n"
    "正确答案：B",
    // 第9套
    "34.在Visual FoxPro中，除了使用SELECT命令外，还可以在（）中选择工作区。\r\n"
    "(A) 数据工作期窗口      (B) 命令窗口\r\n"
    "(C) 属性窗口      (D) 调试窗口\r\n"
    "正确答案：A",
    // 第10套
    "34.下列命令中，能够在屏幕上画出一个方框的是（）。\r\n"
    "(A) @2,10 SAY REPLICATE(\"-\",40)     (B) @2,10 CLEAR TO 12,50\r\n"
    "(C) @2,10 FILL TO 12,50      (D) @2,10 TO 12,50\r\n"
    "正确答案：D",
}};

constinit const LegacyItem kPaperChoice35 = {{
    // 第1套
    "35.在Visual FoxPro中，打开表时能随表一起自动打开的索引文件是（）。\r\n"
    "(A) 单索引文件（.idx）    (B) 非结构复合索引文件\r\n"
    "(C) 结构复合索引文件      (D) 所有类型的索引文件\r\n"
    "正确答案：C",
    // 第2套
    "35.下列命令中，不能对记录进行编辑修改的是（）。\r\n"
    "(A) CHANGE      (B) LIST\r\n"
    "(C) EDIT        (D) BROWSE\r\n"
    "正确答案：B",
    // 第3套
    SET3_TABLES "\r\n"
    "35.执行SQL语句SELECT 城市 FROM 仓库 WHERE 仓库号 IN (SELECT 仓库号 FROM 职工 WHERE 工资=1250)后，查询结果是（）。\r\n"
    "(A) 北京和上海      (B) 上海和广州\r\n"
    "(C) 北京和广州      (D) 上海和武汉\r\n"
    "正确答案：A",
    // 第4套
    "35.对两个关系进行关系运算后，得到的结果是（）。\r\n"
    "(A) 一个关系　　　(B) 一个表单\r\n"
    "(C) 一个数据库　　(D) 一个数组\r\n"
    "正确答案：A",
    // 第5套
    SET5_TABLES "\r\n"
    "35.SELECT 部门名称 FROM 部门表 WHERE 部门号 IN (SELECT 部门号 FROM 商品表 WHERE 单价 BETWEEN 420 AND 1000)\r\n"
    SET5_RESULT_QUESTION "\r\n"
    "(A) 家用电器部、电话手机部      (B) 家用电器部、计算机部\r\n"
    "(C) 电话手机部、电视录摄像机部      (D) 家用电器部、电视录摄像机部\r\n"
    "正确答案：A",
    // 第6套
    "35.双击对象，或者在列表框、组合框中选定一个条目并按Enter键时，引发的事件是（）。\r\n"
    "(A) Click      (B) DblClick\r\n"
    "(C) RightClick      (D) LostFocus\r\n"
    "正确答案：B",
    // 第7套
    "35.在同一个表达式中有算术运算、关系运算和逻辑运算时，它们的运算顺序是（）。\r\n"
    "(A) 逻辑运算、关系运算、算术运算    (B) 关系运算、算术运算、逻辑运算\r\n"
    "(C) 算术运算、逻辑运算、关系运算    (D) 算术运算、关系运算、逻辑运算\r\n"
    "正确答案：D",
    // 第8套
    "35.表已按日期型字段“登记日期”建立索引并设为主控索引，在默认的日期格式下，要查找登记日期为2001年5月8日的记录，应使用的命令是（）。\r\n"
    "(A) SEEK 05/08/2001      (B) FIND CTOD(\"05/08/2001\")\r\n"
    "(C) SEEK CTOD(\"05/08/2001\")      (D) LOCATE 登记日期=CTOD(\"05/08/2001\")\r\n"
    "正确答案：C",
    // 第9套
    "35.在Visual FoxPro中，要把开发的各种文件组织起来并连编成一个完整的应用程序，必须建立的是（）。\r\n"
    "(A) 表单文件      (B) 数据库文件\r\n"
    "(C) 程序文件      (D) 项目文件\r\n"
    "正确答案：D",
    // 第10套
    "35.用ACCEPT命令从键盘输入数据时，接收输入的内存变量的类型是（）。\r\n"
    "(A) 数值型      (B) 日期型\r\n"
    "(C) 字符型      (D) 与输入的数据相同的类型\r\n"
    "正确答案：C",
}};

#undef SET4_TABLE
#undef SET6_TABLE
#undef SET7_TABLE
#undef SET8_TABLE
#undef SET9_TABLE
#undef SET10_TABLE
#undef SET3_TABLES
#undef SET5_TABLES
#undef SET5_RESULT_QUESTION

}  // namespace paper
