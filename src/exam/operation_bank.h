#pragma once
// The operation sections of the 36 mock sets: for each section the task lines the
// tab shows and the answer lines of "试题评析", in the tab's test order.
#include <string_view>
#include <vector>

namespace exam {

using Lines = std::vector<std::string_view>;

struct OperationRecord {
    int set;       // 1 to 36; its key is "全真模拟试题（第<set>套）"
    Lines task;    // written into the task list from index 1
    Lines answer;  // written into the answer list from index 1; an element may hold CR LF
};

extern const std::vector<OperationRecord> kBasicOperationBank;          // tab Image4
extern const std::vector<OperationRecord> kSimpleApplicationBank;       // tab Image5
extern const std::vector<OperationRecord> kComprehensiveApplicationBank;  // tab Image6

}  // namespace exam
