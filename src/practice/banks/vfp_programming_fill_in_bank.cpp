#include "practice/banks/vfp_programming_fill_in_bank.h"

namespace practice {

namespace {
constinit const content::FillInBlock* const kTable[] = {
    &kForm44Block1,
    &kForm44Block2,
    &kForm44Block3,
    &kForm44Block4,
    &kForm44Block5,
    &kForm44Block6,
    &kForm44Block7,
    &kForm44Block8,
    &kForm44Block9,
    &kForm44Block10,
    &kForm44Block11,
    &kForm44Block12,
    &kForm44Block13,
    &kForm44Block14,
    &kForm44Block15,
    &kForm44Block16,
    &kForm44Block17,
};
}  // namespace

constinit const std::span<const content::FillInBlock* const> kVfpProgrammingFillInBank = kTable;

}  // namespace practice
