#pragma once
// One spelling or grammar problem: where it is, what to say about it and
// what could replace it.

#include <cstddef>
#include <string>
#include <vector>

namespace Story {
class CStory;
}

struct ProofReaderError {
    bool changeWithoutSuggestion = false;
    bool spelling = true;
    int ruleId = -1;  // -1 for spelling, else the grammar rule
    std::wstring message;
    Story::CStory* story = nullptr;
    size_t from = 0;
    size_t to = 0;
    std::vector<std::wstring> suggestions;
    std::wstring text;
    std::wstring language;  // of the glyph at the range's end
};
