#include "practice/routing.h"

#include <algorithm>

#include "practice/question_type.h"

namespace practice {

namespace {
constexpr const char* kSetNames[] = {"第一套", "第二套", "第三套", "第四套", "第五套", "第六套", "第七套"};
}  // namespace

const shell::Chapter* chapterAt(int chapter) {
    if (chapter < 0 || chapter >= static_cast<int>(shell::kChapterCatalog.size())) return nullptr;
    return &shell::kChapterCatalog[static_cast<std::size_t>(chapter)];
}

const shell::Section* sectionAt(int chapter, int k) {
    const shell::Chapter* c = chapterAt(chapter);
    if (!c || k < 0 || static_cast<std::size_t>(k) >= c->sections.size()) return nullptr;
    return &c->sections[static_cast<std::size_t>(k)];
}

std::optional<PracticeScreenId> choiceScreenFor(int chapter, int k) {
    if (const shell::Section* s = sectionAt(chapter, k)) return s->screen;
    return std::nullopt;
}

std::vector<const char*> choiceSetItems(int chapter, int k) {
    const shell::Section* s = sectionAt(chapter, k);
    if (!s) return {};
    switch (s->sets) {
        case shell::SetList::TwoSets: return {"第一套", "第二套"};
        case shell::SetList::FirstSet: return {"第一套"};
        case shell::SetList::OneSet: break;
    }
    return {"共一套"};
}

std::vector<const char*> questionTypes(int chapter, int k) {
    const shell::Section* s = sectionAt(chapter, k);
    if (!s) return {};
    std::vector<const char*> types = {typeCaption(QuestionType::Choice), typeCaption(QuestionType::FillIn)};
    if (s->extra == ExtraType::Operation) types.push_back(typeCaption(QuestionType::Operation));
    if (s->extra == ExtraType::Application) types.push_back(typeCaption(QuestionType::Application));
    return types;
}

PracticeScreenId fillInScreenFor(int chapter) {
    const shell::Chapter* c = chapterAt(chapter);
    return c ? c->fillIn : PracticeScreenId::Form5;
}

std::vector<const char*> taskSetItems(int chapter, int k, ExtraType type) {
    const shell::Section* s = sectionAt(chapter, k);
    if (!s || s->extra != type) return {};
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(s->taskSets), std::size(kSetNames));
    return {std::begin(kSetNames), std::begin(kSetNames) + n};
}

}  // namespace practice
