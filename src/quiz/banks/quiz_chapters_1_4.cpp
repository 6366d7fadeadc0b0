#include "quiz/banks/quiz_bank.h"

namespace quiz {

// Placeholder: the keys, and no questions yet.
constinit const content::QuizChapter kQuizChapter1 = {{"数据结构与算法", ""}, {}};
constinit const content::QuizChapter kQuizChapter2 = {{"程序设计基础", ""}, {}};
constinit const content::QuizChapter kQuizChapter3 = {{"软件工程基础", ""}, {}};
constinit const content::QuizChapter kQuizChapter4 = {{"数据库设计基础", ""}, {}};

}  // namespace quiz
