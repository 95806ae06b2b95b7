#pragma once
// Where index marks stand relative to the words they index: the mark of a
// piece of text lies inside it or in the gap before the next word, and a
// new mark goes at the end of its word. Also finds the unmarked places of
// a phrase across a root's stories (for marking them all at once).

#include <string>
#include <vector>

namespace Story {
class CGlyphIndex;
class CRoot;
class CStory;
} // namespace Story

namespace IndexMarks {

// The mark inside [from, to) or, failing that, between `to` and the start
// of the next word; null when none. `at` receives its offset.
Story::CGlyphIndex* FindNear(const Story::CStory& story, size_t from, size_t to, size_t* at = nullptr);

// The offset a mark takes after the word holding `pos`: the word's end,
// one earlier when the word ends in a space.
size_t InsertPosition(const Story::CStory& story, size_t pos);

// The text without its soft hyphens.
std::wstring NoSoftHyphen(const std::wstring& text);

// Case and soft hyphens aside, the texts are equal.
bool SamePhrase(const std::wstring& a, const std::wstring& b);

struct Place {
    Story::CStory* story = nullptr;
    size_t from = 0;
    size_t to = 0;
};
// Each occurrence of the phrase (whole words) in the root's stories that
// carries no mark yet, in story order; contents paragraphs are left out.
std::vector<Place> FindUnmarked(Story::CRoot& root, const std::wstring& phrase);

} // namespace IndexMarks
