#pragma once
// What the engine asks of the host's spell checker: where the word at a
// position lies, where the next word starts, and whether a range is a
// correctly spelt word. The engine keeps each glyph's spelling status in
// the glyph integer GlyphAttNo::kSpellStatus.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Story {

class CStory;

class CSpell {
public:
    // Glyph spelling states.
    enum Status { kUnchecked = 0, kAccepted = 1, kMisspelt = 2, kSkipped = 3 };

    virtual ~CSpell() = default;
    // [from, to) of the word at the position; empty at the position when none.
    virtual std::pair<size_t, size_t> GetWordRange(const CStory& story, size_t pos) = 0;
    // The first position in [from, to) that starts a word; to when none.
    virtual size_t SkipToNextWord(const CStory& story, size_t from, size_t to) = 0;
    virtual bool CheckRange(const CStory& story, size_t from, size_t to) = 0;
    // Marks every word of the story misspelt or not (words the user had
    // skipped stay so); the root asks at idle after the story's text changed.
    virtual void CheckStory(CStory& story) = 0;
};

// Where a word may be broken with a hyphen.
class CHyphenator {
public:
    virtual ~CHyphenator() = default;
    // The offsets inside the word after which it may break, in order; none
    // for a language without hyphenation patterns.
    virtual std::vector<size_t> Hyphenate(const std::wstring& word, const std::wstring& language) = 0;
};

} // namespace Story
