#pragma once
// A document resource holding a picture in the program's own vector format
// (OMetaFile), parsed on first use.

#include "platform/graphics/OMetaFile.h"
#include "platform/graphics/pictures/DocResource.h"

#include <memory>
#include <mutex>

namespace OrvelGDI {

class OMetaFileResource : public DocResource {
    VT_DECLARE_SERIAL(OMetaFileResource)

public:
    OMetaFileResource() = default;
    explicit OMetaFileResource(CGDIResourceManager* manager) : DocResource(manager) {}
    OMetaFileResource(const OMetaFileResource& other) : IPropHandler(other), DocResource(other) {}

    int GetType() const override { return kTypeOMetafile; }
    DocResource* Clone() const override { return new OMetaFileResource(*this); }
    // As DocResource::Create, and false when the file is not such a picture.
    bool Create(const std::filesystem::path& fileName, bool embed, const Filter::tagImportInfo* info = nullptr) override;
    // An embedded resource holding the picture.
    bool CreateFromOMetaFile(const OMetaFile& picture);

    // The picture; null when the data is missing or not such a picture.
    const OMetaFile* GetOMetaFile();
    CRect GetBBox();
    // Playing is as fast as drawing the curves: no preview is needed.
    bool ShouldPreviewByDefault() const { return false; }
    void Unload() override;
    const char* GetRuntimeClassName() const override { return "OMetaFileResource"; }

protected:
    void OnDataChanged() override { Unload(); }

private:
    std::mutex m_mutex;
    std::unique_ptr<OMetaFile> m_picture;
    bool m_parsed = false;
};

} // namespace OrvelGDI
