#include "practice/banks/vfp_data_choice_bank.h"

namespace practice {

namespace {
constinit const content::ChoiceBlock* const kTable[] = {
    &kForm43Block1,
    &kForm43Block2,
    &kForm43Block3,
    &kForm43Block4,
    &kForm43Block5,
    &kForm43Block6,
    &kForm43Block7,
    &kForm43Block8,
    &kForm43Block9,
    &kForm43Block10,
    &kForm43Block11,
};
}  // namespace

constinit const std::span<const content::ChoiceBlock* const> kVfpDataChoiceBank = kTable;

}  // namespace practice
