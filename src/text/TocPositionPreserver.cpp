#include "text/TocPositionPreserver.h"

#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CStory.h"
#include "text/StoryRoot.h"

#include <algorithm>

namespace {

// [start, end) of the paragraph holding pos, without its paragraph end.
std::pair<size_t, size_t> ParagraphAround(const Story::CStory& story, size_t pos)
{
    const auto& paragraphs = story.GetParagraphs();
    const size_t p = story.ParagraphIndex(std::min(pos, story.GetLength()));
    const size_t end = p + 1 < paragraphs.size() ? paragraphs[p + 1].start - 1 : story.GetLength();
    return {paragraphs[p].start, end};
}

} // namespace

std::wstring TocPositionPreserver::EntryText(const Story::CStory& story, size_t pos)
{
    // Characters only: page numbers and other fields change with the pages.
    const auto [start, end] = ParagraphAround(story, pos);
    std::wstring text = story.GetText().substr(start, end - start);
    std::erase(text, Story::CGlyphPlaceHolder::kCharacter);
    return text;
}

TocPositionPreserver::TocPositionPreserver(StoryRoot& root, const Story::CStory& story, size_t caret) : m_root(root)
{
    const std::wstring name = TableOfContents::GetTocName(story, caret);
    if (name.empty() || !root.GetTocDefinitions().Find(name))
        return;
    m_name = name;
    m_source = TableOfContents::GetTocSource(story, caret);
    m_text = EntryText(story, caret);
    const size_t start = ParagraphAround(story, caret).first;
    m_index = static_cast<long>(caret - start);
    long count = 0;
    for (const TocPosition& entry : TableOfContents::FindEntries(root, name)) {
        if (entry.story == &story && ParagraphAround(story, entry.pos).first == start) {
            m_occurrence = count;
            break;
        }
        if (EntryText(*entry.story, entry.pos) == m_text
            && TableOfContents::GetTocSource(*entry.story, entry.pos) == m_source)
            ++count;
    }
}

TocPosition TocPositionPreserver::GetPosition() const
{
    if (m_index < 0 || m_occurrence < 0 || !m_root.GetTocDefinitions().Find(m_name))
        return {};
    TocPosition match;
    long count = 0;
    for (const TocPosition& entry : TableOfContents::FindEntries(m_root, m_name)) {
        if (EntryText(*entry.story, entry.pos) != m_text
            || TableOfContents::GetTocSource(*entry.story, entry.pos) != m_source)
            continue;
        match = entry;
        if (count++ == m_occurrence)
            break;
    }
    if (match.IsEmpty())
        return {};
    const auto [start, end] = ParagraphAround(*match.story, match.pos);
    // Clamped to the paragraph's end (the new entry may be shorter).
    match.pos = std::min(start + static_cast<size_t>(m_index), end);
    return match;
}
