#include "web/visitors/PageTextVisitor.h"

#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/TextObject.h"
#include "platform/story/CStory.h"

#include <algorithm>
#include <cwctype>
#include <unordered_set>

namespace {

constexpr uint32_t kOwnSettings = 0x001;
constexpr uint32_t kIndexPage = 0x010;

// The page's own search-engine settings, or the site's when it takes them.
bool IsIndexed(const KendrelDoc& document, const Spread& spread)
{
    const uint32_t own = spread.GetWebPageProperties().GetSearchEngineFlags();
    const uint32_t flags = (own & kOwnSettings) ? own : static_cast<uint32_t>(document.GetSiteSettings().searchEngineFlags);
    return (flags & kIndexPage) != 0;
}

bool IsBreak(wchar_t c)
{
    return std::iswspace(static_cast<wint_t>(c)) || std::iswcntrl(static_cast<wint_t>(c)) || c == 0x2028 ||
           c == 0x2029 || c == 0x00A0;
}

} // namespace

std::wstring PageTextVisitor::NormaliseText(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (wchar_t c : text) {
        if (IsBreak(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace)
            out += L' ';
        pendingSpace = false;
        out += c;
    }
    return out;
}

int PageTextVisitor::VisitTextObject(Visited<TextObject> text)
{
    for (int i = 0; i < std::max(1, text->GetColumnCount()); ++i) {
        const Story::CStory* story = text->GetStory(i);
        if (story && m_seen.insert(story).second) {
            m_text += story->GetText();
            m_text += L' ';
        }
    }
    return Visitor::VisitTextObject(text);
}

std::vector<std::wstring> PageTextVisitor::CollectPageTexts(KendrelDoc& document, bool allPages)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < document.GetSpreadCount(); ++i) {
        Spread* spread = document.GetSpread(i);
        if (!spread || (!allPages && !IsIndexed(document, *spread)))
            continue;
        PageTextVisitor visitor;
        visitor.VisitPageContent(spread);
        texts.push_back(std::move(visitor.m_text));
    }
    return texts;
}

std::vector<std::wstring> PageTextVisitor::GetPageSearchWords(KendrelDoc& document, bool allPages)
{
    std::vector<std::wstring> result;
    for (const std::wstring& text : CollectPageTexts(document, allPages)) {
        const std::wstring normal = NormaliseText(text);
        std::wstring words = L" ";
        std::unordered_set<std::wstring> seen;
        size_t start = 0;
        while (start < normal.size()) {
            size_t end = normal.find(L' ', start);
            if (end == std::wstring::npos)
                end = normal.size();
            std::wstring word = normal.substr(start, end - start);
            word.erase(std::remove_if(word.begin(), word.end(), [](wchar_t c) { return c == L'\'' || c == 0x2019; }),
                       word.end());
            std::transform(word.begin(), word.end(), word.begin(),
                           [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); });
            if (!word.empty() && seen.insert(word).second)
                words += word + L' ';
            start = end + 1;
        }
        result.push_back(std::move(words));
    }
    return result;
}

std::vector<std::wstring> PageTextVisitor::GetPageExcerpts(KendrelDoc& document, bool allPages)
{
    std::vector<std::wstring> result;
    for (std::wstring text : CollectPageTexts(document, allPages)) {
        if (text.size() > kExcerptLength)
            text.resize(kExcerptLength);
        result.push_back(NormaliseText(text));
    }
    return result;
}
