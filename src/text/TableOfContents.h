#pragma once
// A document's tables of contents and index once they are in its text:
// finding a contents by name (its paragraphs carry the name as a mark),
// listing its entries, removing it, stripping the marks from copied text,
// and the commands that insert or regenerate a contents or an index, each
// one undo step.

#include "platform/story/CIndexAtts.h"
#include "platform/story/CTocAtts.h"

#include <string>
#include <utility>
#include <vector>

namespace Story {
class CCmd;
class CRoot;
class CStory;
} // namespace Story

struct TocPosition {
    Story::CStory* story = nullptr;
    size_t pos = 0;
    bool IsEmpty() const { return story == nullptr; }
};

namespace TableOfContents {

// The contents name and entry source of the paragraph holding pos.
std::wstring GetTocName(const Story::CStory& story, size_t pos);
std::wstring GetTocSource(const Story::CStory& story, size_t pos);

// The first paragraph of the named contents, in story order; empty when none.
TocPosition FindStart(Story::CRoot& root, const std::wstring& name);
// The first paragraph after the contents' last one; empty when they end the text.
TocPosition FindRange(Story::CRoot& root, const std::wstring& name);
// The entry paragraphs (not the title), in order.
std::vector<TocPosition> FindEntries(Story::CRoot& root, const std::wstring& name);
// Each distinct (contents name, entry source) pair of the paragraphs in [from, to).
std::vector<std::pair<std::wstring, std::wstring>> EnumerateEntries(const Story::CStory& story, size_t from, size_t to);

// The contents' paragraphs out of every story, as one step; null when there are none.
Kernel::CPtr<Story::CCmd> Remove(Story::CRoot& root, const std::wstring& name);
// Copied text leaves its contents: the marks go, at once (no undo step).
void StripMarks(Story::CStory& story);

// Generated contents (or index) put in at a position, as one step.
Kernel::CPtr<Story::CCmd> Insert(Story::CRoot& root, Story::CStory& story, size_t pos, const Story::CTocAtts& atts,
                                 const Story::CTocAtts::PageOf& pageOf = {});
Kernel::CPtr<Story::CCmd> InsertIndex(Story::CRoot& root, Story::CStory& story, size_t pos,
                                      const Story::CIndexAtts& atts, const Story::CTocAtts::PageOf& pageOf = {});
// The contents made again where they stand (their old paragraphs replaced),
// as one step; null when the document holds none of that name.
Kernel::CPtr<Story::CCmd> Regenerate(Story::CRoot& root, const Story::CTocAtts& atts,
                                     const Story::CTocAtts::PageOf& pageOf = {});

} // namespace TableOfContents
