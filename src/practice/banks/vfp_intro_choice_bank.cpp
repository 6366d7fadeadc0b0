#include "practice/banks/vfp_intro_choice_bank.h"

namespace practice {

namespace {
constinit const content::ChoiceBlock* const kTable[] = {
    &kForm6Block1,
    &kForm6Block2,
    &kForm6Block3,
    &kForm6Block4,
    &kForm6Block5,
    &kForm6Block6,
    &kForm6Block7,
    &kForm6Block8,
    &kForm6Block9,
    &kForm6Block10,
    &kForm6Block11,
    &kForm6Block12,
    &kForm6Block13,
    &kForm6Block14,
    &kForm6Block15,
    &kForm6Block16,
    &kForm6Block17,
    &kForm6Block18,
    &kForm6Block19,
};
}  // namespace

constinit const std::span<const content::ChoiceBlock* const> kVfpIntroChoiceBank = kTable;

}  // namespace practice
