#include "quiz/banks/quiz_bank.h"

namespace quiz {

namespace {
constinit const content::QuizChapter* const kTable[] = {
    &kQuizChapter1,
    &kQuizChapter2,
    &kQuizChapter3,
    &kQuizChapter4,
    &kQuizChapter5,
    &kQuizChapter6,
    &kQuizChapter7,
    &kQuizChapter8,
    &kQuizChapter9,
    &kQuizChapter10,
    &kQuizChapter11,
    &kQuizChapter12,
    &kQuizChapter13,
    &kQuizChapter14,
    &kQuizChapter15,
};
}  // namespace

constinit const std::span<const content::QuizChapter* const> kQuizBank = kTable;

}  // namespace quiz
