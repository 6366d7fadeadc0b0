#include "practice/routing.h"

namespace practice {

namespace {
const shell::Section* section(int chapter, int k) {
    if (chapter < 0 || chapter >= static_cast<int>(shell::kChapterCatalog.size())) return nullptr;
    auto sections = shell::kChapterCatalog[static_cast<std::size_t>(chapter)].sections;
    if (k < 0 || static_cast<std::size_t>(k) >= sections.size()) return nullptr;
    return &sections[static_cast<std::size_t>(k)];
}
}  // namespace

ChoiceScreen choiceScreenFor(int chapter, int k) {
    if (const shell::Section* s = section(chapter, k)) return s->screen;
    if (chapter < 0 || chapter >= static_cast<int>(shell::kChapterCatalog.size())) return ChoiceScreen::Form40;
    return shell::kChapterCatalog[static_cast<std::size_t>(chapter)].otherScreen;
}

std::vector<const char*> choiceSetItems(int chapter, int k) {
    const shell::Section* s = section(chapter, k);
    shell::SetList sets = s ? s->sets
                            : choiceScreenFor(chapter, k) == ChoiceScreen::Form40 ? shell::SetList::FirstSet
                                                                                  : shell::SetList::OneSet;
    switch (sets) {
        case shell::SetList::TwoSets: return {"第一套", "第二套"};
        case shell::SetList::FirstSet: return {"第一套"};
        case shell::SetList::OneSet: break;
    }
    return {"共一套"};
}

std::vector<const char*> questionTypes(int chapter, int k) {
    if (chapter < 0 || chapter >= static_cast<int>(shell::kChapterCatalog.size())) return {};
    const shell::Section* s = section(chapter, k);
    shell::ExtraType extra = s ? s->extra : shell::kChapterCatalog[static_cast<std::size_t>(chapter)].otherExtra;
    std::vector<const char*> types = {"选择题", "填空题"};
    if (extra == shell::ExtraType::Operation) types.push_back("操作题");
    if (extra == shell::ExtraType::Application) types.push_back("应用题");
    return types;
}

}  // namespace practice
