#include "assets/AssetRefSerialiser.h"

#include "assets/AssetPropertyHelpers.h"

#include <cwchar>

VT_IMPLEMENT_DYNCREATE(AssetRefSerialiser, CObject)

namespace {

const wchar_t kNames[] = L"TableNames";
const wchar_t kTypes[] = L"TableTypes";
const wchar_t kValues[] = L"TableValues";

// The leading decimal number of a text, 0 when there is none (as the C
// library's conversion reads it).
int LeadingNumber(std::wstring_view text)
{
    const std::wstring copy(text);
    return static_cast<int>(std::wcstol(copy.c_str(), nullptr, 10));
}

} // namespace

bool AssetRefSerialiser::AddTable(const std::wstring& name, int kind, const std::vector<AssetRef>& refs)
{
    return m_tables.emplace(TableKey(name, kind), refs).second;
}

const std::vector<AssetRef>* AssetRefSerialiser::GetTable(const std::wstring& name, int kind) const
{
    auto it = m_tables.find(TableKey(name, kind));
    return it == m_tables.end() ? nullptr : &it->second;
}

bool AssetRefSerialiser::GetProperties(IClassProperty* node) const
{
    std::vector<std::wstring> names, values;
    std::vector<int> kinds;
    int position = 0;
    for (const auto& [key, refs] : m_tables) {
        names.push_back(key.first);
        kinds.push_back(key.second);
        for (const AssetRef& ref : refs)
            values.push_back(std::to_wstring(position) + L":" + ref.ToString());
        ++position;
    }
    PropWriteStringList(node, kNames, names);
    PropWriteIntList(node, kTypes, kinds);
    PropWriteStringList(node, kValues, values);
    return true;
}

bool AssetRefSerialiser::SetProperties(IClassProperty* node)
{
    std::vector<std::wstring> names, values;
    std::vector<int> kinds;
    PropReadStringList(node, kNames, names);
    PropReadIntList(node, kTypes, kinds);
    PropReadStringList(node, kValues, values);

    m_tables.clear();
    // Positions of the stored lists, each to its table (none past the kinds).
    std::vector<std::vector<AssetRef>*> byPosition;
    for (size_t i = 0; i < names.size() && i < kinds.size(); ++i)
        byPosition.push_back(&m_tables.try_emplace(TableKey(names[i], kinds[i])).first->second);

    for (const std::wstring& value : values) {
        const size_t colon = value.find(L':');
        if (colon == std::wstring::npos)
            continue;
        const int position = LeadingNumber(std::wstring_view(value).substr(0, colon));
        if (position < 0 || static_cast<size_t>(position) >= byPosition.size())
            continue;
        std::wstring_view text = std::wstring_view(value).substr(colon + 1);
        text = text.substr(0, text.find(L':'));
        AssetRef ref;
        if (ref.FromString(text))
            byPosition[position]->push_back(ref);
    }
    return true;
}
