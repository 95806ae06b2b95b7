#include "text/TableOfContents.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdGroup.h"
#include "platform/story/CCmdInsertStory.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

#include <algorithm>

namespace TableOfContents {

namespace {

std::wstring Mark(const Story::CStory& story, size_t pos, int number)
{
    const CVariant* value = story.GetParaAtts(pos)->Get(number);
    return value ? value->ToString() : std::wstring();
}

// [start, end) of each paragraph of the story, its end with its paragraph end.
template <class Visit>
void ForEachParagraph(const Story::CStory& story, Visit visit)
{
    const auto& paragraphs = story.GetParagraphs();
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        const size_t end = p + 1 < paragraphs.size() ? paragraphs[p + 1].start : story.GetLength();
        if (!visit(paragraphs[p].start, end))
            return;
    }
}

// A piece that holds the whole of a generated story.
Story::CStory::Fragment WholeOf(const Story::CStory& generated)
{
    return generated.Copy(0, generated.GetLength());
}

class InsertGenerated : public Story::CCmdInsertStory {
public:
    InsertGenerated(Story::CStory* story, size_t pos, Story::CStory::Fragment piece, std::wstring description)
        : CCmdInsertStory(story, nullptr, pos, std::move(piece)), m_description(std::move(description))
    {
    }
    std::wstring GetDescription() const override { return m_description; }

private:
    std::wstring m_description;
};

// Puts the insertion at a paragraph start, so the contents stand as whole paragraphs.
size_t ParagraphStartAt(const Story::CStory& story, size_t pos)
{
    pos = std::min(pos, story.GetLength());
    return story.GetParagraphs()[story.ParagraphIndex(pos)].start;
}

} // namespace

std::wstring GetTocName(const Story::CStory& story, size_t pos)
{
    return Mark(story, pos, Story::ParaAttNo::kTocName);
}

std::wstring GetTocSource(const Story::CStory& story, size_t pos)
{
    return Mark(story, pos, Story::ParaAttNo::kTocSource);
}

TocPosition FindStart(Story::CRoot& root, const std::wstring& name)
{
    if (name.empty())
        return {};
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        Story::CStory* story = root.GetStory(s);
        TocPosition found;
        ForEachParagraph(*story, [&](size_t start, size_t) {
            if (GetTocName(*story, start) == name)
                found = {story, start};
            return found.IsEmpty();
        });
        if (!found.IsEmpty())
            return found;
    }
    return {};
}

TocPosition FindRange(Story::CRoot& root, const std::wstring& name)
{
    const TocPosition start = FindStart(root, name);
    if (start.IsEmpty())
        return start;
    TocPosition result;
    for (size_t s = size_t(std::max(root.IndexOf(start.story), 0)); s < root.GetStoryCount(); ++s) {
        Story::CStory* story = root.GetStory(s);
        ForEachParagraph(*story, [&](size_t begin, size_t end) {
            if (story == start.story && begin < start.pos)
                return true;
            (void)end;
            if (GetTocName(*story, begin) == name)
                result = {};
            else if (result.IsEmpty())
                result = {story, begin};
            return true;
        });
    }
    return result;
}

std::vector<TocPosition> FindEntries(Story::CRoot& root, const std::wstring& name)
{
    std::vector<TocPosition> entries;
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        Story::CStory* story = root.GetStory(s);
        ForEachParagraph(*story, [&](size_t start, size_t) {
            if (GetTocName(*story, start) == name && !GetTocSource(*story, start).empty())
                entries.push_back({story, start});
            return true;
        });
    }
    return entries;
}

std::vector<std::pair<std::wstring, std::wstring>> EnumerateEntries(const Story::CStory& story, size_t from, size_t to)
{
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    const auto& paragraphs = story.GetParagraphs();
    const size_t last = story.ParagraphIndex(to > from ? to - 1 : from);
    for (size_t p = story.ParagraphIndex(from); p <= last && p < paragraphs.size(); ++p) {
        const size_t start = paragraphs[p].start;
        std::pair<std::wstring, std::wstring> pair{GetTocName(story, start), GetTocSource(story, start)};
        if (!pair.first.empty() && !pair.second.empty() && std::find(pairs.begin(), pairs.end(), pair) == pairs.end())
            pairs.push_back(pair);
    }
    return pairs;
}

Kernel::CPtr<Story::CCmd> Remove(Story::CRoot& root, const std::wstring& name)
{
    Kernel::CPtr<Story::CCmdGroup> group;
    Story::CParaAttsDelta clear;
    clear.Add(Story::ParaAttNo::kTocName, CVariant(std::wstring()));
    clear.Add(Story::ParaAttNo::kTocSource, CVariant(std::wstring()));
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        Story::CStory* story = root.GetStory(s);
        std::vector<std::pair<size_t, size_t>> ranges;
        ForEachParagraph(*story, [&](size_t start, size_t end) {
            if (GetTocName(*story, start) == name) {
                if (!ranges.empty() && ranges.back().second == start)
                    ranges.back().second = end;
                else
                    ranges.emplace_back(start, end);
            }
            return true;
        });
        // Last first, so the earlier ranges keep their offsets.
        for (size_t i = ranges.size(); i-- > 0;) {
            if (!group)
                group.reset(new Story::CCmdGroup(story, nullptr, L"Delete Table of Contents"));
            group->AddDo(new Story::CCmdApplyParaDelta(story, nullptr, ranges[i].first, ranges[i].second, clear));
            group->AddDo(new Story::CCmdDeleteText(story, nullptr, ranges[i].first, ranges[i].second));
        }
    }
    if (!group || !group->Do())
        return {};
    return Kernel::CPtr<Story::CCmd>(group.get());
}

void StripMarks(Story::CStory& story)
{
    ForEachParagraph(story, [&](size_t start, size_t end) {
        Story::CParaAttsDelta clear;
        for (int number : {Story::ParaAttNo::kTocName, Story::ParaAttNo::kTocSource})
            if (!Mark(story, start, number).empty())
                clear.Add(number, CVariant(std::wstring()));
        if (!clear.IsEmpty())
            story.ApplyDelta(start, std::max(start, end), clear);
        return true;
    });
}

Kernel::CPtr<Story::CCmd> Insert(Story::CRoot& root, Story::CStory& story, size_t pos, const Story::CTocAtts& atts,
                                 const Story::CTocAtts::PageOf& pageOf)
{
    const Kernel::CPtr<Story::CStory> generated = atts.Generate(root, pageOf);
    Kernel::CPtr<Story::CCmd> command(
        new InsertGenerated(&story, ParagraphStartAt(story, pos), WholeOf(*generated), L"Insert Table of Contents"));
    return command->Do() ? command : Kernel::CPtr<Story::CCmd>();
}

Kernel::CPtr<Story::CCmd> InsertIndex(Story::CRoot& root, Story::CStory& story, size_t pos,
                                      const Story::CIndexAtts& atts, const Story::CTocAtts::PageOf& pageOf)
{
    const Kernel::CPtr<Story::CStory> generated = atts.Generate(root, pageOf);
    Kernel::CPtr<Story::CCmd> command(
        new InsertGenerated(&story, ParagraphStartAt(story, pos), WholeOf(*generated), L"Insert Index"));
    return command->Do() ? command : Kernel::CPtr<Story::CCmd>();
}

Kernel::CPtr<Story::CCmd> Regenerate(Story::CRoot& root, const Story::CTocAtts& atts,
                                     const Story::CTocAtts::PageOf& pageOf)
{
    const TocPosition start = FindStart(root, atts.GetName());
    if (start.IsEmpty())
        return {};
    Kernel::CPtr<Story::CCmdGroup> group(new Story::CCmdGroup(start.story, nullptr, L"Update Table of Contents"));
    // Removing first: the new contents must not list the old ones' paragraphs.
    if (Kernel::CPtr<Story::CCmd> removed = Remove(root, atts.GetName()))
        group->AddDo(removed.get());
    const Kernel::CPtr<Story::CStory> generated = atts.Generate(root, pageOf);
    group->AddDo(new InsertGenerated(start.story, ParagraphStartAt(*start.story, start.pos), WholeOf(*generated),
                                     L"Insert Table of Contents"));
    return group->Do() ? Kernel::CPtr<Story::CCmd>(group.get()) : Kernel::CPtr<Story::CCmd>();
}

} // namespace TableOfContents
