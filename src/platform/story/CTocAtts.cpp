#include "platform/story/CTocAtts.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

#include <algorithm>

namespace Story {

const wchar_t CTocAtts::kDefaultStylePrefix[] = L"TOC ";

CTocAtts::CTocAtts(std::wstring name) : m_name(std::move(name)) {}

Kernel::CPtr<CTocAtts> CTocAtts::Clone() const
{
    return Kernel::CPtr<CTocAtts>(new CTocAtts(*this));
}

void CTocAtts::SetLevel(const std::wstring& sourceStyle, int level)
{
    if (level < 1 || level > kMaxLevel)
        m_levels.erase(sourceStyle);
    else
        m_levels[sourceStyle] = level;
}

std::wstring CTocAtts::GenerateTocStyle(int level) const
{
    if (level <= 0)
        return m_prefix + L"Title";
    return m_prefix + L"Level " + std::to_wstring(std::min(level, kMaxLevel));
}

std::wstring CTocAtts::ReverseFind(const std::wstring& levelStyle) const
{
    for (const auto& [source, level] : m_levels)
        if (GenerateTocStyle(level) == levelStyle)
            return source;
    return {};
}

Kernel::CPtr<CStory> CTocAtts::Generate(CRoot& root, const PageOf& pageOf) const
{
    struct Entry {
        std::wstring text;
        std::wstring source;
        int level;
        int page;
    };
    std::vector<Entry> entries;
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        const CStory& story = *root.GetStory(s);
        const std::wstring& text = story.GetText();
        const auto& paragraphs = story.GetParagraphs();
        for (size_t p = 0; p < paragraphs.size(); ++p) {
            const CParaAttsDelta& atts = *paragraphs[p].atts;
            const CVariant* mark = atts.Get(ParaAttNo::kTocName);
            if (mark && !mark->ToString().empty())
                continue;  // a contents' own paragraph is no heading
            auto level = m_levels.find(atts.GetStyleName());
            if (level == m_levels.end())
                continue;
            const size_t start = paragraphs[p].start;
            const size_t end = p + 1 < paragraphs.size() ? paragraphs[p + 1].start - 1 : text.size();
            std::wstring heading;
            for (size_t i = start; i < end; ++i)
                if (text[i] != CGlyphPlaceHolder::kCharacter && text[i] != L'\t')
                    heading += text[i];
            if (heading.empty())
                continue;
            entries.push_back({heading, level->first, level->second, pageOf ? pageOf(story, start) : 0});
        }
    }

    CStyleSheet* sheet = root.GetStyleSheet();
    const auto ensureStyle = [&](const std::wstring& name) {
        if (sheet && sheet->GetKind(name) == CStyleSheet::Kind::None)
            sheet->AddStyle(name, CStyleSheet::Kind::Paragraph);
    };
    Kernel::CPtr<CStory> out(new CStory);
    out->SetStyleSheet(sheet);
    std::wstring all = m_title;
    for (const Entry& entry : entries) {
        all += CStory::kParagraphEnd;
        all += entry.text;
        if (m_pageNumbers && entry.page > 0)
            all += L"\t" + std::to_wstring(entry.page);
    }
    all += CStory::kParagraphEnd;  // the contents end whole paragraphs
    out->SetText(all);
    const auto mark = [&](size_t paragraph, const std::wstring& style, const std::wstring& source) {
        ensureStyle(style);
        CParaAttsDelta change;
        change.SetStyleName(style);
        change.Add(ParaAttNo::kTocName, CVariant(m_name));
        change.Add(ParaAttNo::kTocSource, CVariant(source));
        const size_t at = out->GetParagraphs()[paragraph].start;
        out->ApplyDelta(at, at, change);
    };
    mark(0, GenerateTocStyle(0), L"");
    for (size_t i = 0; i < entries.size(); ++i)
        mark(i + 1, GenerateTocStyle(entries[i].level), entries[i].source);
    return out;
}

} // namespace Story
