#include "web/export/resources/EPSRender.h"

#include "web/export/resources/OpaqueRows.h"

#include <libspectre/spectre.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

// A private temporary copy of the PostScript (the interpreter reads files),
// removed when done.
class TempPostScript {
public:
    explicit TempPostScript(std::string_view bytes)
    {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "vt-eps-XXXXXX").string();
        if (ec)
            return;
        const int fd = mkstemp(pattern.data());
        if (fd < 0)
            return;
        m_path = pattern;
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += size_t(n);
        }
        m_ok = close(fd) == 0 && done == bytes.size();
    }
    ~TempPostScript()
    {
        if (!m_path.empty())
            std::remove(m_path.c_str());
    }
    bool Ok() const { return m_ok; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    bool m_ok = false;
};

struct Free {
    void operator()(SpectreDocument* d) const { spectre_document_free(d); }
    void operator()(SpectrePage* p) const { spectre_page_free(p); }
    void operator()(SpectreRenderContext* rc) const { spectre_render_context_free(rc); }
};

} // namespace

Kernel::CPtr<OrvelGDI::CLtBitmap> RenderEPS(std::string_view postScript, const EPSBox& box, double scale)
{
    const int width = static_cast<int>(std::lround(box.Width() * scale));
    const int height = static_cast<int>(std::lround(box.Height() * scale));
    if (width <= 0 || height <= 0 || postScript.empty())
        return nullptr;
    TempPostScript file(postScript);
    if (!file.Ok())
        return nullptr;
    std::unique_ptr<SpectreDocument, Free> document(spectre_document_new());
    spectre_document_load(document.get(), file.Path().c_str());
    if (spectre_document_status(document.get()) != SPECTRE_STATUS_SUCCESS)
        return nullptr;
    std::unique_ptr<SpectrePage, Free> page(spectre_document_get_page(document.get(), 0));
    if (!page)
        return nullptr;
    int pageWidth = 0, pageHeight = 0;
    spectre_page_get_size(page.get(), &pageWidth, &pageHeight);
    if (pageWidth <= 0 || pageHeight <= 0)
        return nullptr;
    std::unique_ptr<SpectreRenderContext, Free> rc(spectre_render_context_new());
    spectre_render_context_set_scale(rc.get(), double(width) / pageWidth, double(height) / pageHeight);
    unsigned char* data = nullptr;
    int rowLength = 0;
    spectre_page_render(page.get(), rc.get(), &data, &rowLength);
    std::unique_ptr<unsigned char, decltype(&std::free)> pixels(data, &std::free);
    if (!data || spectre_page_status(page.get()) != SPECTRE_STATUS_SUCCESS || rowLength < width * 4)
        return nullptr;

    return OpaqueBitmapFromRows(data, width, height, size_t(rowLength));
}
