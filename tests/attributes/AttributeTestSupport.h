#pragma once
// Archive and property-bag round trips for the attribute tests.

#include "attributes/RegisterAttributeClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace attrtest {

// Bytes written by `write` into a storing archive.
inline std::string Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.Detach();
}

inline void Load(std::string bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

template <class T>
std::string StoreRecord(T& object)
{
    return Store([&](CArchive& ar) { object.Serialize(ar); });
}

template <class T>
void LoadRecord(T& object, std::string bytes)
{
    Load(std::move(bytes), [&](CArchive& ar) { object.Serialize(ar); });
}

// A fresh bag in its own session.
struct Bag {
    explicit Bag(bool saveDefaults = false, bool loadDefaults = false)
        : session(OCClassPropertySession::Create()), node(session->CreateProperty(L"Bag"))
    {
        RegisterAttributeClasses();
        session->SetSaveDefaults(saveDefaults);
        session->SetLoadDefaults(loadDefaults);
    }
    std::vector<std::wstring> AttributeNames() const
    {
        std::vector<std::wstring> names;
        for (const auto& [name, value] : node->GetAttributes())
            names.push_back(name);
        return names;
    }
    std::shared_ptr<OCClassPropertySession> session;
    IClassProperty* node;
};

} // namespace attrtest
