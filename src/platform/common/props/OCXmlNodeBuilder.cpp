#include "platform/common/props/OCXmlNodeBuilder.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCXmlValues.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace OCXmlValues;

OCXmlNodeBuilder::OCXmlNodeBuilder(std::wstring& error, std::shared_ptr<const void> textStore)
    : m_error(error), m_textStore(std::move(textStore))
{
}

bool OCXmlNodeBuilder::IsOddAttributeElement(std::string_view elementName)
{
    return SameText(elementName, kAttrElement);
}

void OCXmlNodeBuilder::Start()
{
    m_attrs.clear();
    m_typeList = m_textMode = m_nodeName = m_fork = {};
    m_hasFork = m_hasNodeName = false;
}

bool OCXmlNodeBuilder::AddOwnAttribute(std::string_view key, std::string_view value)
{
    if (SameText(key, kTypes))
        m_typeList = value;
    else if (SameText(key, kFork))
        m_fork = value, m_hasFork = true;
    else if (SameText(key, kEmptyText))
        m_textMode = value;
    else if (!SameText(key, kNodeName))
        return false;
    else if (!m_hasNodeName)
        m_nodeName = value, m_hasNodeName = true;
    return true;
}

const OCPropName& OCXmlNodeBuilder::Name(std::string_view key)
{
    size_t h = key.size();
    if (!key.empty())
        h = h * 31 + static_cast<unsigned char>(key.front()) * 7 + static_cast<unsigned char>(key.back());
    NameSlot& slot = m_names[h % m_names.size()];
    if (slot.key != key) {
        slot.key.assign(key);
        slot.name = OCPropName::FromUtf8(key);
    }
    return slot.name;
}

bool OCXmlNodeBuilder::ParseTypeList(std::string_view typeList)
{
    m_lastTypeList = {};
    m_typeOf.clear();
    m_typeIndexBuilt = false;
    const std::string_view whole = typeList;
    while (!typeList.empty()) {
        size_t end = typeList.find(' ');
        std::string_view item = typeList.substr(0, end);
        size_t colon = item.rfind(':');
        if (colon == std::string_view::npos) {
            m_error = L"bad type list";
            return false;
        }
        std::string_view code = item.substr(colon + 1);
        m_typeOf.push_back({item.substr(0, colon), code, TypeOfCode(code)});
        typeList = end == std::string_view::npos ? std::string_view() : typeList.substr(end + 1);
    }
    m_lastTypeList = whole;
    return true;
}

bool OCXmlNodeBuilder::Apply(std::string_view elementName, OCClassProperty& node)
{
    if (SameText(elementName, kNodeElement)) {
        std::wstring name;
        if (!Unescape(OCFromUtf8(m_nodeName), name)) {
            m_error = L"bad node name";
            return false;
        }
        node.SetName(name);
    } else {
        node.SetName(Name(elementName));
    }
    if (m_hasFork) {
        node.SetForkedFileName(OCFromUtf8(m_fork));
        node.SetPopulated(false);
        return true;
    }

    // Types of the attributes that are not strings, listed in attribute
    // order; siblings usually share one list.
    if (m_typeList != m_lastTypeList) {
        m_shape.clear(); // it points into the type list
        if (!ParseTypeList(m_typeList))
            return false;
    }

    const Attr* const attrs = m_attrs.data();
    const size_t count = m_attrs.size();
    // While the names match the previous element's, so does everything
    // worked out from them: only the rest is worked out again.
    size_t same = 0;
    for (const size_t n = std::min(count, m_shape.size()); same < n && SameText(m_shape[same].key, attrs[same].key);)
        ++same;
    if (same < count)
        LearnShape(same);
    const Shape* const shape = m_shape.data();

    node.ReserveAttributes(count);
    bool keepsText = false;
    for (size_t i = 0; i < count; ++i) {
        const Attr& a = attrs[i];
        const Shape& known = shape[i];
        const Typed* typed = known.typed;
        if (!typed && a.stable) {
            if (known.repeated)
                node.NewStringAttribute(known.name, a.value);
            else
                node.AppendNewStringAttribute(known.name, a.value);
            if (!keepsText) {
                node.KeepText(m_textStore);
                keepsText = true;
            }
            continue;
        }
        const auto store = [&](auto&& value) {
            if (known.repeated)
                node.NewAttribute(known.name) = CVariant(std::forward<decltype(value)>(value));
            else
                node.AppendNewAttribute(known.name, std::forward<decltype(value)>(value));
        };
        if (!(typed ? ParseValueInto(typed->type, typed->code, a.value, store)
                    : ParseValueInto(CVariant::Type::Empty, {}, a.value, store))) {
            m_error = L"bad value of attribute " + OCFromUtf8(a.key);
            return false;
        }
    }
    return true;
}

const OCXmlNodeBuilder::Typed* OCXmlNodeBuilder::TypeOf(std::string_view key)
{
    const size_t count = m_typeOf.size();
    if (count <= kShortList) {
        const Typed* typed = nullptr;
        for (auto& t : m_typeOf)
            if (t.key == key)
                typed = &t;
        return typed;
    }
    // Indexed from the end, so that the last entry of a name is found.
    const auto keyAt = [&](size_t i) { return m_typeOf[count - 1 - i].key; };
    if (!m_typeIndexBuilt) {
        m_typeIndex.Build(count, keyAt);
        m_typeIndexBuilt = true;
    }
    const size_t at = m_typeIndex.Find(key, keyAt);
    return at == m_typeIndex.npos ? nullptr : &m_typeOf[count - 1 - at];
}

void OCXmlNodeBuilder::LearnShape(size_t from)
{
    size_t nextType = from ? m_shape[from - 1].nextType : 0;
    // Whether a name repeats an earlier one: looked up once the element has
    // more than a few attributes.
    const bool indexed = m_attrs.size() > kShortList;
    const auto nameAt = [&](size_t j) -> const std::wstring& { return m_shape[j].name.Get(); };
    if (indexed)
        m_seen.Build(from, nameAt);
    for (size_t i = from; i < m_attrs.size(); ++i) {
        const Attr& a = m_attrs[i];
        const Typed* typed = nullptr;
        if (nextType < m_typeOf.size() && m_typeOf[nextType].key == a.key)
            typed = &m_typeOf[nextType++];
        else
            typed = TypeOf(a.key);
        Shape slot{a.key, Name(a.key), typed, nextType, false};
        if (indexed) {
            slot.repeated = m_seen.Find(slot.name.Get(), nameAt) != m_seen.npos;
        } else {
            for (size_t j = 0; j < i && !slot.repeated; ++j)
                slot.repeated = m_shape[j].name == slot.name;
        }
        if (i < m_shape.size())
            m_shape[i] = std::move(slot);
        else
            m_shape.push_back(std::move(slot));
        if (indexed)
            m_seen.Add(i, nameAt);
    }
}

bool OCXmlNodeBuilder::ApplyText(OCClassProperty& node, std::string_view textMode, std::string_view text,
                                 bool hasText)
{
    if (textMode.empty()) {
        if (hasText)
            node.AddText(OCFromUtf8(text));
    } else if (textMode == "1") {
        node.AddText(L"");
    } else if (textMode == kEscapedString) {
        std::wstring plain;
        if (!Unescape(OCFromUtf8(text), plain)) {
            m_error = L"bad text";
            return false;
        }
        node.AddText(plain);
    } else if (hasText) {
        node.AddText(OCFromUtf8(text));
    }
    return true;
}

std::string_view OCXmlNodeBuilder::Find(std::string_view key) const
{
    for (const Attr& a : m_attrs)
        if (a.key == key)
            return a.value;
    return {};
}

bool OCXmlNodeBuilder::ApplyOddAttribute(OCClassProperty& node)
{
    std::wstring key;
    CVariant value;
    if (!Unescape(OCFromUtf8(Find("n")), key) || !ParseValue(Find("t"), Find("v"), value)) {
        m_error = L"bad attribute element";
        return false;
    }
    node.SetAttribute(OCPropName(key), std::move(value));
    return true;
}
