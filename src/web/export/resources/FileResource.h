#pragma once
// A document resource for an arbitrary file that the site carries (a sound,
// a video, an applet, an attachment), embedded in the document or linked,
// with the graphics library's embedding and linking unchanged. The kinds of
// file resource (SoundResource, VideoResource, JavaClassResource) derive from it.
// Resources read from records of schema 2 carry their output location,
// which a resource output pair takes over.

#include "attributes/WebOutputFile.h"
#include "platform/graphics/pictures/DocResource.h"

#include <cstddef>
#include <memory>



class FileResource : public OrvelGDI::DocResource {
    VT_DECLARE_SERIAL(FileResource)
public:
    // Version of the record this class writes.
    static constexpr int kArchiveSchema = 3;

    // Made with no manager (dynamic creation).
    FileResource();
    explicit FileResource(OrvelGDI::CGDIResourceManager* manager);
    // The base part of any resource: turns another resource into a file resource.
    explicit FileResource(const OrvelGDI::DocResource& other);
    FileResource(const FileResource& other);
    FileResource& operator=(const FileResource& other);
    ~FileResource() override;

    Kernel::CPtr<OrvelGDI::DocResource> Clone() const override { return Kernel::CPtr<OrvelGDI::DocResource>(new FileResource(*this)); }

    // Points at the file: embedded, the file is read now (false when it cannot
    // be); linked, the resource is made even when the file is missing.
    bool Create(const std::filesystem::path& fileName, bool embed,
                const OrvelGDI::Filter::tagImportInfo* info = nullptr) override;
    // Same object, or the base's equality, which asks for the same class: a
    // sound and a video of one file differ.
    bool operator==(const OrvelGDI::DocResource& other) const override;
    using OrvelGDI::DocResource::operator!=;
    // Reads the linked file's bytes (the resource's data is the file itself).
    bool LoadResource() override;
    virtual void Assign(const FileResource& other);

    // Hash of the file name and of the output location when there is one
    // (stable across runs: site output names use it).
    std::size_t GetHash() const;
    // Stable hash of a text (FNV-1a over its UTF-8 form).
    static std::size_t HashText(std::wstring_view text);

    // The output location an old record carried; null for most resources.
    const WebOutputFile* GetOutputFile() const { return m_outputFile.get(); }
    // Hands the output location over; the resource forgets it.
    std::unique_ptr<WebOutputFile> TakeOutputFile() { return std::move(m_outputFile); }

    // Own version (written 3), then the base's record; version 0 records
    // carry the data after it.
    void Serialize(CArchive& ar) override;
    const char* GetRuntimeClassName() const override { return "FileResource"; }

private:
    std::unique_ptr<WebOutputFile> m_outputFile;
};

// Registers the resource classes of the site export (once, at start-up).
void RegisterResourceClasses();
