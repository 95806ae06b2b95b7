#include "visitors/PowerFieldVisitor.h"

#include "document/core/KendrelDoc.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/FindGlyphs.h"
#include "visitors/ColumnOfOffset.h"

namespace {

bool IsPageField(const Story::CStory& story, size_t offset)
{
    return FindGlyphs::IsOfKind(story, offset, FindGlyphs::kPageNumberField) ||
           FindGlyphs::IsOfKind(story, offset, FindGlyphs::kPageInfoField);
}

} // namespace

void PowerFieldVisitor::Collect(KendrelDoc& document)
{
    m_stories.clear();
    m_all.clear();
    // Fields on the last page or later change with nothing before them.
    if (m_threshold >= document.GetPageCount() - 1)
        return;
    if (Story::CRoot* root = document.GetStoryRoot())
        for (size_t i = 0; i < root->GetStoryCount(); ++i)
            CollectStory(*root->GetStory(i));
}

void PowerFieldVisitor::CollectStory(Story::CStory& story)
{
    m_story = &story;
    m_stories.emplace_back();
    Walk(story);
    m_story = nullptr;
}

bool PowerFieldVisitor::VisitParagraph(Story::CStory& story, size_t index, size_t start, size_t end,
                                       const Story::CParaAttsDelta&)
{
    const auto& objects = story.GetPlaceHolders();
    for (auto it = objects.lower_bound(start); it != objects.end() && it->first < end; ++it) {
        if (!it->second || !IsPowerField(*it->second, it->first))
            continue;
        const PowerField field{it->second.get(), it->first};
        if (!m_stories.empty())
            m_stories.back().push_back({&story, field, index});
        m_all.push_back(field);
    }
    return true;
}

bool PowerFieldVisitor::IsPowerField(const Story::CGlyphPlaceHolder&, size_t offset) const
{
    if (m_threshold < 0)
        return true;
    if (!m_story || !IsPageField(*m_story, offset))
        return false;
    const Story::CColumn* column = ColumnOfOffset(*m_story, offset);
    return column && column->GetPageNumber() - 1 >= m_threshold;
}

int PowerFieldVisitor::GetFieldCount(int story) const
{
    return story >= 0 && story < GetStoryCount() ? static_cast<int>(m_stories[story].size()) : 0;
}

const PowerFieldVisitor::Entry* PowerFieldVisitor::GetField(int story, int index) const
{
    if (index < 0 || index >= GetFieldCount(story))
        return nullptr;
    return &m_stories[story][index];
}

bool MarkIndexVisitor::IsPowerField(const Story::CGlyphPlaceHolder& glyph, size_t) const
{
    return dynamic_cast<const Story::CGlyphIndex*>(&glyph) != nullptr;
}

bool StoryHasPageFields(const Story::CStory& story, bool deep)
{
    for (const auto& [offset, object] : story.GetPlaceHolders()) {
        if (IsPageField(story, offset) || FindGlyphs::IsOfKind(story, offset, FindGlyphs::kCrossReference))
            return true;
        if (deep)
            if (const auto* note = dynamic_cast<const Story::CGlyphNote*>(object.get()))
                if (note->GetBody() && StoryHasPageFields(*note->GetBody(), true))
                    return true;
    }
    return false;
}

bool StoryHasMergeFields(const Story::CStory& story)
{
    for (const auto& entry : story.GetPlaceHolders())
        if (FindGlyphs::IsOfKind(story, entry.first, FindGlyphs::kMergeField))
            return true;
    return false;
}
