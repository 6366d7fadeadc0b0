#pragma once
// What the bank tests share: the names of the records they read, and the literal
// key string of every practice choice block (one letter per question), written
// here once. The bank tests check each block's records against its string; the
// screen tests judge by it.
#include <string>
#include <vector>

#include "content/records.h"

namespace testing_support {

using content::ChoiceBlock;
using content::ChoiceQuestion;
using content::QuizChapter;
using content::QuizQuestion;
using content::Text;
using Lines = std::vector<std::string>;

namespace keys {
// Visual FoxPro基础 / 数据库基础知识
inline constexpr Text kForm6Block1 = "DACADCBCADDCCCDD";
// Visual FoxPro基础 / 关系数据库
inline constexpr Text kForm6Block2 = "ADCADDBBBDDCCAA";
// Visual FoxPro基础 / 数据库设计基础
inline constexpr Text kForm6Block3 = "DBDDCADC";
// Visual FoxPro基础 / VFP系统概述
inline constexpr Text kForm6Block4 = "ACABCBCD";
// Visual FoxPro系统初步 / VFP的安装与启动
inline constexpr Text kForm6Block5 = "CAB";
// Visual FoxPro系统初步 / VFP的用户界面
inline constexpr Text kForm6Block6 = "BDDDB";
// Visual FoxPro系统初步 / 项目管理器
inline constexpr Text kForm6Block7 = "BDADBBCCDDAC";
// Visual FoxPro系统初步 / VFP向导、设计器、生成器简介
inline constexpr Text kForm6Block8 = "DDB";
// 数据与数据运算 / 常量与变量 第一套
inline constexpr Text kForm6Block9 = "DCDCCDCABDACBADBBDACDC";
// 数据与数据运算 / 常量与变量 第二套
inline constexpr Text kForm6Block10 = "BCCDCCDCDCBCCCCCAABA";
// 数据与数据运算 / 表达式
inline constexpr Text kForm6Block11 = "BBABDABBACDBDDAABADC";
// 数据与数据运算 / 常用函数 第一套
inline constexpr Text kForm6Block12 = "BCBADCDBDDACBACAADDD";
// 数据与数据运算 / 常用函数 第二套
inline constexpr Text kForm6Block13 = "ACBADBAACBCDBBBCBCBC";
// Visual FoxPro数据库及其操作 / VFP数据库及其建立
inline constexpr Text kForm6Block14 = "BADCDCDACAAACBD";
// Visual FoxPro数据库及其操作 / 建立数据库表
inline constexpr Text kForm6Block15 = "DCBCBDDCABDADBBACDACBDCBA";
// Visual FoxPro数据库及其操作 / 表的基本操作
inline constexpr Text kForm6Block16 = "ABADCBCAABBACBCCDDBDCCC";
// Visual FoxPro数据库及其操作 / 索引 第一套
inline constexpr Text kForm6Block17 = "DAACBAADDBCBACAABBCC";
// Visual FoxPro数据库及其操作 / 索引 第二套
inline constexpr Text kForm6Block18 = "CAADDADABCBACDDADAAC";
// Visual FoxPro数据库及其操作 / 数据完整性
inline constexpr Text kForm6Block19 = "DBDDACBADBDCAABDDBBD";

// Visual FoxPro数据库及其操作 / 自由表
inline constexpr Text kForm43Block1 = "CADBBDBD";
// Visual FoxPro数据库及其操作 / 多个表的同时使用
inline constexpr Text kForm43Block2 = "CDBCCDCACCAA";
// Visual FoxPro数据库及其操作 / 排序
inline constexpr Text kForm43Block3 = "DBC";
// 关系数据库标准语言SQL / SQL 概述
inline constexpr Text kForm43Block4 = "ADCABDBBDC";
// 关系数据库标准语言SQL / 查询功能 第一套
inline constexpr Text kForm43Block5 = "ABCCBADDBCDAACBCABBCAABBCCBAABBADADC";
// 关系数据库标准语言SQL / 查询功能 第二套
inline constexpr Text kForm43Block6 = "CCCACDADDBAAABADBCBDCCDDBCADCDDAADAC";
// 关系数据库标准语言SQL / 操作功能
inline constexpr Text kForm43Block7 = "ADAABDAADB";
// 关系数据库标准语言SQL / 定义功能
inline constexpr Text kForm43Block8 = "DBDABDABBCBDCBBCCCBBAADBA";
// 查询与视图 / 查询
inline constexpr Text kForm43Block9 = "ADCBABDCACDDDDCBCBCCAAD";
// 查询与视图 / 视图
inline constexpr Text kForm43Block10 = "ADBCAAADDDCDDCBBDD";
// 程序设计基础 / 程序与程序文件
inline constexpr Text kForm43Block11 = "ACBAACAABB";

// 程序设计基础 / 程序的基本结构
inline constexpr Text kForm45Block1 = "ADCBCCBBDBCCDBBACCB";
// 程序设计基础 / 多模块程序
inline constexpr Text kForm45Block2 = "DCACCCCCCCCDDDADDBBBDC";
// 程序设计基础 / 程序调试
inline constexpr Text kForm45Block3 = "ADABCBB";
// 表单设计与应用 / 面向对象的概念
inline constexpr Text kForm45Block4 = "ACDAD";
// 表单设计与应用 / VFP基类简介
inline constexpr Text kForm45Block5 = "ABADCDACBDBDDCAB";
// 表单设计与应用 / 创建与管理表单
inline constexpr Text kForm45Block6 = "AABDADACDDCBBBABDCADDACDBACD";
// 表单设计与应用 / 表单设计器
inline constexpr Text kForm45Block7 = "ABCBBBBCDDAABCD";
// 表单设计与应用 / 常用表单控件
inline constexpr Text kForm45Block8 = "DCDBDDABAAABDDCCDCBDBABADACACA";
// 菜单设计与应用 / VFP系统菜单
inline constexpr Text kForm45Block9 = "BCDCCDDAAAAD";
// 菜单设计与应用 / 下拉式菜单设计
inline constexpr Text kForm45Block10 = "AAABCBADADCBCDBCBDB";
// 菜单设计与应用 / 快捷菜单设计
inline constexpr Text kForm45Block11 = "BAD";
// 报表设计 / 创建报表
inline constexpr Text kForm45Block12 = "BBBDCDABDDBAC";
// 报表设计 / 设计报表
inline constexpr Text kForm45Block13 = "ABBAABBBBBCDAAAD";
// 报表设计 / 数据分组和多栏报表
inline constexpr Text kForm45Block14 = "BBCCBACCDCD";
// 开发应用程序 / 应用项目综合实践
inline constexpr Text kForm45Block15 = "DACABBACABCDCACDBCB";
// 开发应用程序 / 应用程序生成器
inline constexpr Text kForm45Block16 = "DDCADADD";

// 数据结构与算法 / 算法
inline constexpr Text kForm40Block1 = "ABDACABBCD";
// 数据结构与算法 / 数据结构的基本概念
inline constexpr Text kForm40Block2 = "BCADCDABDB";
// 数据结构与算法 / 线性表及其顺序存储结构
inline constexpr Text kForm40Block3 = "BCBCDAAACD";
// 数据结构与算法 / 栈和队列
inline constexpr Text kForm40Block4 = "CBABACCDABDD";
// 数据结构与算法 / 线性链表
inline constexpr Text kForm40Block5 = "CDBBACADDB";
// 数据结构与算法 / 树与二叉树
inline constexpr Text kForm40Block6 = "DBCDACBABCACBABCDDAA";
// 数据结构与算法 / 查找技术
inline constexpr Text kForm40Block7 = "CBABAACDDDCB";
// 数据结构与算法 / 排序技术
inline constexpr Text kForm40Block8 = "ABDBCADACBDC";
// 程序设计基础 / 程序设计方法与风格
inline constexpr Text kForm40Block9 = "BDACBDDCAC";
// 程序设计基础 / 结构化程序设计
inline constexpr Text kForm40Block10 = "ACDABBCCBD";
// 程序设计基础 / 面向对象的程序设计
inline constexpr Text kForm40Block11 = "BCBACBDBAD";
// 软件工程基础 / 软件工程基本概念
inline constexpr Text kForm40Block12 = "BDACCDADCB";
// 软件工程基础 / 结构化分析方法
inline constexpr Text kForm40Block13 = "CADBCBADCD";
// 软件工程基础 / 结构化设计方法
inline constexpr Text kForm40Block14 = "ABCDCABDAD";
// 软件工程基础 / 软件测试
inline constexpr Text kForm40Block15 = "BDACBCABACADBCB";
// 软件工程基础 / 程序调试
inline constexpr Text kForm40Block16 = "DACDBCDA";
// 数据库设计基础 / 数据库系统的基本概念
inline constexpr Text kForm40Block17 = "ABCDDCABABDABCD";
// 数据库设计基础 / 数据模型
inline constexpr Text kForm40Block18 = "BCBCAADCBBAABDA";
// 数据库设计基础 / 关系代数
inline constexpr Text kForm40Block19 = "ADCBCBCAAD";
// 数据库设计基础 / 数据库设计与管理
inline constexpr Text kForm40Block20 = "DBCABDCACB";

}  // namespace keys

}  // namespace testing_support
