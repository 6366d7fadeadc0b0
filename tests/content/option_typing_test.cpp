// No key given away by its typing: in every choice bank the keyed option types its
// quotes, commas, semicolons, brackets and line ends as the other options do,
// save in the few questions that ask about exactly that.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/texts.h"
#include "content/validator.h"
#include "exam/choice_bank.h"
#include "paper/legacy_bank.h"
#include "practice/choice_practice.h"
#include "practice/type_switch.h"
#include "quiz/banks/quiz_bank.h"
#include "support/bank_support.h"
#include "support/candidate.h"

namespace {

using namespace testing_support;
using Apart = std::vector<std::string>;

TEST(KeyTypedApart, NamesWhatOnlyTheKeyTypesItsOwnWay) {
    struct Case {
        const char* name;
        std::array<Text, 4> options;
        char key;
        Apart apart;
    };
    const Case cases[] = {
        {"ASCII quotes and semicolon among full-width ones",
         {"(A) SELECT 姓名 FROM 车间\r\n    WHERE 车间=〝W1〞", "(B) SELECT 姓名 FROM 车间\r\n    WHERE 车间=〝W2〞",
          "(C) SELECT 姓名 FROM 车间；\r\n    WHERE 车间=〝W3〞", "(D) SELECT 姓名 FROM 车间;\r\n    WHERE 车间=\"W4\""},
         'D',
         {"quotes", "semicolons", "line ends"}},
        {"full-width quotes among ASCII ones", {"(A) x=\"1\"", "(B) x=\"2\"", "(C) x=“3”", "(D) x='4'"}, 'C', {"quotes"}},
        {"a bracket typed as one wrong option types it", {"(A) f(x)", "(B) g（x）", "(C) h(x)", "(D) k（x）"}, 'A', {}},
        {"a mark the others have no use for", {"(A)数据，表", "(B)视图", "(C)查询", "(D)以上都是"}, 'A', {}},
        {"the letters in either form", {"（A）a", "(B)b", "(C)c", "(D)d"}, 'A', {}},
        {"the only command continued by a semicolon",
         {"(A)SELECT a FROM t，\r\nWHERE b", "(B)SELECT a FROM t", "(C)SELECT a FROM t\r\nWHERE b",
          "(D)SELECT a FROM t ;\r\nWHERE b"},
         'D',
         {"line ends"}},
        {"the only command not continued", {"(A)SELECT a;\r\nFROM t", "(B)SELECT b;\r\nFROM t", "(C)SELECT c\r\nFROM t", "(D)d"},
         'C',
         {"line ends"}},
        {"a continuation shared with a wrong option",
         {"(A) SELECT a FROM t\r\nWHERE b", "(B) SELECT a FROM t;\r\nWHERE c", "(C) SELECT a FROM t;\r\nWHERE d",
          "(D) SELECT a FROM t\r\nWHERE e"},
         'C',
         {}},
    };
    for (const Case& c : cases) EXPECT_EQ(content::keyTypedApart(c.options, c.key), c.apart) << c.name;
}

// A question of any choice bank: its options as the candidate sees them, and its key.
struct Asked {
    std::string question;  // bank, block and number
    std::array<std::string, 4> options;
    char key;
};

void addBlocks(std::vector<Asked>& out, const char* bank, std::span<const ChoiceBlock* const> table) {
    for (const ChoiceBlock* b : table)
        for (std::size_t k = 1; k <= b->questions.size(); ++k) {
            const ChoiceQuestion& q = b->questions[k - 1];
            out.push_back({std::string(bank) + " " + content::describe(b->key) + " q" + std::to_string(k),
                           {std::string(q.options[0]), std::string(q.options[1]), std::string(q.options[2]),
                            std::string(q.options[3])},
                           q.key});
        }
}

// The options and key of a whole question text: the letters "(A)" or "（A）" in order
// after the first line, option D up to the line "正确答案：" (or "本题正确答案：") names
// its key on. None when the text has no answer line.
std::optional<Asked> readText(const std::string& question, const std::string& text) {
    const std::string answer = "正确答案：";
    std::size_t at[5];
    std::size_t from = text.find('\n');
    for (char letter = 'A'; letter <= 'D'; ++letter) {
        std::size_t ascii = text.find(std::string("(") + letter + ")", from);
        std::size_t wide = text.find(std::string("（") + letter + "）", from);
        at[letter - 'A'] = std::min(ascii, wide);
        if (at[letter - 'A'] == std::string::npos) return std::nullopt;
        from = at[letter - 'A'] + 1;
    }
    const std::size_t line = text.find(answer, at[3]);
    if (line == std::string::npos || line + answer.size() >= text.size()) return std::nullopt;
    at[4] = text.rfind('\n', line);
    Asked a{question, {}, text[line + answer.size()]};
    for (int o = 0; o < 4; ++o) {
        std::string option = text.substr(at[o], at[o + 1] - at[o]);
        while (!option.empty() && (option.back() == ' ' || option.back() == '\r' || option.back() == '\n'))
            option.pop_back();
        a.options[static_cast<std::size_t>(o)] = option;
    }
    return a;
}

// Questions whose options differ in their typing because that is what they ask:
// which mark lets a command run on to its second line.
const std::set<std::string> kTypingIsThePoint = {
    "quiz «关系数据库标准语言SQL/» q7",
    "quiz «关系数据库标准语言SQL/» q9",
};

TEST(EveryChoiceBank, NoKeyStandsApartByItsTyping) {
    std::vector<Asked> asked;
    Candidate c;  // the bank of every choice screen of the practice screen list
    for (const practice::PracticeScreenEntry& e : practice::kPracticeScreens)
        if (auto* screen = dynamic_cast<practice::ChoicePracticeFrame*>(&c.app.practiceScreen(e.id)))
            addBlocks(asked, screen->name().c_str(), screen->bank());
    const std::span<const ChoiceQuestion> mock[] = {exam::kMockChoiceSet1, exam::kMockChoiceSet2, exam::kMockChoiceSet3,
                                                    exam::kMockChoiceSet4, exam::kMockChoiceSet5, exam::kMockChoiceSet6};
    for (std::size_t s = 0; s < std::size(mock); ++s)
        for (std::size_t k = 1; k <= mock[s].size(); ++k) {
            const ChoiceQuestion& q = mock[s][k - 1];
            asked.push_back({"mock set " + std::to_string(s + 1) + " q" + std::to_string(k),
                             {std::string(q.options[0]), std::string(q.options[1]), std::string(q.options[2]),
                              std::string(q.options[3])},
                             q.key});
        }

    std::vector<std::string> unread;
    auto read = [&](const std::string& question, const std::string& text) {
        if (std::optional<Asked> a = readText(question, text)) asked.push_back(*a);
        else unread.push_back(question);
    };
    for (const quiz::QuizChapterRow& c : quiz::kQuizChapters)
        for (std::size_t k = 1; k <= c.questions->questions.size(); ++k) {
            const QuizQuestion& q = c.questions->questions[k - 1];
            const std::string question = "quiz " + content::describe(c.questions->key) + " q" + std::to_string(k);
            asked.push_back({question,
                             {std::string(q.options[0]), std::string(q.options[1]), std::string(q.options[2]),
                              std::string(q.options[3])},
                             q.key});
            read(question, content::reviewText(q));
        }
    const char* officeSets[] = {"第一套", "第二套", "第三套", "第四套", "第五套",
                                "第六套", "第七套", "第八套", "第九套", "第十套"};
    for (int set = 1; set <= 10; ++set) {
        const std::string at = " set " + std::to_string(set);
        for (int item = 1; item <= 35; ++item)
            read("paper item " + std::to_string(item) + at,
                 paper::choiceAnalysis(item, "第" + std::to_string(set) + "套").value());
        for (int item = 36; item <= 55; ++item)
            read("office item " + std::to_string(item) + at, paper::officeQuestion(item, officeSets[set - 1]).value());
    }
    // The one text of the older paper whose key only its explanation names.
    EXPECT_EQ(unread, std::vector<std::string>{"paper item 14 set 1"});

    std::set<std::string> excepted;
    for (const Asked& a : asked) {
        const std::array<Text, 4> options = {a.options[0], a.options[1], a.options[2], a.options[3]};
        const Apart apart = content::keyTypedApart(options, a.key);
        if (kTypingIsThePoint.count(a.question)) {
            EXPECT_NE(apart, Apart{}) << a.question << " no longer differs in its typing";
            excepted.insert(a.question);
        } else {
            EXPECT_EQ(apart, Apart{}) << a.question;
        }
    }
    EXPECT_EQ(excepted, kTypingIsThePoint);
}

}  // namespace
