#pragma once
// A PDF file the document places, embedded or linked. Its first page gives
// the picture's size, and is drawn as a picture at the size it is shown at.

#include "web/export/resources/FileResourceKind.h"

#include "platform/geometry/CSize.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <mutex>
#include <optional>

class PdfResource : public FileResourceKind<PdfResource> {
    VT_DECLARE_SERIAL(PdfResource)
public:
    // A page is never drawn larger than this a side.
    static constexpr int kMaxSide = 4096;

    PdfResource();
    explicit PdfResource(OrvelGDI::CGDIResourceManager* manager);
    PdfResource(const PdfResource& other);
    ~PdfResource() override;

    // The first page's size in document units (1000 a point); (0, 0) when the
    // data is not a PDF that opens.
    CSize GetPageSize();
    // The first page drawn on white into width x height pixels (each at most
    // kMaxSide); the picture made for the largest size asked so far serves
    // smaller ones. Null when the page cannot be drawn.
    Kernel::CPtr<OrvelGDI::CLtBitmap> RenderPage(int width, int height);

    const char* GetRuntimeClassName() const override { return "PdfResource"; }

protected:
    void OnDataChanged() override;

private:
    std::mutex m_mutex;
    std::optional<CSize> m_pageSize;
    Kernel::CPtr<OrvelGDI::CLtBitmap> m_page;
};
