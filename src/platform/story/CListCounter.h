#pragma once
// The list markers of a story's paragraphs: a bullet, or a number counted
// through the list. A list runs through consecutive list paragraphs; a
// paragraph outside lists ends it. Each level counts on its own from its
// first number, and starts again after a shallower level's paragraph, after
// a bullet of its own level or where a paragraph restarts numbering.

#include <string>
#include <vector>

namespace Story {

class CParagraphCache;
class CStory;

class CListCounter {
public:
    // One text per paragraph, empty for a paragraph without a marker.
    static std::vector<std::wstring> Markers(const CStory& story, CParagraphCache& cache);
};

} // namespace Story
