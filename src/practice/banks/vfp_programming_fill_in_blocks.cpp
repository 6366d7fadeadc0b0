#include "practice/banks/vfp_programming_fill_in_bank.h"

namespace practice {

namespace {

constinit const content::FillInQuestion kProgramFiles[] = {
    {"   1.Visual FoxPro程序文件的扩展名是（），编译后的目标程序文件的扩展名是（）。", ".prg、.fxp", ""},
    {"   2.用命令方式建立或修改程序文件test.prg，可使用命令（）test。", "MODIFY COMMAND（或MODI COMM）", ""},
    {"   3.执行程序文件test.prg的命令是（）test。", "DO", ""},
    {"   4.在程序中，以（）或NOTE开头的行是注释行，在语句后面加注释则使用&&。", "*", ""},
    {"   5.在程序中接收用户从键盘输入的一个字符而不必按回车键，可以使用（）命令。", "WAIT",
     "WAIT命令等待用户按一个键，可把该字符存入内存变量；ACCEPT和INPUT都要以回车键结束输入。"},
    {"   6.执行命令INPUT \"请输入：\" TO X时，若要给X输入字符串ABC，应从键盘输入（）。",
     "\"ABC\"（也可写作'ABC'或[ABC]，定界符不能省略）",
     "INPUT命令接收的是表达式，输入字符串时必须加定界符；ACCEPT命令接收字符串时不加定界符。"},
};

constinit const content::FillInQuestion kControlStructures[] = {
    {"   1.程序的三种基本结构是顺序结构、（）结构和循环结构。", "选择（或分支）", ""},
    {"   2.在DO CASE…ENDCASE结构中，所有CASE条件都不成立时，执行（）后面的语句。", "OTHERWISE（或OTHE）", ""},
    {"   3.在DO WHILE…ENDDO循环中，使程序跳出循环、转去执行ENDDO后面语句的命令是（）。", "EXIT", ""},
    {"   4.在循环体中执行（）命令，将跳过其后的语句，直接返回循环的开始处重新判断条件。", "LOOP", ""},
    {"   5.下面程序的运行结果是（）。\r\n"
     "  S=0\r\n"
     "  FOR I=1 TO 10 STEP 2\r\n"
     "    S=S+I\r\n"
     "  ENDFOR\r\n"
     "  ? S",
     "25", " "},
    {"   6.下面程序执行后，X的值是（）。\r\n"
     "  X=1\r\n"
     "  DO WHILE X<50\r\n"
     "    X=X*3\r\n"
     "  ENDDO",
     "81", " "},
    {"   7.SCAN…ENDSCAN循环每执行一次，记录指针自动下移一条，循环体中不必再使用（）命令。", "SKIP", " "},
    {"   8.在FOR…ENDFOR循环中，省略STEP短语时步长默认为（）。", "1", " "},
};

constinit const content::FillInQuestion kModules[] = {
    {"   1.调用过程文件中的过程之前，应先用命令（）打开该过程文件。", "SET PROCEDURE TO（或SET PROC TO）", " "},
    {"   2.在程序中用PUBLIC、PRIVATE和LOCAL说明变量，其中用（）说明的变量是全局变量。", "PUBLIC", " "},
    {"   3.过程要接收调用时传来的参数，应在过程的第一条可执行语句使用（）命令。",
     "PARAMETERS或LPARAMETERS（可缩写为PARA、LPAR）", " "},
};

constinit const content::FillInQuestion kDebugging[] = {
    {"   1.Visual FoxPro调试器中有跟踪、监视、局部、（）和调试输出五个窗口。", "调用堆栈", " "},
    {"   2.在命令窗口中打开调试器的命令是（）。", "DEBUG", " "},
};

constinit const content::FillInQuestion kObjectConcepts[] = {
    {"   1.对象的特征称为对象的（），对象能够执行的操作称为对象的（）。", "属性、方法", " "},
    {"   2.子类沿用父类的特征和能力，这称为类的（）性。", "继承", " "},
};

constinit const content::FillInQuestion kBaseClasses[] = {
    {"   1.Visual FoxPro的基类分为容器类和（）类两大类。", "控件", " "},
    {"   2.在对象的引用中，表示当前对象所在表单的关键字是（）。", "ThisForm（大小写均可）", " "},
    {"   3.在对象的引用中，关键字（）表示当前对象，关键字Parent表示当前对象的直接容器。", "This（大小写均可）", " "},
};

constinit const content::FillInQuestion kCreateForms[] = {
    {"   1.表单文件的扩展名是（），表单备注文件的扩展名是（）。", ".scx、.sct", " "},
    {"   2.运行表单文件myform.scx的命令是（）myform。", "DO FORM", " "},
    {"   3.用命令方式打开表单设计器建立新表单，应使用命令________。", "CREATE FORM（或CREA FORM）", " "},
};

constinit const content::FillInQuestion kFormDesigner[] = {
    {"   1.在表单设计器中，用于设置对象属性和编写事件代码的窗口分别是（）窗口和代码窗口。", "属性", " "},
    {"   2.要为表单设置数据环境，可以在表单上右击，选择快捷菜单中的“（）”命令。", "数据环境", " "},
};

constinit const content::FillInQuestion kControls[] = {
    {"   1.命令按钮的（）属性用于设置按钮上显示的文本。", "Caption", " "},
    {"   2.要使文本框在输入时显示为“*”，应设置它的（）属性。", "PasswordChar", " "},
};

constinit const content::FillInQuestion kSystemMenu[] = {
    {"   1.Visual FoxPro的菜单有下拉式菜单和（）菜单两种。", "快捷", " "},
    {"   2.将系统菜单恢复为默认配置，可使用命令SET SYSMENU TO（）。", "DEFAULT", " "},
};

constinit const content::FillInQuestion kDropDownMenus[] = {
    {"   1.菜单定义文件的扩展名是（），生成的菜单程序文件的扩展名是（）。", ".mnx、.mpr", " "},
    {"   2.运行菜单程序mymenu.mpr的命令是（）。", "DO mymenu.mpr（扩展名.mpr不能省略）", " "},
    {"   3.在菜单设计器中，要在两组菜单项之间插入分组线，应在“菜单名称”栏中输入（）两个字符。", "\\-", " "},
};

constinit const content::FillInQuestion kShortcutMenus[] = {
    {"   1.要使表单中的对象能弹出快捷菜单，通常在该对象的（）事件代码中添加运行快捷菜单程序的命令。", "RightClick",
     " "},
};

constinit const content::FillInQuestion kCreateReports[] = {
    {"   1.报表文件的扩展名是（）。", ".frx", " "},
    {"   2.创建报表的方法有报表向导、报表设计器和（）三种。", "快速报表", " "},
};

constinit const content::FillInQuestion kDesignReports[] = {
    {"   1.报表由两个基本部分组成：数据源和（）。", "布局", " "},
    {"   2.在报表设计器中，默认的三个带区是页标头、（）和页注脚。", "细节", " "},
    {"   3.预览报表文件cj.frx，可使用命令REPORT FORM cj（）。", "PREVIEW", " "},
};

constinit const content::FillInQuestion kGroupedReports[] = {
    {"   1.设计分组报表时，数据源应先按分组表达式建立（）。", "索引（或排序）", " "},
    {"   2.设计多栏报表时，要在“页面设置”对话框中设置（）数。", "列", " "},
};

constinit const content::FillInQuestion kApplicationPractice[] = {
    {"   1.在应用程序的主程序中，用来建立事件循环的命令是（）。", "READ EVENTS（或READ EVEN）", " "},
    {"   2.退出应用程序时，要停止事件循环，应执行命令（）。", "CLEAR EVENTS（或CLEA EVEN）", " "},
};

constinit const content::FillInQuestion kApplicationBuilder[] = {
    {"   1.连编应用程序时，项目中被设置为（）的文件是应用程序执行的起始点。", "主文件", " "},
    {"   2.将项目连编成应用程序，生成的应用程序文件的扩展名是（），它需要在Visual FoxPro环境中运行。", ".app", " "},
};

}  // namespace

constinit const content::FillInBlock kForm44Block1 = {{"程序设计基础", "程序与程序文件"}, kProgramFiles};
constinit const content::FillInBlock kForm44Block2 = {{"程序设计基础", "程序的基本结构"}, kControlStructures};
constinit const content::FillInBlock kForm44Block3 = {{"程序设计基础", "多模块程序"}, kModules};
constinit const content::FillInBlock kForm44Block4 = {{"程序设计基础", "程序调试"}, kDebugging};
constinit const content::FillInBlock kForm44Block5 = {{"表单设计与应用", "面向对象的概念"}, kObjectConcepts};
constinit const content::FillInBlock kForm44Block6 = {{"表单设计与应用", "VFP基类简介"}, kBaseClasses};
constinit const content::FillInBlock kForm44Block7 = {{"表单设计与应用", "创建与管理表单"}, kCreateForms};
constinit const content::FillInBlock kForm44Block8 = {{"表单设计与应用", "表单设计器"}, kFormDesigner};
constinit const content::FillInBlock kForm44Block9 = {{"表单设计与应用", "常用表单控件"}, kControls};
constinit const content::FillInBlock kForm44Block10 = {{"菜单设计与应用", "VFP系统菜单"}, kSystemMenu};
constinit const content::FillInBlock kForm44Block11 = {{"菜单设计与应用", "下拉式菜单设计"}, kDropDownMenus};
constinit const content::FillInBlock kForm44Block12 = {{"菜单设计与应用", "快捷菜单设计"}, kShortcutMenus};
constinit const content::FillInBlock kForm44Block13 = {{"报表设计", "创建报表"}, kCreateReports};
constinit const content::FillInBlock kForm44Block14 = {{"报表设计", "设计报表"}, kDesignReports};
constinit const content::FillInBlock kForm44Block15 = {{"报表设计", "数据分组和多栏报表"}, kGroupedReports};
constinit const content::FillInBlock kForm44Block16 = {{"开发应用程序", "应用项目综合实践"}, kApplicationPractice};
constinit const content::FillInBlock kForm44Block17 = {{"开发应用程序", "应用程序生成器"}, kApplicationBuilder};

}  // namespace practice
