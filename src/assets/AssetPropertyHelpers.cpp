#include "assets/AssetPropertyHelpers.h"

namespace {

IClassProperty* Child(IClassProperty* node, const wchar_t* key)
{
    return key ? node->GetChild(key) : node;
}

bool Read(IClassProperty* node, const wchar_t* key, CVariant& value)
{
    return node && key && node->GetAttribute(key, value);
}

// The list-reading rule: when neither the child nor load-defaults, false and
// untouched; else emptied, then each item read by `readItem` (false on any failure).
template <class T, class ItemReader>
bool ReadList(IClassProperty* node, const wchar_t* key, std::vector<T>& list, ItemReader readItem)
{
    IClassProperty* child = Child(node, key);
    if (!child && !node->GetLoadDefaults())
        return false;
    list.clear();
    if (!child)
        return false;
    bool all = true;
    for (IClassProperty* item : child->GetChildren(IClassProperty::ITEM_TAG)) {
        T value{};
        if (!readItem(item, value))
            all = false;
        list.push_back(std::move(value));
    }
    return all;
}

} // namespace

bool PropReadBoolOrFalse(IClassProperty* node, const wchar_t* key, bool& value)
{
    return PropReadWithDefault(node, key, value, false, ReadPropertyBool);
}

bool PropReadIntAttribute(IClassProperty* node, const wchar_t* key, int& value)
{
    CVariant v;
    if (!Read(node, key, v))
        return false;
    value = static_cast<int>(v.ToLong());
    return true;
}

void WriteLongAttribute(IClassProperty* node, const wchar_t* key, int32_t value)
{
    node->AddAttribute(key, CVariant(value));
}

void WriteDoubleAttribute(IClassProperty* node, const wchar_t* key, double value)
{
    node->AddAttribute(key, CVariant(value));
}

void WriteTextAttribute(IClassProperty* node, const wchar_t* key, const std::wstring& value)
{
    node->AddAttribute(key, CVariant(value));
}

void WriteTimeAttribute(IClassProperty* node, const wchar_t* key, const CTime& value)
{
    node->AddAttribute(key, CVariant(static_cast<long long>(value.GetTime())));
}

void PropWriteSize(IClassProperty* node, const wchar_t* key, const CSize& value)
{
    node->AddAttribute(key, CVariant(std::vector<CVariantPoint>{{value.cx, value.cy}}));
}

bool ReadLongAttribute(IClassProperty* node, const wchar_t* key, int32_t& value)
{
    return ReadPropertyInt(node, key, value);
}

bool ReadTimeAttribute(IClassProperty* node, const wchar_t* key, CTime& value)
{
    CVariant v;
    if (!Read(node, key, v))
        return false;
    value = CTime(v.ToInt64());
    return true;
}

bool ReadFileNameAttribute(IClassProperty* node, const wchar_t* key, std::wstring& value)
{
    return PropReadString(node, key, value);
}

bool PropReadSize(IClassProperty* node, const wchar_t* key, CSize& value)
{
    CVariant v;
    std::vector<CVariantPoint> points;
    if (!Read(node, key, v) || v.GetArray(points) != 1)
        return false;
    value = CSize(points[0].x, points[0].y);
    return true;
}

bool ReadDoubleAttribute(IClassProperty* node, const wchar_t* key, double& value)
{
    return PropReadWithDefault(node, key, value, 0.0, [](IClassProperty* n, const wchar_t* k, double& out) {
        CVariant v;
        if (!Read(n, k, v))
            return false;
        out = v.ToDouble();
        return true;
    });
}

bool ReadTimeAttributeOrZero(IClassProperty* node, const wchar_t* key, CTime& value)
{
    return PropReadWithDefault(node, key, value, CTime(0), ReadTimeAttribute);
}

bool ReadFileNameAttributeOrEmpty(IClassProperty* node, const wchar_t* key, std::wstring& value)
{
    return PropReadWithDefault(node, key, value, std::wstring(), ReadFileNameAttribute);
}

bool PropReadSizeOrZero(IClassProperty* node, const wchar_t* key, CSize& value)
{
    return PropReadWithDefault(node, key, value, CSize(0, 0), PropReadSize);
}

int PropReadIntItem(IClassProperty* node, int& value, const wchar_t* key)
{
    IClassProperty* child = Child(node, key);
    return child && PropReadIntAttribute(child, IClassProperty::VALUE_TAG, value) ? 1 : 0;
}

void PropWriteIntItem(IClassProperty* node, int value, const wchar_t* key)
{
    IClassProperty* child = key ? node->AddProperty(key) : node;
    child->AddAttribute(IClassProperty::VALUE_TAG, CVariant(static_cast<int32_t>(value)));
}

void PropWriteIntList(IClassProperty* node, const wchar_t* key, const std::vector<int>& values)
{
    if (values.empty() && !node->GetSaveDefaults())
        return;
    IClassProperty* child = key ? node->AddProperty(key) : node;
    for (int v : values)
        PropWriteIntItem(child, v, IClassProperty::ITEM_TAG);
}

bool PropReadIntList(IClassProperty* node, const wchar_t* key, std::vector<int>& values)
{
    return ReadList(node, key, values, [](IClassProperty* item, int& v) { return PropReadIntItem(item, v, nullptr) == 1; });
}

bool PropReadRefWrapperList(IClassProperty* node, const wchar_t* key, RefWrapperList& list)
{
    return ReadList(node, key, list, [](IClassProperty* item, Kernel::CPtr<DrawObjectRefWrapper>& wrapper) {
        return PropReadRefWrapper(item, nullptr, wrapper);
    });
}

bool PropReadPairMap(IClassProperty* node, const wchar_t* key, std::map<int, std::wstring>& map)
{
    map.clear();
    IClassProperty* child = Child(node, key);
    if (!child)
        return false;
    for (IClassProperty* item : child->GetChildren(IClassProperty::ITEM_TAG)) {
        int first = 0;
        if (PropReadIntItem(item, first, IClassProperty::FIRST_TAG) != 1)
            continue;
        std::wstring text;
        if (IClassProperty* second = item->GetChild(IClassProperty::SECOND_TAG)) {
            if (!second->GetText(text))
                second->ReadClass(text); // an item written with WriteClass
        }
        map[first] = text;
    }
    return true;
}
