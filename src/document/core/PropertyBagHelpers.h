#pragma once
// Typed reads and writes of single values, child objects and object lists in a
// property bag, shared by every persistent class.
//
// Rules: a writer with a default writes nothing when the value equals the
// default and the bag does not save defaults (strings: empty is the default).
// A reader answers true only when the key is present; when it is missing and
// the bag loads defaults, the default is stored, else the target is untouched.
// Object helpers take a null key to mean the node itself.

#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/EnumNames.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CObject;

class IObjectSink;

// Flag bit 0 of the object writers: write the entry even for a null object.
constexpr unsigned PROP_WRITE_EMPTY = 1;

void PropWriteBool(IClassProperty* prop, const wchar_t* key, bool value, bool def);
void PropWriteInt(IClassProperty* prop, const wchar_t* key, int32_t value, int32_t def);
void PropWriteDword(IClassProperty* prop, const wchar_t* key, uint32_t value, uint32_t def);
void PropWriteBoolAlways(IClassProperty* prop, const wchar_t* key, bool value);
void PropWriteString(IClassProperty* prop, const wchar_t* key, const std::wstring& value);
void PropWriteEnum(IClassProperty* prop, const wchar_t* key, int value, int def, const wchar_t* const* names);

bool ReadPropertyBool(IClassProperty* prop, const wchar_t* key, bool& value);
bool ReadPropertyInt(IClassProperty* prop, const wchar_t* key, int32_t& value);
bool ReadPropertyInt(IClassProperty* prop, const wchar_t* key, uint32_t& value);
bool PropReadString(IClassProperty* prop, const wchar_t* key, std::wstring& value);
bool PropReadBool(IClassProperty* prop, const wchar_t* key, bool& value, bool def);
bool PropReadInt(IClassProperty* prop, const wchar_t* key, int32_t& value, int32_t def);
bool PropReadInt(IClassProperty* prop, const wchar_t* key, uint32_t& value, uint32_t def);
bool PropReadStringOrEmpty(IClassProperty* prop, const wchar_t* key, std::wstring& value);
bool PropReadStringDefault(IClassProperty* prop, const wchar_t* key, std::wstring& value, const std::wstring& def);
bool PropReadEnum(IClassProperty* prop, const wchar_t* key, int& value, int def, const wchar_t* const* names);

// A list of strings under the child `key`, one ITEM_TAG element per entry.
// The writer omits an empty list unless the bag saves defaults. The reader
// empties the list when the child exists or the bag loads defaults, and
// answers true only when every item read.
void PropWriteStringList(IClassProperty* node, const wchar_t* key, const std::vector<std::wstring>& strings);
bool PropReadStringList(IClassProperty* node, const wchar_t* key, std::vector<std::wstring>& strings);
// Whole numbers in the same form; an item that is no number is dropped.
void PropWriteNumberList(IClassProperty* node, const wchar_t* key, const std::vector<int32_t>& values);
void PropReadNumberList(IClassProperty* node, const wchar_t* key, std::vector<int32_t>& values);

// Rectangles ("Borders"-style) as one attribute of two points, (left, top)
// and (right, bottom); points as one attribute of one point. The writers
// follow the default rule; a reader refuses a value of the wrong shape.
void WriteRectProperty(IClassProperty* prop, const wchar_t* key, const CRect& value, const CRect& def);
bool ReadRectProperty(IClassProperty* prop, const wchar_t* key, CRect& value);
bool ReadRectProperty(IClassProperty* prop, const wchar_t* key, CRect& value, const CRect& def);
void WritePointProperty(IClassProperty* prop, const wchar_t* key, CPoint value, CPoint def);
bool ReadPointProperty(IClassProperty* prop, const wchar_t* key, CPoint& value);
bool ReadPointProperty(IClassProperty* prop, const wchar_t* key, CPoint& value, CPoint def);

// The read-with-default rule over a plain reader.
template <class T, class Reader>
bool PropReadWithDefault(IClassProperty* prop, const wchar_t* key, T& value, const T& def, Reader reader)
{
    if (reader(prop, key, value))
        return true;
    if (prop->GetLoadDefaults())
        value = def;
    return false;
}

// Enumerations with a Kernel::EnumTraits table.
template <class E>
void WriteEnumProperty(IClassProperty* prop, const wchar_t* key, E value, E def)
{
    PropWriteEnum(prop, key, static_cast<int>(value), static_cast<int>(def), Kernel::EnumTraits<E>::c_names);
}
template <class E>
bool ReadEnumProperty(IClassProperty* prop, const wchar_t* key, E& value, E def)
{
    int v = static_cast<int>(value);
    bool found = PropReadEnum(prop, key, v, static_cast<int>(def), Kernel::EnumTraits<E>::c_names);
    value = static_cast<E>(v);
    return found;
}

// An embedded object that always exists, in the child `key` (or the node).
bool PutChildProperties(IClassProperty* prop, const wchar_t* key, const IPropHandler& object);
bool GetChildProperties(IClassProperty* prop, const wchar_t* key, IPropHandler& object);

// An optional owned object in the child `key` (or the node), by class name.
// The save-defaults form writes an empty child for an absent object: only a
// node with a class name or a reference holds one.
bool PropHoldsObject(IClassProperty* node);
// An object as a shared one: a counted object (which a reading
// session may share) is held by a reference, any other owned.
std::shared_ptr<CObject> HoldSharedObject(std::unique_ptr<CObject> object);
void WritePropertyObject(IClassProperty* prop, const wchar_t* key, const IPropHandler* object, unsigned flags = 0);

// A field that refers to an object without owning it (a page's master).
// Written into the node only as a reference to an object the session has
// written already; anything else leaves the node empty. Reading accepts only
// a reference to an object the session has read already: a stored object
// there would have no owner.
void WritePropertyReference(IClassProperty* node, const IPropHandler* object);
IPropHandler* ReadPropertyReferenceHandler(IClassProperty* node);
template <class T>
T* ReadPropertyReference(IClassProperty* node)
{
    return dynamic_cast<T*>(ReadPropertyReferenceHandler(node));
}

// Reads the object stored in the child `key` (or the node). On success the new
// object is handed out; otherwise null, the error (2 when the key is missing)
// and false, and a half-read object has been cleaned up. The object is owned:
// a reference to an object that the session has already read is refused,
// unless the object is counted (Kernel::CRefCount), which holders share.
IPropHandler* ReadPropertyHandler(IClassProperty* prop, const wchar_t* key, IObjectSink* sink, int& error);

template <class T>
bool ReadPropertyObject(IClassProperty* prop, const wchar_t* key, T*& object, IObjectSink* sink, int& error)
{
    object = nullptr;
    IPropHandler* handler = ReadPropertyHandler(prop, key, sink, error);
    if (!handler)
        return false;
    object = dynamic_cast<T*>(handler);
    if (!object) {
        error = IClassProperty::READ_UNKNOWN_CLASS;
        IClassProperty* node = key ? prop->GetChild(key) : prop;
        node->OnReadFailed(error, handler);
        return false;
    }
    return true;
}

// The keeping form: on success the object held before is destroyed; on failure
// a held object stays and the answer is true.
template <class T>
bool ReadPropertyObjectKeep(IClassProperty* prop, const wchar_t* key, T*& object, IObjectSink* sink, int& error)
{
    T* held = object;
    T* read = nullptr;
    if (ReadPropertyObject(prop, key, read, sink, error)) {
        if (held != read)
            delete held;
        object = read;
        return true;
    }
    object = held;
    return held != nullptr;
}

// A list of owned objects (null entries allowed) under the child `key`, one
// ITEM_TAG element per entry so that positions survive.
template <class It>
void WritePropertyObjectList(IClassProperty* prop, const wchar_t* key, It first, It last)
{
    if (first == last && !prop->GetSaveDefaults())
        return;
    IClassProperty* list = key ? prop->AddProperty(key) : prop;
    for (; first != last; ++first)
        WritePropertyObject(list, IClassProperty::ITEM_TAG, *first, PROP_WRITE_EMPTY);
}
template <class T>
void WritePropertyObjectList(IClassProperty* prop, const wchar_t* key, const std::vector<T*>& list)
{
    WritePropertyObjectList(prop, key, list.begin(), list.end());
}

// Replaces the list's objects by the stored ones (a failed item is a null
// entry); true only when every item read. A missing key leaves the list unless
// the bag loads defaults, which empties it.
template <class T>
bool ReadPropertyObjectList(IClassProperty* prop, const wchar_t* key, std::vector<T*>& list)
{
    IClassProperty* node = key ? prop->GetChild(key) : prop;
    if (!node && !prop->GetLoadDefaults())
        return false;
    for (T* entry : list)
        delete entry;
    list.clear();
    if (!node)
        return false;
    bool all = true;
    for (IClassProperty* item : node->GetChildren(IClassProperty::ITEM_TAG)) {
        T* object = nullptr;
        int error = 0;
        // An empty item is a null entry written on purpose, not a failure.
        if (item->HoldsObject() && !ReadPropertyObjectKeep(item, nullptr, object, nullptr, error))
            all = false;
        list.push_back(object);
    }
    return all;
}
