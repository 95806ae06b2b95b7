#pragma once
// Typed property-bag helpers of the asset and chart code. They follow the
// document model's rules (PropertyBagHelpers.h): writers with a default skip
// it unless the bag saves defaults; readers answer whether the value was there
// and store a default only when the bag loads defaults. A null key means the
// node itself. Readers never throw.

#include "assets/DrawObjectRefWrapper.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CTime.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/CRefCount.h"
#include "platform/geometry/CSize.h"
#include "web/export/resources/FileResource.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Values.
bool PropReadBoolOrFalse(IClassProperty* node, const wchar_t* key, bool& value);
bool PropReadIntAttribute(IClassProperty* node, const wchar_t* key, int& value);
void WriteLongAttribute(IClassProperty* node, const wchar_t* key, int32_t value);
void WriteDoubleAttribute(IClassProperty* node, const wchar_t* key, double value);
void WriteTextAttribute(IClassProperty* node, const wchar_t* key, const std::wstring& value);
void WriteTimeAttribute(IClassProperty* node, const wchar_t* key, const CTime& value);
void PropWriteSize(IClassProperty* node, const wchar_t* key, const CSize& value);
bool ReadLongAttribute(IClassProperty* node, const wchar_t* key, int32_t& value);
bool ReadTimeAttribute(IClassProperty* node, const wchar_t* key, CTime& value);
bool ReadFileNameAttribute(IClassProperty* node, const wchar_t* key, std::wstring& value);
bool PropReadSize(IClassProperty* node, const wchar_t* key, CSize& value);
bool ReadDoubleAttribute(IClassProperty* node, const wchar_t* key, double& value);
bool ReadTimeAttributeOrZero(IClassProperty* node, const wchar_t* key, CTime& value);
bool ReadFileNameAttributeOrEmpty(IClassProperty* node, const wchar_t* key, std::wstring& value);
bool PropReadSizeOrZero(IClassProperty* node, const wchar_t* key, CSize& value);

// Items: a child whose VALUE_TAG attribute holds the value.
int PropReadIntItem(IClassProperty* node, int& value, const wchar_t* key);
void PropWriteIntItem(IClassProperty* node, int value, const wchar_t* key);

// Lists under the child `key`, one ITEM_TAG element per entry. Readers empty
// the list (when the child exists or the bag loads defaults) and answer true
// only when every item read.
void PropWriteIntList(IClassProperty* node, const wchar_t* key, const std::vector<int>& values);
bool PropReadIntList(IClassProperty* node, const wchar_t* key, std::vector<int>& values);
// ITEM_TAG elements holding a FIRST_TAG integer item and a SECOND_TAG text;
// the map is emptied first; false when the child is missing.
bool PropReadPairMap(IClassProperty* node, const wchar_t* key, std::map<int, std::wstring>& map);

// Objects.
inline void PropWriteObject(IClassProperty* node, const wchar_t* key, const IPropHandler* object, unsigned flags = 0)
{
    WritePropertyObject(node, key, object, flags);
}
template <class T>
void PropWriteObject(IClassProperty* node, const wchar_t* key, const std::shared_ptr<T>& object, unsigned flags = 0)
{
    WritePropertyObject(node, key, object.get(), flags);
}
// Counted objects (bitmaps among them) are written through the object itself.
template <class T>
void PropWriteObject(IClassProperty* node, const wchar_t* key, const Kernel::CPtr<T>& object, unsigned flags = 0)
{
    WritePropertyObject(node, key, object.get(), flags);
}

// Reads the child `key` (or the node) as an object that must be a T. On
// success `ref` takes it; otherwise it is untouched, the error code (2 for a
// missing key) is stored when `error` is given, and the answer is false.
template <class T>
bool PropReadCounted(IClassProperty* node, const wchar_t* key, Kernel::CPtr<T>& ref, IObjectSink* sink = nullptr,
                     int* error = nullptr)
{
    T* read = nullptr;
    int code = 0;
    const bool ok = ReadPropertyObject(node, key, read, sink, code);
    if (ok)
        ref.reset(read);
    if (error)
        *error = code;
    return ok;
}

// Inline so that only code that reads bitmaps links the picture library.
inline bool PropReadBitmap(IClassProperty* node, const wchar_t* key, Kernel::CPtr<OrvelGDI::CLtBitmap>& bitmap,
                           IObjectSink* sink = nullptr, int* error = nullptr)
{
    return PropReadCounted(node, key, bitmap, sink, error);
}
inline bool PropReadFileResource(IClassProperty* node, const wchar_t* key, Kernel::CPtr<FileResource>& resource,
                                 IObjectSink* sink = nullptr, int* error = nullptr)
{
    return PropReadCounted(node, key, resource, sink, error);
}
inline bool PropReadRefWrapper(IClassProperty* node, const wchar_t* key, Kernel::CPtr<DrawObjectRefWrapper>& wrapper,
                               IObjectSink* sink = nullptr, int* error = nullptr)
{
    return PropReadCounted(node, key, wrapper, sink, error);
}

using RefWrapperList = std::vector<Kernel::CPtr<DrawObjectRefWrapper>>;
// When neither the child nor load-defaults: false and the list untouched.
// Else the list is emptied and every ITEM_TAG element read as a wrapper and
// appended; an element that fails appends a null entry and makes the answer false.
bool PropReadRefWrapperList(IClassProperty* node, const wchar_t* key, RefWrapperList& list);

namespace assets_detail {
inline const IPropHandler* AsHandler(const IPropHandler* object) { return object; }
template <class T>
const IPropHandler* AsHandler(const Kernel::CPtr<T>& object)
{
    return object.get();
}
template <class T>
const IPropHandler* AsHandler(const std::shared_ptr<T>& object)
{
    return object.get();
}
} // namespace assets_detail

// Nothing for an empty range unless the bag saves defaults; else the child
// `key` with one ITEM_TAG element per entry, written even for a null entry
// so that positions survive. Entries: raw, counted or shared pointers.
template <class It>
void PropWriteObjectList(IClassProperty* node, const wchar_t* key, It first, It last, unsigned /*flags*/ = 0)
{
    if (first == last && !node->GetSaveDefaults())
        return;
    IClassProperty* list = key ? node->AddProperty(key) : node;
    for (; first != last; ++first)
        WritePropertyObject(list, IClassProperty::ITEM_TAG, assets_detail::AsHandler(*first), PROP_WRITE_EMPTY);
}
inline void PropWriteRefWrapperList(IClassProperty* node, const wchar_t* key, const RefWrapperList& list)
{
    PropWriteObjectList(node, key, list.begin(), list.end());
}
inline bool PropWriteHandler(IClassProperty* node, const IPropHandler& handler, const wchar_t* key)
{
    return PutChildProperties(node, key, handler);
}
inline bool PropReadHandler(IClassProperty* node, IPropHandler& handler, const wchar_t* key)
{
    return GetChildProperties(node, key, handler);
}

// Deletes the list's objects and reads every ITEM_TAG child of `key` as an
// object of its own class; false for a missing key or a failed item (which is
// left out).
template <class T>
bool ReadObjectList(IClassProperty* node, const wchar_t* key, std::vector<T*>& list)
{
    for (T* entry : list)
        delete entry;
    list.clear();
    IClassProperty* child = key ? node->GetChild(key) : node;
    if (!child)
        return false;
    bool all = true;
    for (IClassProperty* item : child->GetChildren(IClassProperty::ITEM_TAG)) {
        T* object = nullptr;
        int error = 0;
        if (ReadPropertyObject(item, nullptr, object, nullptr, error))
            list.push_back(object);
        else
            all = false;
    }
    return all;
}
