#pragma once
// The one way into a bank: exact, case-sensitive whole-string keys, tested in
// table order; the first match wins and no match gives nothing.
#include "content/records.h"

namespace content {

inline bool matches(const Key& key, Text chapter, Text section, int set) {
    return key.section == section && key.chapter == chapter && (key.set == kAnySet || key.set == set);
}

template <class Record>
const Record* find(std::span<const Record> table, Text chapter, Text section, int set = kAnySet) {
    for (const Record& r : table)
        if (matches(r.key, chapter, section, set)) return &r;
    return nullptr;
}

// A bank whose blocks live in several files is a table of pointers to them.
template <class Record>
const Record* find(std::span<const Record* const> table, Text chapter, Text section, int set = kAnySet) {
    for (const Record* r : table)
        if (matches(r->key, chapter, section, set)) return r;
    return nullptr;
}

// Question `no` (1 to N) of a block, or null.
template <class Question>
const Question* question(const Block<Question>* block, int no) {
    if (!block || no < 1 || static_cast<std::size_t>(no) > block->questions.size()) return nullptr;
    return &block->questions[static_cast<std::size_t>(no - 1)];
}

}  // namespace content
