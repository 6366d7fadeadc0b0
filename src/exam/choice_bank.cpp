#include "exam/choice_bank.h"

namespace exam {

namespace {
// Every set name finds a whole choice set: the six sets serve the 36 draws in turn.
constinit const content::ChoiceBlock kTable[36] = {
    {{"", "全真模拟试题（第1套）"}, kMockChoiceSet1},
    {{"", "全真模拟试题（第2套）"}, kMockChoiceSet2, kMockChoicePreambles2},
    {{"", "全真模拟试题（第3套）"}, kMockChoiceSet3, kMockChoicePreambles3},
    {{"", "全真模拟试题（第4套）"}, kMockChoiceSet4, kMockChoicePreambles4},
    {{"", "全真模拟试题（第5套）"}, kMockChoiceSet5, kMockChoicePreambles5},
    {{"", "全真模拟试题（第6套）"}, kMockChoiceSet6, kMockChoicePreambles6},
    {{"", "全真模拟试题（第7套）"}, kMockChoiceSet1},
    {{"", "全真模拟试题（第8套）"}, kMockChoiceSet2, kMockChoicePreambles2},
    {{"", "全真模拟试题（第9套）"}, kMockChoiceSet3, kMockChoicePreambles3},
    {{"", "全真模拟试题（第10套）"}, kMockChoiceSet4, kMockChoicePreambles4},
    {{"", "全真模拟试题（第11套）"}, kMockChoiceSet5, kMockChoicePreambles5},
    {{"", "全真模拟试题（第12套）"}, kMockChoiceSet6, kMockChoicePreambles6},
    {{"", "全真模拟试题（第13套）"}, kMockChoiceSet1},
    {{"", "全真模拟试题（第14套）"}, kMockChoiceSet2, kMockChoicePreambles2},
    {{"", "全真模拟试题（第15套）"}, kMockChoiceSet3, kMockChoicePreambles3},
    {{"", "全真模拟试题（第16套）"}, kMockChoiceSet4, kMockChoicePreambles4},
    {{"", "全真模拟试题（第17套）"}, kMockChoiceSet5, kMockChoicePreambles5},
    {{"", "全真模拟试题（第18套）"}, kMockChoiceSet6, kMockChoicePreambles6},
    {{"", "全真模拟试题（第19套）"}, kMockChoiceSet1},
    {{"", "全真模拟试题（第20套）"}, kMockChoiceSet2, kMockChoicePreambles2},
    {{"", "全真模拟试题（第21套）"}, kMockChoiceSet3, kMockChoicePreambles3},
    {{"", "全真模拟试题（第22套）"}, kMockChoiceSet4, kMockChoicePreambles4},
    {{"", "全真模拟试题（第23套）"}, kMockChoiceSet5, kMockChoicePreambles5},
    {{"", "全真模拟试题（第24套）"}, kMockChoiceSet6, kMockChoicePreambles6},
    {{"", "全真模拟试题（第25套）"}, kMockChoiceSet1},
    {{"", "全真模拟试题（第26套）"}, kMockChoiceSet2, kMockChoicePreambles2},
    {{"", "全真模拟试题（第27套）"}, kMockChoiceSet3, kMockChoicePreambles3},
    {{"", "全真模拟试题（第28套）"}, kMockChoiceSet4, kMockChoicePreambles4},
    {{"", "全真模拟试题（第29套）"}, kMockChoiceSet5, kMockChoicePreambles5},
    {{"", "全真模拟试题（第30套）"}, kMockChoiceSet6, kMockChoicePreambles6},
    {{"", "全真模拟试题（第31套）"}, kMockChoiceSet1},
    {{"", "全真模拟试题（第32套）"}, kMockChoiceSet2, kMockChoicePreambles2},
    {{"", "全真模拟试题（第33套）"}, kMockChoiceSet3, kMockChoicePreambles3},
    {{"", "全真模拟试题（第34套）"}, kMockChoiceSet4, kMockChoicePreambles4},
    {{"", "全真模拟试题（第35套）"}, kMockChoiceSet5, kMockChoicePreambles5},
    {{"", "全真模拟试题（第36套）"}, kMockChoiceSet6, kMockChoicePreambles6},
};
}  // namespace

constinit const std::span<const content::ChoiceBlock> kMockChoiceBank = kTable;

}  // namespace exam
