#include "web/export/engine/HtmlCodeWriter.h"

#include "web/export/code/HTMLAnnotationListOwner.h"
#include "document/core/MergeTokens.h"
#include "platform/common/OCStringConv.h"
#include "web/site/text/HtmlText.h"

#include <cwctype>

namespace {

constexpr std::wstring_view kStoredTokenStart = L"%\u00A3$HTMLID_";

// Replaces the stored tokens that have values; the rest go back to the form
// the user sees, so they stay as written.
std::wstring ReplaceCodeTokens(std::wstring text, const HtmlCodeWriter::Tokens& tokens)
{
    if (text.find(L'%') == std::wstring::npos)
        return text;
    EncodeMergeTokens(text);
    for (const auto& [name, value] : tokens) {
        const std::wstring stored = std::wstring(kStoredTokenStart) + name + L"%";
        const std::wstring escaped = EscapeHtmlAttribute(value);
        for (size_t pos = text.find(stored); pos != std::wstring::npos; pos = text.find(stored, pos + escaped.size()))
            text.replace(pos, stored.size(), escaped);
    }
    DecodeMergeTokens(text);
    return text;
}

} // namespace

std::wstring HtmlCodeWriter::MergeAttribute(std::wstring& attributes, std::wstring_view name, std::wstring ours,
                                            wchar_t separator)
{
    const auto space = [&](size_t at) { return at < attributes.size() && std::iswspace(attributes[at]); };
    size_t at = 0;
    while (at < attributes.size()) {
        while (space(at))
            ++at;
        const size_t start = at;
        while (at < attributes.size() && !space(at) && attributes[at] != L'=')
            ++at;
        if (at == start) {
            ++at;  // an '=' without a name
            continue;
        }
        const std::wstring_view attribute = std::wstring_view(attributes).substr(start, at - start);
        const bool wanted = OCAsciiEqualNoCase(attribute, name);
        size_t end = at;
        while (space(end))
            ++end;
        std::wstring value;
        if (end < attributes.size() && attributes[end] == L'=') {
            ++end;
            while (space(end))
                ++end;
            if (end < attributes.size() && (attributes[end] == L'"' || attributes[end] == L'\'')) {
                const size_t close = attributes.find(attributes[end], end + 1);
                const size_t stop = close == std::wstring::npos ? attributes.size() : close;
                value = attributes.substr(end + 1, stop - end - 1);
                end = close == std::wstring::npos ? stop : close + 1;
            } else {
                const size_t first = end;
                while (end < attributes.size() && !space(end))
                    ++end;
                value = attributes.substr(first, end - first);
            }
            at = end;
        }
        if (!wanted)
            continue;
        // The user's value is attribute text already; only our quote must not end it.
        for (size_t q = value.find(L'"'); q != std::wstring::npos; q = value.find(L'"', q))
            value.replace(q, 1, L"&quot;");
        while (!value.empty() && std::iswspace(value.back()))
            value.pop_back();
        if (!value.empty())
            ours += (ours.empty() ? L"" : std::wstring(1, separator)) + value;
        while (space(at))
            ++at;
        attributes.erase(start, at - start);
        at = start;
    }
    // What is left keeps its leading blank.
    while (!attributes.empty() && std::iswspace(attributes.back()))
        attributes.pop_back();
    if (!attributes.empty() && !std::iswspace(attributes.front()))
        attributes.insert(attributes.begin(), L' ');
    return ours;
}

std::wstring HtmlCodeWriter::Code(const HTMLAnnotationListOwner& owner, int32_t slot, const Tokens& tokens)
{
    const HTMLAnnotationElement* element = owner.FindFragment(slot);
    if (!element || element->IsEmpty() || element->GetText() == HTMLAnnotationListOwner::GetPlaceholderText(*element))
        return {};
    return ReplaceCodeTokens(element->GetText(), tokens);
}

std::wstring HtmlCodeWriter::StyleAttribute(const HTMLAnnotationListOwner& owner, int32_t slot, const Tokens& tokens)
{
    return EscapeHtmlAttribute(Code(owner, slot, tokens));
}

std::wstring HtmlCodeWriter::StyleElement(const HTMLAnnotationListOwner& owner, int32_t slot, const Tokens& tokens)
{
    // "</" cannot appear in CSS outside a string or comment, where "<\/"
    // reads the same; the element then ends only where the page ends it.
    std::wstring code = Code(owner, slot, tokens);
    for (size_t pos = code.find(L"</"); pos != std::wstring::npos; pos = code.find(L"</", pos + 3))
        code.insert(pos + 1, 1, L'\\');
    return code;
}

std::wstring HtmlCodeWriter::TagAttributes(const HTMLAnnotationListOwner& owner, int32_t slot, const Tokens& tokens)
{
    const std::wstring code = Code(owner, slot, tokens);
    return code.empty() ? code : L" " + code;
}

bool HtmlCodeWriter::HasMainDivCode(const HTMLAnnotationListOwner& owner)
{
    const Tokens none;
    for (int32_t slot = 6833; slot <= 6836; ++slot)
        if (!Code(owner, slot, none).empty())
            return true;
    return false;
}
