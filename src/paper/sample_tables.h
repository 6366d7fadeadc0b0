#pragma once
// Sample tables of sets 4 and 6 to 10 of the older written paper. Items 15 to
// 27 of such a set open with its table, so both halves of the choice items take
// it from here and a candidate sees the same rows throughout the set. Each is a
// string literal of eleven lines joined by CR LF, no break after the last.

// Sample table of set 4 (stocks); its blanks are partly ideographic.
#define SET4_TABLE \
    "　　（15）------（27）使用的数据如下：\r\n" \
    "  当前盘当前目录下有数据库db_stock，其中有数据库表stock.dbf，该数据库表的内容是：\r\n" \
    "股票代码　　股票名称　　单价　　交易所\r\n" \
    " 600731　　 云峰电器　　7.48　　 上海\r\n" \
    " 600745　　 蓝湾科技　　15.20　　上海\r\n" \
    " 600752　　 银杏药业　　10.40　　上海\r\n" \
    " 600768　　 青禾股份　　12.76　　上海\r\n" \
    " 600779　　 远帆电子　　9.96　　 上海\r\n" \
    " 600783　　 白鹭湾　　　14.59　　上海\r\n" \
    " 000917　　 明湖纺织　　7.48　　 深圳\r\n" \
    " 000926　　 金穗粮油　　12.50　　深圳"

// Sample table of set 6 (employees).
#define SET6_TABLE \
    "（15）~（27）使用的数据如下：\r\n" \
    "当前盘当前目录下有数据dbf_employee，其中有数据库表employee.dbf,该数据库表的内容是：\r\n" \
    "   序号       姓名        性别         出生日期       婚否       职称         工资\r\n" \
    "   01001     林晓峰        男          03/15/62        .T.       教授         2850.00\r\n" \
    "   01002     周雯          女          07/21/75        .F.       讲师         1620.00\r\n" \
    "   01003     韩立新        男          11/02/58        .T.       教授         3100.00\r\n" \
    "   01004     唐秋月        女          05/09/70        .T.       副教授       2240.00\r\n" \
    "   01005     程远          男          09/30/79        .F.       助教         1280.00\r\n" \
    "   01006     郑思源        男          01/18/66        .T.       副教授       2460.00\r\n" \
    "   01007     苏静怡        女          12/06/72        .T.       讲师         1750.00\r\n" \
    "   01008     魏国强        男          04/25/81        .F.       助教         1350.00"

// Sample table of set 7 (shops).
#define SET7_TABLE \
    "（15）~（27）使用的数据如下：\r\n" \
    "当前盘当前目录下有数据库dbf_shop , 其中有数据库表shop.dbf, 该有数据库表的内容是:\r\n" \
    " 商场名    商品名称      单价          是否进货\r\n" \
    "星河商场   电视机        3700             T\r\n" \
    "星河商场   空调          3600             F\r\n" \
    "翠湖商厦   洗衣机        2450             T\r\n" \
    "翠湖商厦   电冰箱        2980             T\r\n" \
    "晨光商场   洗衣机        1780             F\r\n" \
    "晨光商场   空调          2800             T\r\n" \
    "云海商城   电冰箱        2980             F\r\n" \
    "云海商城   电视机        1600             T"

// Sample table of set 8 (medicines).
#define SET8_TABLE \
    "（15）~（27）使用的数据如下：\r\n" \
    "当前盘当前目录下有数据库db_madicin , 其中有数据库表medicine.dbf, 该数据库表的内容是:\r\n" \
    " 药品代码    药品名称      单价          剂量\r\n" \
    " 00101        阿莫西林     12.50          10g\r\n" \
    " 00102        板蓝根       8.60           15g\r\n" \
    " 00215        甘草片       5.40           25g\r\n" \
    " 00101        阿莫西林     13.20          10g\r\n" \
    " 00236        布洛芬       16.80          5g\r\n" \
    " 00102        板蓝根       9.10           15g\r\n" \
    " 00307        黄连素       3.75           20g\r\n" \
    " 00318        维生素C      6.30           15g"

// Sample table of set 9 (goods); its last row has no leading blank.
#define SET9_TABLE \
    "（15）~（27）使用的数据如下：\r\n" \
    "当前盘当前目录下有数据库db_madicin , 其中有数据库表goods.dbf, 该数据库表的内容是:\r\n" \
    " 产品序号      产品名称       单价         出产地\r\n" \
    " 2001        台式电脑       7048          成都\r\n" \
    " 2002        激光打印机     5200          成都\r\n" \
    " 2003        投影仪         10040         重庆\r\n" \
    " 2004        扫描仪         1276          成都\r\n" \
    " 2005        移动硬盘       996           成都\r\n" \
    " 2006        服务器         14059         重庆\r\n" \
    " 2007        路由器         748           成都\r\n" \
    "2008         显示器         1250          成都"

// Sample table of set 10 (workers): set 6's rows with a few values changed.
#define SET10_TABLE \
    "（15）~（27）使用的数据如下：\r\n" \
    "当前盘当前目录下有数据库dbf_workers , 其中有数据库表workers.dbf, 该数据库表的内容是:\r\n" \
    " 序号        姓名       性别       出生日期      婚否        职称          工资\r\n" \
    " 01001       林晓帆      男        03/15/62        .T.        教授          2850.00\r\n" \
    " 01002       周雯        女        07/21/76        .F.        讲师          1620.00\r\n" \
    " 01003       韩立群      男        11/02/58        .T.        教授          3100.00\r\n" \
    " 01004       唐秋月      女        05/09/70        .T.        副教授        2240.00\r\n" \
    " 01005       程远航      男        09/30/78        .F.        助教          1280.00\r\n" \
    " 01006       郑思源      男        01/18/66        .T.        副教授        2460.00\r\n" \
    " 01007       苏静        女        12/06/72        .T.        讲师          1750.00\r\n" \
    " 01008       魏国强      男        04/25/81        .F.        讲师          1580.00"
