#include "practice/routing.h"

namespace practice {

ChoiceScreen choiceScreenFor(int i, int k) {
    if (i <= 2) return ChoiceScreen::Form6;
    if (i == 3) return k <= 4 ? ChoiceScreen::Form6 : ChoiceScreen::Form43;
    if (i <= 5) return ChoiceScreen::Form43;
    if (i == 6) return k == 0 ? ChoiceScreen::Form43 : ChoiceScreen::Form45;
    if (i <= 10) return ChoiceScreen::Form45;
    return ChoiceScreen::Form40;
}

std::vector<const char*> choiceSetItems(int i, int k) {
    switch (choiceScreenFor(i, k)) {
        case ChoiceScreen::Form6:
            if ((i == 2 && (k == 0 || k == 2)) || (i == 3 && k == 3)) return {"第一套", "第二套"};
            return {"共一套"};
        case ChoiceScreen::Form43:
            if (i == 4 && k == 1) return {"第一套", "第二套"};
            return {"共一套"};
        case ChoiceScreen::Form45: return {"共一套"};
        case ChoiceScreen::Form40: return {"第一套"};
    }
    return {};
}

std::vector<const char*> questionTypes(int i, int k) {
    constexpr const char* choice = "选择题";
    constexpr const char* fill = "填空题";
    constexpr const char* operation = "操作题";
    constexpr const char* application = "应用题";
    switch (i) {
        case 1: case 2: case 3: case 5: case 9: return {choice, fill, operation};
        case 4: return k == 0 ? std::vector{choice, fill} : std::vector{choice, fill, operation};
        case 6: return {choice, fill, application};
        case 7:
            if (k == 0) return {choice, fill};
            return k == 1 ? std::vector{choice, fill, operation} : std::vector{choice, fill, application};
        case 8: return k == 0 ? std::vector{choice, fill} : std::vector{choice, fill, application};
        default: return {choice, fill};
    }
}

}  // namespace practice
