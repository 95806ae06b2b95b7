#pragma once
// A file that a document uses (picture, sound, video, any attachment),
// shared by reference count: either embedded (its bytes live in the
// document) or linked (the document names a file on disk).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/classlib/CObject.h"
#include "platform/graphics/pictures/Filter.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

namespace OrvelGDI {

class CGDIResourceManager;
class CLtBitmap;

class DocResource : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_SERIAL(DocResource)

public:
    // Kinds a resource reports through GetType.
    enum ResourceType { kTypeBitmap = 0, kTypeMetafile = 1, kTypeOMetafile = 2, kTypeBorderArt = 3, kTypeFile = 4 };
    // Linked files larger than this are not read into memory.
    static constexpr uintmax_t kMaxDataBytes = uintmax_t(1) << 30;

    DocResource();
    explicit DocResource(CGDIResourceManager* manager);
    // Copies the stored state (file, embedding, data, time stamps), never the count.
    DocResource(const DocResource& other);
    DocResource& operator=(const DocResource& other);
    ~DocResource() override;

    virtual int GetType() const { return kTypeFile; }
    virtual Kernel::CPtr<DocResource> Clone() const;
    // Same kind, same file and embedding, and same data when embedded.
    virtual bool operator==(const DocResource& other) const;
    bool operator!=(const DocResource& other) const { return !(*this == other); }

    void AttachToManager(CGDIResourceManager* manager) { m_manager = manager; }
    CGDIResourceManager* GetManager() const { return m_manager; }

    const std::filesystem::path& GetFileName() const { return m_fileName; }
    void SetFileName(const std::filesystem::path& fileName) { m_fileName = fileName; }

    // Points the resource at a file; with `embed` its bytes are read into the
    // document at once. False when the file cannot be read.
    virtual bool Create(const std::filesystem::path& fileName, bool embed, const Filter::tagImportInfo* info = nullptr);

    // Points the resource at a file that stays outside the document (Create without embedding).
    bool LinkFile(const std::filesystem::path& fileName) { return Create(fileName, false); }
    // Writes the resource's bytes to a file (loading linked ones first),
    // replacing it only once complete; false when there are no bytes or the
    // file cannot be written, and whatever was there stays.
    bool CopyResourceTo(const std::filesystem::path& target);

    // The import options new resources start from (the sub-sampling level
    // of pictures), for the whole program.
    static Filter::tagImportInfo GetDefaultImportInfo();
    static void SetDefaultImportInfo(const Filter::tagImportInfo& info);

    bool IsEmbedded() const { return m_embedded; }
    // Embedding reads the linked file (false when that fails, and the
    // resource stays linked); unembedding keeps the file name only.
    bool SetEmbedding(bool embed);
    bool EmbedFile() { return SetEmbedding(true); }
    bool ConvertToEmbedded() { return SetEmbedding(true); }
    // Keeps a copy of the current bytes as the original, before they are converted.
    bool EmbedOriginal();
    bool HasOriginal() const { return !m_original.empty(); }
    const std::string& GetOriginal() const { return m_original; }

    // The bytes of the resource (the embedded data, or the linked file once loaded).
    const std::string& GetResourceData() const { return m_data; }
    void SetResourceData(std::string data);
    size_t GetDataSize() const { return m_data.size(); }

    // True when the data can be reached: embedded data, or an existing linked file.
    bool ValidateLink(int flags = 0) const;
    // Looks for a missing linked file of the same name in the folders, then
    // in the wizard pictures, then asks the manager; re-points the resource
    // at what is found.
    bool LocateResource(const std::vector<std::filesystem::path>& folders);
    // Looks for the file of a name from a document by its file-name part in
    // the program's wizard-picture folders (ImageFolders); on success the
    // name becomes the found path. The name is never trusted beyond its last part.
    static bool LocateInWizardImages(std::filesystem::path& fileName);
    // The same in the resource-images tree (every folder below the setting).
    static bool LocateInResourceImages(std::filesystem::path& fileName);
    // A linked file changed on disk since the resource last read it.
    bool NeedUpdate() const;
    // Reads the linked file again; false when it cannot be read.
    bool UpdateLinked();
    void UpdateLastModifiedTime();
    int64_t GetLastModifiedTime() const { return m_lastModified; }

    // Loading: linked data is read on first use, or at once unless delayed.
    virtual bool LoadResource();
    virtual void FreeResource();
    bool IsLoaded() const { return m_loaded; }
    void DelayLoad(bool delay) { m_delayLoad = delay; }
    bool GetDelayLoad() const { return m_delayLoad; }
    // Loads a delayed resource now with those options.
    bool DelayLoad(const Filter::tagImportInfo& info);
    const Filter::tagImportInfo& GetImportInfo() const { return m_importInfo; }
    // The filter that reads the resource's data; null until someone sets one.
    const Filter* GetImportFilter() const { return m_importFilter; }
    virtual void SetImportFilter(const Filter* filter) { m_importFilter = filter; }
    // The resource's picture resized to exactly `size` (callers fit it with
    // Filter::GetThumbnailSize); null when it has none (plain files).
    virtual Kernel::CPtr<CLtBitmap> GetPreview(Kernel::PixelSize size);
    // The container format of the data; null for data that is no picture.
    virtual OCGuid GetContainerFormat() const { return {}; }
    // Re-encodes the data in another container format; plain files cannot.
    virtual bool ConvertFormat(const OCGuid& container) { return false; }
    void SetIgnoreICCProfile(bool ignore) { m_importInfo.ignoreICCProfile = ignore; }
    bool GetIgnoreICCProfile() const { return m_importInfo.ignoreICCProfile; }
    // Drops what was decoded from the data (the data itself stays).
    virtual void Unload() {}
    // The extension a copy of the file should carry, without the dot: the
    // file name's by default.
    virtual std::wstring GetPreferredFileExtension() const;

    std::size_t Measure() const override { return m_data.capacity() + m_original.capacity(); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "DocResource"; }

    // Registers the picture library's persistent classes (once, at start-up).
    static void RegisterClasses();

protected:
    // Called when the bytes changed (loaded, replaced, reloaded): derived
    // classes drop what they decoded from the old ones.
    virtual void OnDataChanged() {}
    // For a resource that is made embedded before it has its bytes.
    void SetEmbeddedFlag(bool embedded) { m_embedded = embedded; }
    Filter::tagImportInfo m_importInfo;

private:
    const Filter* m_importFilter = nullptr; // one of Filter::All(), never owned
    bool ReadFileData(const std::filesystem::path& path, std::string& data) const;
    static int64_t FileTime(const std::filesystem::path& path);

    CGDIResourceManager* m_manager = nullptr;
    std::filesystem::path m_fileName;
    bool m_embedded = false;
    bool m_loaded = false;
    bool m_delayLoad = false;
    int64_t m_lastModified = 0;
    std::string m_data;
    std::string m_original;
};

} // namespace OrvelGDI
