#include "web/objects/navbars/ComboboxNavBarHtml.h"

#include "web/objects/navbars/NavBarObject.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/site/actions/WebActionJs.h"
#include "web/site/text/HtmlText.h"

#include <cwctype>

namespace ComboboxNavBarHtml {

namespace {

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return true;
}

void CollectChildren(const HyperlinkTree* entry, int depth, const HyperlinkTree* current, const Resolver& resolve,
                     std::vector<Option>& options)
{
    for (; entry; entry = entry->GetNextSibling()) {
        Option option;
        option.name = entry->GetTitle();
        option.depth = depth;
        option.href = resolve(*entry, option.target);
        option.selected = entry == current;
        options.push_back(std::move(option));
        CollectChildren(entry->GetFirstChild(), depth + 1, current, resolve, options);
    }
}

} // namespace

std::vector<Option> CollectOptions(const HyperlinkTree* first, const HyperlinkTree* current, const Resolver& resolve)
{
    std::vector<Option> options;
    for (const HyperlinkTree* page = first; page; page = page->GetNextSibling()) {
        Option option;
        option.name = page->GetTitle();
        if (NavBarObject::HasAddress(*page))
            option.href = resolve(*page, option.target);
        option.selected = page == current && !option.href.empty();
        options.push_back(std::move(option));
        CollectChildren(page->GetFirstChild(), 1, current, resolve, options);
    }
    return options;
}

std::wstring ScriptName(const std::wstring& htmlId)
{
    std::wstring name;
    for (const wchar_t c : htmlId)
        name += (c < 128 && (std::iswalnum(c) || c == L'_')) ? c : L'_';
    if (name.empty())
        return L"navbar";
    if (std::iswdigit(name.front()))
        name.insert(name.begin(), L'_');
    return name;
}

Markup Write(const std::wstring& htmlId, const std::vector<Option>& options, bool includeButton, bool indentChildren,
             const std::wstring& goCaption, int codePage)
{
    Markup markup;
    const std::wstring name = ScriptName(htmlId);
    const std::wstring listId = name + L"_combo";
    if (!options.empty()) {
        bool sameTargets = true;
        for (const Option& option : options)
            sameTargets = sameTargets && SameIgnoringCase(option.target, options.front().target);
        std::wstring& s = markup.script;
        if (!sameTargets) {
            s += L"var " + name + L"_target = [";
            for (size_t i = 0; i < options.size(); ++i)
                s += (i ? L", " : L"") + WebActionJs::QuoteString(options[i].target);
            s += L"];\r\n";
        }
        s += L"function " + name + L"_Go(" + (includeButton ? L"" : L"list") + L") {\r\n";
        if (includeButton)
            s += L"    var list = document.getElementById(" + WebActionJs::QuoteString(listId) + L");\r\n";
        s += L"    var i = list.selectedIndex;\r\n"
             L"    if (i < 0 || !list.options[i].value) return;\r\n";
        const std::wstring target =
            sameTargets ? WebActionJs::QuoteString(options.front().target) : name + L"_target[i]";
        s += L"    var target = " + target + L";\r\n"
             L"    if (target) window.open(list.options[i].value, target);\r\n"
             L"    else window.location.href = list.options[i].value;\r\n"
             L"}\r\n";
    }
    std::wstring& b = markup.body;
    b += L"<select id=\"" + listId + L"\" size=\"1\"";
    if (!includeButton && !options.empty())
        b += L" onchange=\"" + name + L"_Go(this)\"";
    b += L">";
    for (const Option& option : options) {
        b += L"\r\n<option value=\"" + EscapeHtmlAttribute(option.href) + L"\"";
        if (option.href.empty())
            b += L" DISABLED";
        if (option.selected)
            b += L" SELECTED";
        b += L">";
        if (indentChildren)
            for (int i = 0; i < option.depth; ++i)
                b += L"&nbsp;&nbsp;";
        b += EncodeHtmlText(GetHtmlEntityMap(), option.name, codePage) + L"</option>";
    }
    b += L"\r\n</select>";
    if (includeButton)
        b += L"\r\n<input type=\"button\" id=\"" + name + L"_btn\" value=\"" + EscapeHtmlAttribute(goCaption) +
             L"\"" + (options.empty() ? std::wstring() : L" onclick=\"" + name + L"_Go()\"") + L">";
    return markup;
}

} // namespace ComboboxNavBarHtml
