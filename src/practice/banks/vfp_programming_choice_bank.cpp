#include "practice/banks/vfp_programming_choice_bank.h"

namespace practice {

namespace {
constinit const content::ChoiceBlock* const kTable[] = {
    &kForm45Block1,
    &kForm45Block2,
    &kForm45Block3,
    &kForm45Block4,
    &kForm45Block5,
    &kForm45Block6,
    &kForm45Block7,
    &kForm45Block8,
    &kForm45Block9,
    &kForm45Block10,
    &kForm45Block11,
    &kForm45Block12,
    &kForm45Block13,
    &kForm45Block14,
    &kForm45Block15,
    &kForm45Block16,
};
}  // namespace

constinit const std::span<const content::ChoiceBlock* const> kVfpProgrammingChoiceBank = kTable;

}  // namespace practice
