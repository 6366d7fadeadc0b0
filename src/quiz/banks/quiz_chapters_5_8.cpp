#include "quiz/banks/quiz_bank.h"

namespace quiz {

// Placeholder: the keys, and no questions yet.
constinit const content::QuizChapter kQuizChapter5 = {{"Visual FoxPro基础", ""}, {}};
constinit const content::QuizChapter kQuizChapter6 = {{"Visual FoxPro系统初步", ""}, {}};
constinit const content::QuizChapter kQuizChapter7 = {{"数据与数据运算", ""}, {}};
constinit const content::QuizChapter kQuizChapter8 = {{"Visual FoxPro数据库及其操作", ""}, {}};

}  // namespace quiz
