#pragma once
// The prompts of the choice practice screens, as a candidate reads them, written
// here once for the screen tests.
namespace testing_support {

// "上一题" at or before the first question: Form6, which offers operations too,
// and the other three screens.
inline constexpr const char* kChoiceFirstPromptWithOperations =
    "如果想重做本套题，请单击“下一题”按钮。单击习题类型下拉三角按钮选择“填空题”或“操作题”进行练习。";
inline constexpr const char* kChoiceFirstPrompt =
    "如果想重做本套题，请单击“下一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。";
// "下一题" past the last question.
inline constexpr const char* kChoiceEndPrompt =
    "本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。";
// The stem until the first question.
inline constexpr const char* kChoiceStartPrompt = "请单击“下一题”按钮开始做第一套题";

}  // namespace testing_support
