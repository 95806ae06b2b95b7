#include "text/TocDefinitions.h"

#include "platform/story/CStory.h"
#include "text/TableOfContents.h"

#include <algorithm>

void TocDefinitions::Add(Story::CTocAtts* atts)
{
    if (!atts)
        return;
    m_list.emplace_back(atts);
    if (!m_current)
        m_current.reset(atts);
}

bool TocDefinitions::Remove(const Story::CTocAtts* atts)
{
    const auto it = std::find_if(m_list.begin(), m_list.end(), [&](const auto& item) { return item.get() == atts; });
    if (it == m_list.end())
        return false;
    m_list.erase(it);
    if (m_current.get() == atts)
        m_current = m_list.empty() ? Kernel::CPtr<Story::CTocAtts>() : m_list.front();
    return true;
}

bool TocDefinitions::Contains(const Story::CTocAtts* atts) const
{
    return std::any_of(m_list.begin(), m_list.end(), [&](const auto& item) { return item.get() == atts; });
}

Story::CTocAtts* TocDefinitions::Find(const std::wstring& name, bool create)
{
    if (name.empty())
        return nullptr;
    for (const auto& atts : m_list)
        if (atts->GetName() == name)
            return atts.get();
    if (!create)
        return nullptr;
    Kernel::CPtr<Story::CTocAtts> made(new Story::CTocAtts(name));
    Add(made.get());
    return made.get();
}

namespace {

// The text and style of the paragraph holding pos, without its paragraph end.
std::pair<std::wstring, std::wstring> ParagraphOf(const Story::CStory& story, size_t pos)
{
    const auto& paragraphs = story.GetParagraphs();
    const size_t p = story.ParagraphIndex(pos);
    const size_t end = p + 1 < paragraphs.size() ? paragraphs[p + 1].start - 1 : story.GetLength();
    return {story.GetText().substr(paragraphs[p].start, end - paragraphs[p].start), paragraphs[p].atts->GetStyleName()};
}

} // namespace

Story::CTocAtts* TocDefinitions::FindOrRecover(Story::CRoot& root, const std::wstring& name)
{
    if (Story::CTocAtts* known = Find(name))
        return known;
    const TocPosition start = TableOfContents::FindStart(root, name);
    if (name.empty() || start.IsEmpty())
        return nullptr;
    Kernel::CPtr<Story::CTocAtts> atts(new Story::CTocAtts(name));
    if (TableOfContents::GetTocSource(*start.story, start.pos).empty()) {
        const auto [title, style] = ParagraphOf(*start.story, start.pos);
        atts->SetTitle(title);
        constexpr std::wstring_view kTitle = L"Title";
        if (style.size() >= kTitle.size() && std::wstring_view(style).substr(style.size() - kTitle.size()) == kTitle)
            atts->SetStylePrefix(style.substr(0, style.size() - kTitle.size()));
    }
    bool pageNumbers = false;
    for (const TocPosition& entry : TableOfContents::FindEntries(root, name)) {
        const auto [text, style] = ParagraphOf(*entry.story, entry.pos);
        pageNumbers = pageNumbers || text.find(L'\t') != std::wstring::npos;
        for (int level = 1; level <= Story::CTocAtts::kMaxLevel; ++level)
            if (atts->GenerateTocStyle(level) == style)
                atts->SetLevel(TableOfContents::GetTocSource(*entry.story, entry.pos), level);
    }
    atts->SetIsDisplayPageNumbers(pageNumbers);
    Add(atts.get());
    return atts.get();
}
