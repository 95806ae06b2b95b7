#pragma once
// Owned child objects in the archive and property-bag forms of the paint classes.

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CObject.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/kernel/CVariant.h"

#include <cmath>
#include <cwchar>
#include <memory>

namespace OrvelGDI {

// An object the reader owns; a stored null is a damaged record.
template <class T>
std::unique_ptr<T> ReadOwned(CArchive& ar)
{
    std::unique_ptr<T> object(static_cast<T*>(ar.ReadNewObject(T::GetThisClass())));
    if (!object)
        ar.ThrowArchive(CArchiveException::genericException);
    return object;
}

// A finite double from an archive; anything else is a damaged record.
inline double ReadFinite(CArchive& ar)
{
    double v = 0;
    ar >> v;
    if (!std::isfinite(v))
        ar.ThrowArchive(CArchiveException::genericException);
    return v;
}

inline bool WriteChild(IClassProperty* parent, const wchar_t* name, const CObject& object)
{
    const auto* handler = dynamic_cast<const IPropHandler*>(&object);
    return handler && parent->AddProperty(name)->WriteObject(object.GetRuntimeClass()->m_lpszClassName, handler);
}

// The object stored under `name`, owned by the caller; null when missing, of
// another kind or unreadable. A stored reference to an object held elsewhere
// is copied, so that the reader always owns what it gets.
template <class T>
std::unique_ptr<T> ReadChild(IClassProperty* node)
{
    if (!node)
        return nullptr;
    IPropHandler* handler = nullptr;
    int error = IClassProperty::READ_OK;
    if (!node->ReadObject(handler, nullptr, error)) {
        node->OnReadFailed(error, handler);
        return nullptr;
    }
    T* object = dynamic_cast<T*>(handler);
    if (node->GetClassName().empty()) // a reference: not ours to keep
        return object ? std::unique_ptr<T>(static_cast<T*>(object->Clone().release())) : nullptr;
    if (!object) {
        delete dynamic_cast<CObject*>(handler);
        return nullptr;
    }
    return std::unique_ptr<T>(object);
}

template <class T>
std::unique_ptr<T> ReadChild(IClassProperty* parent, const wchar_t* name)
{
    return ReadChild<T>(parent->GetChild(name));
}

// A finite double attribute; false when missing or not a number.
inline bool ReadDouble(IClassProperty* node, const wchar_t* name, double& out)
{
    CVariant v;
    if (!node->GetAttribute(name, v))
        return false;
    double d = 0;
    switch (v.GetType()) {
    case CVariant::Type::Empty:
    case CVariant::Type::PointArray:
    case CVariant::Type::Bytes:
        return false;
    case CVariant::Type::String: { // conversions read bad text as 0: refuse it instead
        const std::wstring text = v.ToString();
        wchar_t* end = nullptr;
        d = std::wcstod(text.c_str(), &end);
        if (text.empty() || *end != L'\0')
            return false;
        break;
    }
    default:
        d = v.ToDouble();
    }
    if (!std::isfinite(d))
        return false;
    out = d;
    return true;
}

// An integer attribute, or `fallback` when missing.
inline long ReadInt(IClassProperty* node, const wchar_t* name, long fallback)
{
    return node->HasAttribute(name) ? node->GetAttributeInt(name) : fallback;
}

} // namespace OrvelGDI
