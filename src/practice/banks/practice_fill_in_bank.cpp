#include "practice/banks/practice_fill_in_bank.h"

namespace practice {

namespace {
constinit const content::FillInBlock* const kTable[] = {
    &kForm5Block1,
    &kForm5Block2,
    &kForm5Block3,
    &kForm5Block4,
    &kForm5Block5,
    &kForm5Block6,
    &kForm5Block7,
    &kForm5Block8,
    &kForm5Block9,
    &kForm5Block10,
    &kForm5Block11,
    &kForm5Block12,
    &kForm5Block13,
    &kForm5Block14,
    &kForm5Block15,
    &kForm5Block16,
    &kForm5Block17,
    &kForm5Block18,
    &kForm5Block19,
    &kForm5Block20,
    &kForm5Block21,
    &kForm5Block22,
    &kForm5Block23,
    &kForm5Block24,
    &kForm5Block25,
    &kForm5Block26,
    &kForm5Block27,
    &kForm5Block28,
    &kForm5Block29,
    &kForm5Block30,
    &kForm5Block31,
    &kForm5Block32,
    &kForm5Block33,
    &kForm5Block34,
    &kForm5Block35,
    &kForm5Block36,
    &kForm5Block37,
    &kForm5Block38,
    &kForm5Block39,
    &kForm5Block40,
    &kForm5Block41,
    &kForm5Block42,
    &kForm5Block43,
    &kForm5Block44,
    &kForm5Block45,
};
}  // namespace

constinit const std::span<const content::FillInBlock* const> kPracticeFillInBank = kTable;

}  // namespace practice
