#include "document/records/DocFormat.h"

#include "platform/common/OCResString.h"
#include "platform/system/OCRegistry.h"

#include <cwchar>
#include <cwctype>

namespace {

// The items of a comma-separated list, trimmed.
class ItemList {
public:
    explicit ItemList(const std::wstring& text) : m_text(text) {}
    bool NextString(std::wstring& item)
    {
        if (m_pos > m_text.size())
            return false;
        size_t end = m_text.find(L',', m_pos);
        if (end == std::wstring::npos)
            end = m_text.size();
        item = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        while (!item.empty() && std::iswspace(item.front()))
            item.erase(item.begin());
        while (!item.empty() && std::iswspace(item.back()))
            item.pop_back();
        return true;
    }
    bool NextLong(int& value)
    {
        std::wstring item;
        if (!NextString(item) || item.empty())
            return false;
        try {
            size_t used = 0;
            value = std::stoi(item, &used);
            return used == item.size();
        } catch (...) {
            return false;
        }
    }
    // A missing measure reads as 0.
    int NextMeasure()
    {
        std::wstring item;
        return NextString(item) ? DocFormat::ParseMeasure(item) : 0;
    }

private:
    const std::wstring& m_text;
    size_t m_pos = 0;
};

} // namespace

DocFormat::DocFormat(int kind_, int subKind_, const std::wstring& name_, const PageSize& size, int type_, int gap_,
                     int e_, int f_)
    : kind(kind_), pageSize(size), type(type_), subKind(subKind_), gap(gap_), e(e_), f(f_), name(name_)
{
}

void DocFormat::CopyFrom(const DocFormat& o)
{
    if (&o == this)
        return;
    kind = o.kind;
    pageSize = o.pageSize;
    firstMark = o.firstMark;
    secondMark = o.secondMark;
    type = o.type;
    subKind = o.subKind;
    gap = o.gap;
    a = o.a;
    b = o.b;
    c = o.c;
    d = o.d;
    e = o.e;
    f = o.f;
    flag = o.flag;
    g = o.g;
    h = o.h;
    if (!o.name.empty())
        name = o.name;
}

void DocFormat::SetCodes(int kindCode, int typeCode, int layoutCode)
{
    if (typeCode >= 1 && typeCode <= 3)
        type = typeCode;
    else if (typeCode == 4 || typeCode == 5)
        type = 0;
    if (kindCode >= 72 && kindCode <= 79) {
        static const int subKinds[] = {4, 5, 6, 7, 0, 1, 2, 3};
        kind = 4;
        subKind = subKinds[kindCode - 72];
    } else if (kindCode == 80) {
        kind = 3;
        subKind = 2;
    } else if (kindCode == 81) {
        kind = 3;
        subKind = 5;
    }
    if (type == 1) {
        const bool single = layoutCode == 21 || layoutCode == 25;
        firstMark = single;
        secondMark = !single;
    }
}

int DocFormat::ParseMeasure(const std::wstring& text)
{
    bool digitsOnly = true;
    for (wchar_t ch : text)
        digitsOnly = digitsOnly && std::iswdigit(ch);
    OCUnit value;
    if (digitsOnly) {
        const double twentieths = std::wcstod(text.c_str(), nullptr);
        value = OCUnit(twentieths * 0.05, OCUnit::UnitId(3));
    } else if (!OCUnit::ParseUnits(text, OCUnit::UnitId(3), value, OCUnit::Locale::C)) {
        return 0;
    }
    return static_cast<int>(value.GetValue(OCUnit::UnitId(PageSize::kDocumentUnit)));
}

bool DocFormat::Parse(const std::wstring& text, bool large)
{
    ItemList items(text);
    int kindCode = 0, typeCode = 0, layoutCode = 0;
    if (!items.NextLong(kindCode) || !items.NextLong(typeCode) || !items.NextLong(layoutCode))
        return false;
    SetCodes(kindCode, typeCode, layoutCode);
    if (large) {
        const int width = items.NextMeasure();
        const int height = items.NextMeasure();
        pageSize.SetSize(CSize(width, height));
        gap = items.NextMeasure();
        return true;
    }
    a = items.NextMeasure();
    b = items.NextMeasure();
    const int width = items.NextMeasure();
    const int height = items.NextMeasure();
    pageSize.SetSize(CSize(width, height));
    e = items.NextMeasure();
    f = items.NextMeasure();
    if (type == 1 && secondMark) {
        c = items.NextMeasure();
        d = items.NextMeasure();
        g = items.NextMeasure();
        h = items.NextMeasure();
    }
    return true;
}

DocFormats::DocFormats()
{
    m_pageSizes.Load();
}

DocFormats::~DocFormats()
{
    for (DocFormat* format : *this)
        delete format;
}

void DocFormats::Load(OCRegistry& registry)
{
    const std::wstring root = OCResString(25111).AsCString();
    const std::wstring largeName = OCResString(35035).AsCString();
    std::vector<std::wstring> categories;
    if (!registry.GetKeyList(root, categories))
        return;
    for (const std::wstring& category : categories) {
        const std::wstring categoryKey = root + L"\\" + category;
        const bool large = registry.GetInt(categoryKey, largeName, 0) != 0;
        std::vector<std::wstring> groups;
        registry.GetKeyList(categoryKey, groups);
        for (const std::wstring& group : groups) {
            std::vector<std::wstring> names, values;
            registry.GetValueNameList(categoryKey + L"\\" + group, names, &values);
            for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
                auto format = std::make_unique<DocFormat>();
                if (!format->Parse(values[i], large))
                    continue;
                format->name = names[i];
                push_back(format.release());
            }
        }
    }
}
