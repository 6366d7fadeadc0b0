#pragma once
// The name of each of the eight practice screens. The catalog routes sections to
// them and the type switch unloads them by it, so it stands apart from the screens;
// Trainer::practiceScreen gives the window.
namespace practice {

enum class PracticeScreenId { Form5, Form6, Form7, Form8, Form40, Form43, Form44, Form45 };

}  // namespace practice
