#include "practice/banks/basics_choice_bank.h"

namespace practice {

namespace {
constinit const content::ChoiceBlock* const kTable[] = {
    &kForm40Block1,
    &kForm40Block2,
    &kForm40Block3,
    &kForm40Block4,
    &kForm40Block5,
    &kForm40Block6,
    &kForm40Block7,
    &kForm40Block8,
    &kForm40Block9,
    &kForm40Block10,
    &kForm40Block11,
    &kForm40Block12,
    &kForm40Block13,
    &kForm40Block14,
    &kForm40Block15,
    &kForm40Block16,
    &kForm40Block17,
    &kForm40Block18,
    &kForm40Block19,
    &kForm40Block20,
};
}  // namespace

constinit const std::span<const content::ChoiceBlock* const> kBasicsChoiceBank = kTable;

}  // namespace practice
