#pragma once
// Checks a bank against the facts that hold for every bank: counts, numbering,
// option prefixes, key letters and line breaks. Each finding is one readable
// line naming the block and question; no findings means the bank is sound.
#include <set>
#include <string>
#include <vector>

#include "content/records.h"

namespace content {

struct Forms {
    // What stands before "<k>." at the start of each stem: "" or, for example, three blanks.
    Text numberLead = "";
    // Stems begin with their own number; false for banks whose stems carry none.
    bool numbered = true;
    // Option prefixes: "(A)" … "(D)" when false, "（A）" … "（D）" when true.
    bool fullWidthPrefixes = false;
    // Questions (by number) whose texts keep other line breaks than CR LF (LF
    // alone, LF CR) because the screen shows them so.
    std::set<int> rawBreaks = {};
};

std::string describe(const Key& key);

// `keys` is the literal key string of the block ("DACAD…"), one letter per question.
std::vector<std::string> checkChoiceBlock(const ChoiceBlock& block, Text keys, const Forms& forms = {});
std::vector<std::string> checkFillInBlock(const FillInBlock& block, std::size_t count, const Forms& forms = {});
std::vector<std::string> checkQuizChapter(const QuizChapter& chapter, Text keys, const Forms& forms = {});

// Blocks of a table that share a key: the later one could never be found.
std::vector<std::string> checkKeysUnique(std::span<const ChoiceBlock> table);
std::vector<std::string> checkKeysUnique(const std::vector<Key>& keys);

// An operation-task set of `lines` task lines: line k begins with "<k>." and
// holds no line break, the positions after the last are empty, and every hint
// keeps CR LF breaks only.
std::vector<std::string> checkOperationSet(const OperationTaskSet& set, std::size_t lines);

// A text of `lines` lines joined by CR LF: no empty line, no tab, no break at
// either end.
std::vector<std::string> checkJoinedLines(const Key& key, const char* what, Text text, std::size_t lines);

// The same question (stem and options, number prefix aside) keyed differently in two places.
std::vector<std::string> checkSameQuestionSameKey(const std::vector<std::span<const ChoiceBlock>>& banks);

// What sets the keyed option of a question apart by its typing alone: "quotes",
// "commas", "semicolons" or "brackets" where it types a mark ASCII or full-width
// and no other option types that mark so, though another types it the other way;
// "line ends" where it ends a line with a semicolon or comma (a command's
// continuation), or with neither, unlike every other option that runs over lines.
// Option letters are not looked at.
std::vector<std::string> keyTypedApart(const std::array<Text, 4>& options, char key);

// Whether every line break of a text is CR LF; `anyBreaks` accepts any.
bool breaksSound(Text t, bool anyBreaks = false);

}  // namespace content
