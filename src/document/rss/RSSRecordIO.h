#pragma once
// Reading and writing the parts the feed records share: owned hyperlinks,
// lists of child records, and the times of items.
#include "attributes/Hyperlink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class IClassProperty;

namespace RSSRecordIO {

std::unique_ptr<Hyperlink> CopyLink(const Hyperlink* link);
// A hyperlink child under the key, absent for none.
void WriteLink(IClassProperty* bag, const wchar_t* key, const Hyperlink* link);
// A missing key leaves the link, unless the bag loads defaults (none); a
// child that does not read as a hyperlink also leaves none.
void ReadLink(IClassProperty* bag, const wchar_t* key, std::unique_ptr<Hyperlink>& link);

// "YYYY-MM-DDTHH:MM:SSZ"; empty for none.
std::wstring FormatUtc(std::optional<int64_t> utcSeconds);
// None for an empty or malformed text.
std::optional<int64_t> ParseUtc(const std::wstring& text);

// The children of a list, read by `read` into new elements: the list is
// replaced when the child exists, emptied when it is missing and the bag
// loads defaults, else left.
template <class T, class List, class Read>
void ReadList(IClassProperty* bag, const wchar_t* key, List& list, Read read);

} // namespace RSSRecordIO

#include "platform/common/props/IClassProperty.h"

template <class T, class List, class Read>
void RSSRecordIO::ReadList(IClassProperty* bag, const wchar_t* key, List& list, Read read)
{
    IClassProperty* node = key ? bag->GetChild(key) : bag;
    if (!node && !bag->GetLoadDefaults())
        return;
    list.clear();
    if (!node)
        return;
    for (IClassProperty* child : node->GetChildren(IClassProperty::ITEM_TAG)) {
        auto element = std::make_unique<T>();
        read(*element, child);
        list.push_back(std::move(element));
    }
}
