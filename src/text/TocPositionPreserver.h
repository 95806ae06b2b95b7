#pragma once
// Keeps the caret on the same entry of a table of contents while the
// contents are made again: it remembers the entry's text, its source style,
// which occurrence of that text it was and the caret's place in it, and
// finds that place among the new entries (the last match when there are
// fewer now).

#include "text/TableOfContents.h"

#include <string>

class StoryRoot;

class TocPositionPreserver {
public:
    // Nothing is kept when the caret stands in no contents the root defines,
    // or on its title.
    TocPositionPreserver(StoryRoot& root, const Story::CStory& story, size_t caret);

    // Empty when nothing was kept or no entry matches.
    TocPosition GetPosition() const;

private:
    static std::wstring EntryText(const Story::CStory& story, size_t pos);

    StoryRoot& m_root;
    std::wstring m_name;
    std::wstring m_source;
    std::wstring m_text;
    long m_index = -1;
    long m_occurrence = -1;
};
