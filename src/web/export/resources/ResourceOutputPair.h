#pragma once
// A file the site carries and the place the export writes it: a counted
// file resource (may be null) and its own output location. The site's
// attached files, the files of HTML fragments and of file links are kept
// as pairs; the export copies each pair's resource to the pair's path.
#include "attributes/IPageSound.h"
#include "attributes/WebOutputFile.h"
#include "document/core/ISiteResourceEntry.h"
#include "platform/kernel/CRefCount.h"
#include "web/export/resources/FileResource.h"
#include "web/site/files/WebFileName.h"

#include <cstddef>
#include <memory>
#include <string>

class ResourceOutputPair : public CObject, public IPageSound, public ISiteResourceEntry {
    VT_DECLARE_SERIAL(ResourceOutputPair)
public:
    ResourceOutputPair();
    ResourceOutputPair(Kernel::CPtr<FileResource> resource, const WebOutputFile* outputFile);
    ResourceOutputPair(const ResourceOutputPair& other);
    ResourceOutputPair& operator=(const ResourceOutputPair& other);
    ~ResourceOutputPair() override;

    void Assign(const ResourceOutputPair& other);

    const Kernel::CPtr<FileResource>& GetResource() const { return m_resource; }
    void SetResource(Kernel::CPtr<FileResource> resource) { m_resource = std::move(resource); }
    bool HasResource() const { return m_resource != nullptr; }

    WebOutputFile& GetOutputFile() { return *m_outputFile; }
    const WebOutputFile& GetOutputFile() const { return *m_outputFile; }
    // Copies the location into the pair's own.
    void SetOutputFile(const WebOutputFile& outputFile) { m_outputFile->Assign(outputFile); }

    // The published name: the stored name when the user set one, else the
    // resource's file name as the site's naming rules make it.
    std::wstring GetResourceName(const WebFileNameFlags& flags) const;
    // The site-relative path the export writes: saved folder path + name.
    std::wstring GetResourcePath(const WebFileNameFlags& flags) const;

    // No resource, an empty location.
    void Clear();
    // Names nothing to publish: no resource, or one with neither a file
    // name nor data.
    bool IsEmpty() const override;
    // With a resource: its location from an old record replaces the pair's
    // (an empty one when it carried none). Without a resource nothing changes.
    void ResetOutputFile();

    virtual std::size_t GetHash() const;
    bool operator==(const ResourceOutputPair& other) const;
    bool operator!=(const ResourceOutputPair& other) const { return !(*this == other); }

    // As a page's background sound.
    std::unique_ptr<IPageSound> ClonePageSound() const override;
    bool IsSamePageSound(const IPageSound& other) const override;
    bool HasSoundFile() const override { return HasResource(); }
    bool TakeSoundFile(const Kernel::CPtr<OrvelGDI::DocResource>& file) override;
    CObject* AsArchiveObject() override { return this; }

    // Own version 0, the resource as a shared object, then the location.
    void Serialize(CArchive& ar) override;
    // "FileResource", then "WebOutputFile" unless the location is empty.
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ResourceOutputPair"; }

private:
    Kernel::CPtr<FileResource> m_resource;
    std::unique_ptr<WebOutputFile> m_outputFile;
};
