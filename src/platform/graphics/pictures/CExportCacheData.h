#pragma once
// One picture's record in the document's on-disk export cache: the name of
// its converted copy in the cache folder, whether that copy is kept with the
// saved document, and whether the screen may draw from it.

#include <filesystem>

#include "platform/classlib/CObject.h"
#include "platform/common/OCGuid.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

namespace Kernel {
class CBaseBitmap;
}

namespace OrvelGDI {

class CLtBitmap;

class CExportCacheData : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CExportCacheData)
public:
    // A new record, under a name of its own.
    CExportCacheData();
    // A copy names the same cached file.
    CExportCacheData(const CExportCacheData&) = default;
    CExportCacheData& operator=(const CExportCacheData&) = default;

    const OCGuid& GetId() const { return m_id; }
    // The document's cache folder (not stored: the document sets it after loading).
    void SetCachePath(const std::filesystem::path& folder) { m_folder = folder; }
    const std::filesystem::path& GetCachePath() const { return m_folder; }
    // The cached copy's file; empty without a folder.
    std::filesystem::path GetImageFile() const;
    bool HasCachedImage() const;
    // Writes the copy (PNG, replacing the old one only once complete); false when it cannot.
    bool StoreImage(const Kernel::CBaseBitmap& bitmap);
    // The copy, or null when there is none or it is damaged.
    Kernel::CPtr<CLtBitmap> LoadImage() const;
    // Deletes the copy.
    void Discard();

    // The copy was brought up to date by a full save and belongs with the document.
    bool IsPersistedImage() const { return m_persisted; }
    void SetPersistedImage(bool on) { m_persisted = on; }
    // The screen may draw the cached copy in place of decoding the picture.
    bool GetLoadFromCache() const { return m_loadFromCache; }
    void SetLoadFromCache(bool on) { m_loadFromCache = on; }

    bool operator==(const CExportCacheData& other) const
    {
        return m_id == other.m_id && m_persisted == other.m_persisted;
    }

    // "Id" and "Persisted". An id that is not an identifier (it names a file)
    // is refused, and the record keeps its own.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    void Serialize(CArchive& ar) override;
    const char* GetRuntimeClassName() const override { return "CExportCacheData"; }

private:
    OCGuid m_id;
    std::filesystem::path m_folder;
    bool m_persisted = false;
    bool m_loadFromCache = false;
};

} // namespace OrvelGDI
