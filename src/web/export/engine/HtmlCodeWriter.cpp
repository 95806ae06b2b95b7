#include "web/export/engine/HtmlCodeWriter.h"

#include "web/export/code/HTMLAnnotationListOwner.h"
#include "web/export/code/MergeTokens.h"
#include "web/site/text/HtmlText.h"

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
