#include "platform/common/config/Key.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/system/OCRegistry.h"

#include <vector>

VT_IMPLEMENT_SERIAL(Key, CObject, VERSIONABLE_SCHEMA | 10)

bool Key::Save(OCRegistry& registry, std::wstring_view section, std::wstring_view name) const
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    const_cast<Key*>(this)->Serialize(ar);  // storing leaves the key as it is
    ar.Close();
    const std::string& bytes = file.GetData();
    return registry.SetBinary(section, name, bytes.data(), bytes.size());
}

bool Key::Load(const OCRegistry& registry, std::wstring_view section, std::wstring_view name)
{
    std::vector<std::uint8_t> bytes;
    if (!registry.Get(section, name, bytes))
        return false;
    const std::string record(bytes.begin(), bytes.end());
    try {
        // Read a fresh key first, so a damaged value leaves this one unchanged;
        // bytes that read once read again.
        std::unique_ptr<CObject> fresh(GetRuntimeClass()->CreateObject());
        if (!fresh)
            return false;
        CMemFile probe(record);
        CArchive probeAr(&probe, CArchive::load);
        fresh->Serialize(probeAr);
        CMemFile file(record);
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        return true;
    } catch (const CException&) {
        return false;
    }
}
