#include "quiz/banks/quiz_bank.h"

namespace quiz {

// Placeholder: the keys, and no questions yet.
constinit const content::QuizChapter kQuizChapter9 = {{"关系数据库标准语言SQL", ""}, {}};
constinit const content::QuizChapter kQuizChapter10 = {{"查询与视图", ""}, {}};
constinit const content::QuizChapter kQuizChapter11 = {{"程序设计", ""}, {}};
constinit const content::QuizChapter kQuizChapter12 = {{"表单设计与应用", ""}, {}};
constinit const content::QuizChapter kQuizChapter13 = {{"菜单设计与应用", ""}, {}};
constinit const content::QuizChapter kQuizChapter14 = {{"报表设计", ""}, {}};
constinit const content::QuizChapter kQuizChapter15 = {{"开发应用程序", ""}, {}};

}  // namespace quiz
