#pragma once
// What the eight practice screens share: the two headings that key their
// content, the question-type combo, the set list, the type switch and the way
// back to the study-subject screen.
#include "app/screen.h"
#include "practice/type_switch.h"

namespace practice {

class PracticeScreen : public Screen {
public:
    virtual ui::Label& chapterHeading() = 0;
    virtual ui::Label& sectionHeading() = 0;
    virtual ui::ComboBox& typeCombo() = 0;
    virtual ui::ListBox& setList() = 0;
    QuestionType serves() const { return serves_; }

    // "返回": close all eight practice screens and show the study-subject screen.
    virtual void back() = 0;

protected:
    PracticeScreen(Trainer& t, std::string name, QuestionType serves);
    // The close box does what "返回" does: hidden screens would be left behind otherwise.
    void closedByUser() override { back(); }
    void backToSubjects(bool resetQuestionNo);
    // The Click of the type combo.
    void typeSwitch();
    // Screen readers name the type combo by its label and the set list by what it chooses.
    void nameTypeAndSets();
    // The load of a practice screen: the type combo from the chapter and section
    // chosen on the study-subject screen, and an empty set list.
    void fillTypeCombo();

private:
    QuestionType serves_;
};

}  // namespace practice
