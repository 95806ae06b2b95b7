#pragma once
// The first page of a PDF held in memory: its size in points and a raster
// of it on white, for the canvas's PDF objects and for file previews.
#include <functional>
#include <memory>
#include <string_view>

typedef struct _PopplerDocument PopplerDocument;
typedef struct _PopplerPage PopplerPage;

class PdfFirstPage {
public:
    // Not open for bytes that are no PDF or hold no page.
    explicit PdfFirstPage(std::string_view bytes);
    ~PdfFirstPage();
    PdfFirstPage(const PdfFirstPage&) = delete;
    PdfFirstPage& operator=(const PdfFirstPage&) = delete;

    bool IsOpen() const { return m_page != nullptr; }
    // In points; false without a page of some size.
    bool GetSize(double& width, double& height) const;
    // Rows of 32-bit native ARGB pixels, every one opaque, `stride` bytes apart.
    using Rows = std::function<void(const unsigned char* rows, size_t stride)>;
    // The page stretched over width x height pixels, handed to `take`;
    // false when it could not be drawn.
    bool Render(int width, int height, const Rows& take) const;

private:
    struct Unref {
        void operator()(void* object) const;
    };
    std::unique_ptr<PopplerDocument, Unref> m_document;
    std::unique_ptr<PopplerPage, Unref> m_page;
};
