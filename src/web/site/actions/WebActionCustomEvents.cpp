#include "web/site/actions/WebActionCustomEvents.h"

#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"

namespace {

constexpr const wchar_t* kDefaultList =
    L"blur=An element loses focus|change=Field contents change|click=Mouse clicks an object|"
    L"dblclick=Mouse double-clicks an object|error=An error occurs loading an image|focus=An element gets focus=|"
    L"keydown=A key is pressed|keypress=A key is pressed or held down|keyup=A key is released|"
    L"load=The image has finished loading|mousedown=A mouse button is pressed|mousemove=The mouse is moved|"
    L"mouseout=The mouse is moved away from an element|mouseover=The mouse is moved over an element|"
    L"mouseup=A mouse button is released|select=Text is selected";

// The string class's tokenising rule: leading delimiters are skipped, the
// token ends at the next delimiter, and the position moves past it. False at
// the end of the text.
bool NextToken(const std::wstring& text, wchar_t delimiter, size_t& pos, std::wstring& token, size_t& start)
{
    start = text.find_first_not_of(delimiter, pos);
    if (start == std::wstring::npos) {
        pos = text.size();
        return false;
    }
    size_t end = text.find(delimiter, start);
    if (end == std::wstring::npos)
        end = text.size();
    token = text.substr(start, end - start);
    pos = end < text.size() ? end + 1 : end;
    return true;
}

std::wstring ListFromStringTable()
{
    std::wstring list = OCResString(WebActionCustomEvents::kEventListId).AsCString(false);
    return list.empty() ? std::wstring(kDefaultList) : list;
}

} // namespace

WebActionCustomEvents::WebActionCustomEvents() : WebActionCustomEvents(ListFromStringTable()) {}

WebActionCustomEvents::WebActionCustomEvents(std::wstring list) : m_list(std::move(list))
{
    size_t pos = 0;
    std::wstring name, description;
    size_t start = 0, unused = 0;
    while (NextToken(m_list, L'=', pos, name, start)) {
        // The description runs to the next "|", so it may hold a "=".
        if (!NextToken(m_list, L'|', pos, description, unused))
            description.clear();
        m_items.push_back({OCFormatString(L"%s (%s)", name, description), start});
    }
}

int WebActionCustomEvents::FindEvent(const std::wstring& event) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (GetEventName(static_cast<int>(i)) == event)
            return static_cast<int>(i);
    return -1;
}

std::wstring WebActionCustomEvents::GetEventName(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_items.size())
        return {};
    size_t pos = m_items[static_cast<size_t>(index)].position;
    std::wstring name;
    size_t start = 0;
    NextToken(m_list, L'=', pos, name, start);
    return name;
}

std::wstring WebActionCustomEvents::ChooseEvent(int selected, const std::wstring& typed) const
{
    return selected >= 0 ? GetEventName(selected) : typed;
}

unsigned WebActionCustomEvents::Validate(const std::wstring& event, const std::wstring& code)
{
    if (event.empty())
        return kNoEventMessageId;
    if (code.empty())
        return kNoCodeMessageId;
    return 0;
}
