#include "document/core/PropertyBagHelpers.h"

#include "platform/classlib/CObject.h"
#include "platform/common/props/IPropSession.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IObjectSink.h"

#include <cerrno>
#include <cstdint>
#include <cwchar>

namespace {

// The stored value, not copied: most reads take a number or a few points
// from it, and a copy would allocate for every text and point list.
const CVariant* Read(IClassProperty* prop, const wchar_t* key)
{
    return prop && key ? prop->FindAttributeValue(key) : nullptr;
}

// The write-unless-default rule.
template <class T>
void WriteUnlessDefault(IClassProperty* prop, const wchar_t* key, T value, T def)
{
    if (value != def || prop->GetSaveDefaults())
        prop->AddAttribute(key, CVariant(value));
}

} // namespace

void PropWriteBool(IClassProperty* prop, const wchar_t* key, bool value, bool def)
{
    WriteUnlessDefault(prop, key, value, def);
}

void PropWriteInt(IClassProperty* prop, const wchar_t* key, int32_t value, int32_t def)
{
    WriteUnlessDefault(prop, key, value, def);
}

void PropWriteDword(IClassProperty* prop, const wchar_t* key, uint32_t value, uint32_t def)
{
    WriteUnlessDefault(prop, key, value, def);
}

void PropWriteBoolAlways(IClassProperty* prop, const wchar_t* key, bool value)
{
    prop->AddAttribute(key, CVariant(value));
}

void PropWriteString(IClassProperty* prop, const wchar_t* key, const std::wstring& value)
{
    if (!value.empty() || prop->GetSaveDefaults())
        prop->AddAttribute(key, CVariant(value));
}

void PropWriteEnum(IClassProperty* prop, const wchar_t* key, int value, int def, const wchar_t* const* names)
{
    if (value != def || prop->GetSaveDefaults())
        PropWriteString(prop, key, Kernel::GetEnumName(value, names));
}

bool ReadPropertyBool(IClassProperty* prop, const wchar_t* key, bool& value)
{
    const CVariant* v = Read(prop, key);
    if (!v)
        return false;
    value = v->ToBool();
    return true;
}

bool ReadPropertyInt(IClassProperty* prop, const wchar_t* key, uint32_t& value)
{
    const CVariant* v = Read(prop, key);
    if (!v)
        return false;
    value = v->ToUInt();
    return true;
}

bool ReadPropertyInt(IClassProperty* prop, const wchar_t* key, int32_t& value)
{
    uint32_t v = 0;
    if (!ReadPropertyInt(prop, key, v))
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool PropReadString(IClassProperty* prop, const wchar_t* key, std::wstring& value)
{
    const CVariant* v = Read(prop, key);
    if (!v)
        return false;
    value = v->ToString();
    return true;
}

bool PropReadBool(IClassProperty* prop, const wchar_t* key, bool& value, bool def)
{
    return PropReadWithDefault(prop, key, value, def, ReadPropertyBool);
}

bool PropReadInt(IClassProperty* prop, const wchar_t* key, int32_t& value, int32_t def)
{
    return PropReadWithDefault<int32_t>(prop, key, value, def, static_cast<bool (*)(IClassProperty*, const wchar_t*, int32_t&)>(ReadPropertyInt));
}

bool PropReadInt(IClassProperty* prop, const wchar_t* key, uint32_t& value, uint32_t def)
{
    return PropReadWithDefault<uint32_t>(prop, key, value, def, static_cast<bool (*)(IClassProperty*, const wchar_t*, uint32_t&)>(ReadPropertyInt));
}

bool PropReadStringDefault(IClassProperty* prop, const wchar_t* key, std::wstring& value, const std::wstring& def)
{
    return PropReadWithDefault(prop, key, value, def, PropReadString);
}

bool PropReadStringOrEmpty(IClassProperty* prop, const wchar_t* key, std::wstring& value)
{
    return PropReadStringDefault(prop, key, value, std::wstring());
}

bool PropReadEnum(IClassProperty* prop, const wchar_t* key, int& value, int def, const wchar_t* const* names)
{
    std::wstring name;
    int found = 0;
    if (PropReadStringOrEmpty(prop, key, name) && Kernel::GetEnumFromName(name.c_str(), found, names)) {
        value = found;
        return true;
    }
    if (prop->GetLoadDefaults())
        value = def;
    return false;
}

bool PutChildProperties(IClassProperty* prop, const wchar_t* key, const IPropHandler& object)
{
    IClassProperty* node = key ? prop->AddProperty(key) : prop;
    return object.GetProperties(node);
}

bool GetChildProperties(IClassProperty* prop, const wchar_t* key, IPropHandler& object)
{
    IClassProperty* node = key ? prop->GetChild(key) : prop;
    return node && object.SetProperties(node);
}

std::shared_ptr<CObject> HoldSharedObject(std::unique_ptr<CObject> object)
{
    if (!object)
        return {};
    if (auto* counted = dynamic_cast<const Kernel::CRefCount*>(object.get())) {
        counted->AddRef();
        return std::shared_ptr<CObject>(object.release(), [](CObject* o) {
            dynamic_cast<const Kernel::CRefCount*>(o)->Release();
        });
    }
    return std::shared_ptr<CObject>(std::move(object));
}

bool PropHoldsObject(IClassProperty* node)
{
    return node && (node->HasAttribute(OCClassPropertySession::CLASS_TAG) ||
                    node->HasAttribute(OCClassPropertySession::REF_TAG));
}

void WritePropertyObject(IClassProperty* prop, const wchar_t* key, const IPropHandler* object, unsigned flags)
{
    if (!object && !(flags & PROP_WRITE_EMPTY) && !prop->GetSaveDefaults())
        return;
    IClassProperty* node = key ? prop->AddProperty(key) : prop;
    if (!object)
        return;
    if (const char* className = object->GetOutputRuntimeClassName())
        node->WriteObject(className, object);
}

void PropWriteStringList(IClassProperty* node, const wchar_t* key, const std::vector<std::wstring>& strings)
{
    if (strings.empty() && !node->GetSaveDefaults())
        return;
    IClassProperty* child = key ? node->AddProperty(key) : node;
    for (const std::wstring& s : strings)
        child->WriteClass(s, IClassProperty::ITEM_TAG);
}

bool PropReadStringList(IClassProperty* node, const wchar_t* key, std::vector<std::wstring>& strings)
{
    IClassProperty* child = key ? node->GetChild(key) : node;
    if (!child && !node->GetLoadDefaults())
        return false;
    strings.clear();
    if (!child)
        return false;
    bool all = true;
    for (IClassProperty* item : child->GetChildren(IClassProperty::ITEM_TAG)) {
        std::wstring s;
        if (!item->ReadClass(s))
            all = false;
        strings.push_back(std::move(s));
    }
    return all;
}

void PropWriteNumberList(IClassProperty* node, const wchar_t* key, const std::vector<int32_t>& values)
{
    std::vector<std::wstring> texts;
    for (int32_t value : values)
        texts.push_back(std::to_wstring(value));
    PropWriteStringList(node, key, texts);
}

void PropReadNumberList(IClassProperty* node, const wchar_t* key, std::vector<int32_t>& values)
{
    std::vector<std::wstring> texts;
    values.clear();
    PropReadStringList(node, key, texts);
    for (const std::wstring& text : texts) {
        wchar_t* end = nullptr;
        errno = 0;
        const long value = std::wcstol(text.c_str(), &end, 10);
        if (!text.empty() && end && *end == L'\0' && errno == 0 && value >= INT32_MIN && value <= INT32_MAX)
            values.push_back(static_cast<int32_t>(value));
    }
}

void WritePropertyReference(IClassProperty* node, const IPropHandler* object)
{
    auto* session = node && object ? dynamic_cast<OCClassPropertySession*>(node->GetSession()) : nullptr;
    const char* className = object ? object->GetOutputRuntimeClassName() : nullptr;
    if (session && className && session->HoldsObject(object))
        node->WriteObject(className, object);
}

IPropHandler* ReadPropertyReferenceHandler(IClassProperty* node)
{
    if (!node || node->HasAttribute(OCClassPropertySession::CLASS_TAG) ||
        !node->HasAttribute(OCClassPropertySession::REF_TAG))
        return nullptr;
    IPropSession* session = node->GetSession();
    return session ? session->FindObjectAt(node->GetAttributeInt(OCClassPropertySession::REF_TAG)) : nullptr;
}

IPropHandler* ReadPropertyHandler(IClassProperty* prop, const wchar_t* key, IObjectSink* sink, int& error)
{
    IClassProperty* node = key ? prop->GetChild(key) : prop;
    if (!node) {
        error = IClassProperty::READ_MISSING;
        return nullptr;
    }
    // A field may name its object by reference when the object is stored
    // elsewhere (in a fork) and not read yet, or when it is counted (holders
    // share it). Any other object already read (an earlier field's, or a
    // parent's) would have two owners.
    if (!node->HasAttribute(OCClassPropertySession::CLASS_TAG) &&
        node->HasAttribute(OCClassPropertySession::REF_TAG)) {
        IPropSession* session = node->GetSession();
        const IPropHandler* known =
            session ? session->FindObjectAt(node->GetAttributeInt(OCClassPropertySession::REF_TAG)) : nullptr;
        if (known && !dynamic_cast<const Kernel::CRefCount*>(known)) {
            error = IClassProperty::READ_BAD_REFERENCE;
            IPropHandler* none = nullptr;
            node->OnReadFailed(error, none);
            return nullptr;
        }
    }
    IPropHandler* handler = nullptr;
    if (!node->ReadObject(handler, sink, error)) {
        node->OnReadFailed(error, handler);
        return nullptr;
    }
    return handler;
}

namespace {

bool ReadPoints(IClassProperty* prop, const wchar_t* key, CVariantPoint* out, int count)
{
    const CVariant* v = Read(prop, key);
    if (!v)
        return false;
    // One more than wanted, so that a longer list is told apart.
    CVariantPoint points[3];
    if (count > 2 || v->GetArray(points, count + 1) != count)
        return false;
    std::copy(points, points + count, out);
    return true;
}

} // namespace

void WriteRectProperty(IClassProperty* prop, const wchar_t* key, const CRect& value, const CRect& def)
{
    if (value != def || prop->GetSaveDefaults())
        prop->AddAttribute(key, CVariant(std::vector<CVariantPoint>{{value.left, value.top}, {value.right, value.bottom}}));
}

bool ReadRectProperty(IClassProperty* prop, const wchar_t* key, CRect& value)
{
    CVariantPoint p[2];
    if (!ReadPoints(prop, key, p, 2))
        return false;
    value = CRect(p[0].x, p[0].y, p[1].x, p[1].y);
    return true;
}

bool ReadRectProperty(IClassProperty* prop, const wchar_t* key, CRect& value, const CRect& def)
{
    return PropReadWithDefault(prop, key, value, def,
                               [](IClassProperty* p, const wchar_t* k, CRect& v) { return ReadRectProperty(p, k, v); });
}

void WritePointProperty(IClassProperty* prop, const wchar_t* key, CPoint value, CPoint def)
{
    if (value != def || prop->GetSaveDefaults())
        prop->AddAttribute(key, CVariant(std::vector<CVariantPoint>{{value.x, value.y}}));
}

bool ReadPointProperty(IClassProperty* prop, const wchar_t* key, CPoint& value)
{
    CVariantPoint p[1];
    if (!ReadPoints(prop, key, p, 1))
        return false;
    value = CPoint(p[0].x, p[0].y);
    return true;
}

bool ReadPointProperty(IClassProperty* prop, const wchar_t* key, CPoint& value, CPoint def)
{
    return PropReadWithDefault(prop, key, value, def,
                               [](IClassProperty* p, const wchar_t* k, CPoint& v) { return ReadPointProperty(p, k, v); });
}
