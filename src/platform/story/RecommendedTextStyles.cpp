#include "platform/story/RecommendedTextStyles.h"

#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"

#include <algorithm>

namespace Story {

void RecommendedTextStyles::SetRoot(CRoot* root)
{
    if (root == m_root)
        return;
    m_root = root;
    m_used.clear();
    Fire(kRebuilt);
}

bool RecommendedTextStyles::IsUsed(std::wstring_view name) const
{
    return std::find(m_used.begin(), m_used.end(), name) != m_used.end();
}

bool RecommendedTextStyles::Append(const std::wstring& name)
{
    const CStyleSheet* sheet = m_root ? m_root->GetStyleSheet() : nullptr;
    if (name.empty() || !sheet || sheet->GetKind(name) == CStyleSheet::Kind::None || IsUsed(name))
        return false;
    m_used.push_back(name);
    return true;
}

bool RecommendedTextStyles::AddUsedStyle(const std::wstring& name)
{
    if (!Append(name))
        return false;
    Fire(kAdded);
    return true;
}

void RecommendedTextStyles::RebuildUsed()
{
    m_used.clear();
    for (size_t s = 0; m_root && s < m_root->GetStoryCount(); ++s) {
        const CStory* story = m_root->GetStory(s);
        if (!story)
            continue;
        for (const CStory::Paragraph& paragraph : story->GetParagraphs())
            if (paragraph.atts)
                Append(paragraph.atts->GetStyleName());
        for (const CStory::GlyphRun& run : story->GetGlyphRuns())
            if (run.atts)
                Append(run.atts->GetStyleName());
    }
    Fire(kRebuilt);
}

uint64_t RecommendedTextStyles::Connect(Handler handler)
{
    m_handlers.emplace_back(m_next, std::move(handler));
    return m_next++;
}

bool RecommendedTextStyles::Disconnect(uint64_t id)
{
    const auto it =
        std::find_if(m_handlers.begin(), m_handlers.end(), [id](const auto& entry) { return entry.first == id; });
    if (it == m_handlers.end())
        return false;
    m_handlers.erase(it);
    return true;
}

void RecommendedTextStyles::Fire(Event event)
{
    // A copy: handlers may disconnect while they are called.
    const auto handlers = m_handlers;
    for (const auto& [id, handler] : handlers)
        if (std::any_of(m_handlers.begin(), m_handlers.end(), [id = id](const auto& entry) { return entry.first == id; }))
            handler(event, *this);
}

} // namespace Story
