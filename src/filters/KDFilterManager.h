#pragma once
// The program's one picture-filter manager over the graphics library's:
// the single road by which picture files enter a document. A file the
// document already holds as a resource (same file, same embedding, and for
// an embedded copy the same file time) is reused; a failed import tells the
// user why, unless the manager is quiet.
#include "platform/graphics/pictures/FilterManager.h"

#include <filesystem>
#include <string>

class KendrelDoc;

class KDFilterManager : public OrvelGDI::FilterManager {
public:
    // Pictures of more pixels are refused.
    static constexpr int64_t kImageSizeLimit = 64000000;

    // The instance, made on first use; every call makes it the graphics
    // library's current manager too.
    static KDFilterManager* GetInstance();

    // `document` may be null: the picture then belongs to no resource table.
    Kernel::CPtr<OrvelGDI::DocResource> ImportPictureFile(KendrelDoc* document, const std::filesystem::path& path,
                                                          bool embed);
    Kernel::CPtr<OrvelGDI::DocResource> ImportPictureFile(OrvelGDI::CGDIResourceManager* resources,
                                                          const std::filesystem::path& path, bool embed) override;
    // Picture bytes (in the container format given, or found from the bytes
    // when it is null) as a new embedded resource of the document; nothing
    // is reused and nothing is told.
    Kernel::CPtr<OrvelGDI::DocResource> ImportPictureData(KendrelDoc* document, std::string bytes,
                                                          const OCGuid& container);

    // The prepared text of the last failure (a picture too large); empty when none.
    const std::wstring& GetLastErrorText() const { return m_lastErrorText; }
    void OnImageTooLarge(const std::filesystem::path& path, Kernel::PixelSize size) const override;

private:
    KDFilterManager();
    // A GIF of more than one frame, within the size limit: the site publishes
    // it as it is, so it becomes an animated-GIF resource, not a bitmap.
    bool IsAnimatedGif(const std::filesystem::path& path) const;
    void ReportFailure(const std::filesystem::path& path) const;

    mutable std::wstring m_lastErrorText;
};
