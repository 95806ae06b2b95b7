#include "web/export/resources/EPSRender.h"

#include "platform/system/SharedLibrary.h"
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

// The interpreter is opened when the first EPS picture is drawn: it brings
// a PostScript engine and its libraries that most sessions never need.
struct Spectre {
    OrvelSystem::SharedLibrary library;
    bool ok = false;
    decltype(&spectre_document_new) documentNew = nullptr;
    decltype(&spectre_document_load) documentLoad = nullptr;
    decltype(&spectre_document_status) documentStatus = nullptr;
    decltype(&spectre_document_get_page) documentGetPage = nullptr;
    decltype(&spectre_document_free) documentFree = nullptr;
    decltype(&spectre_page_get_size) pageGetSize = nullptr;
    decltype(&spectre_page_render) pageRender = nullptr;
    decltype(&spectre_page_status) pageStatus = nullptr;
    decltype(&spectre_page_free) pageFree = nullptr;
    decltype(&spectre_render_context_new) contextNew = nullptr;
    decltype(&spectre_render_context_set_scale) contextSetScale = nullptr;
    decltype(&spectre_render_context_free) contextFree = nullptr;

    Spectre()
    {
        ok = library.Open("libspectre.so.1") && library.Bind(documentNew, "spectre_document_new") &&
             library.Bind(documentLoad, "spectre_document_load") &&
             library.Bind(documentStatus, "spectre_document_status") &&
             library.Bind(documentGetPage, "spectre_document_get_page") &&
             library.Bind(documentFree, "spectre_document_free") &&
             library.Bind(pageGetSize, "spectre_page_get_size") && library.Bind(pageRender, "spectre_page_render") &&
             library.Bind(pageStatus, "spectre_page_status") && library.Bind(pageFree, "spectre_page_free") &&
             library.Bind(contextNew, "spectre_render_context_new") &&
             library.Bind(contextSetScale, "spectre_render_context_set_scale") &&
             library.Bind(contextFree, "spectre_render_context_free");
    }
};

const Spectre* LoadSpectre()
{
    static const Spectre spectre; // opened once, by the first caller
    return spectre.ok ? &spectre : nullptr;
}

struct Free {
    const Spectre* api;
    void operator()(SpectreDocument* d) const { api->documentFree(d); }
    void operator()(SpectrePage* p) const { api->pageFree(p); }
    void operator()(SpectreRenderContext* rc) const { api->contextFree(rc); }
};

} // namespace

Kernel::CPtr<OrvelGDI::CLtBitmap> RenderEPS(std::string_view postScript, const EPSBox& box, double scale)
{
    const int width = static_cast<int>(std::lround(box.Width() * scale));
    const int height = static_cast<int>(std::lround(box.Height() * scale));
    if (width <= 0 || height <= 0 || postScript.empty())
        return nullptr;
    const Spectre* api = LoadSpectre();
    if (!api)
        return nullptr;
    TempPostScript file(postScript);
    if (!file.Ok())
        return nullptr;
    const Free deleter{api};
    std::unique_ptr<SpectreDocument, Free> document(api->documentNew(), deleter);
    api->documentLoad(document.get(), file.Path().c_str());
    if (api->documentStatus(document.get()) != SPECTRE_STATUS_SUCCESS)
        return nullptr;
    std::unique_ptr<SpectrePage, Free> page(api->documentGetPage(document.get(), 0), deleter);
    if (!page)
        return nullptr;
    int pageWidth = 0, pageHeight = 0;
    api->pageGetSize(page.get(), &pageWidth, &pageHeight);
    if (pageWidth <= 0 || pageHeight <= 0)
        return nullptr;
    std::unique_ptr<SpectreRenderContext, Free> rc(api->contextNew(), deleter);
    api->contextSetScale(rc.get(), double(width) / pageWidth, double(height) / pageHeight);
    unsigned char* data = nullptr;
    int rowLength = 0;
    api->pageRender(page.get(), rc.get(), &data, &rowLength);
    std::unique_ptr<unsigned char, decltype(&std::free)> pixels(data, &std::free);
    if (!data || api->pageStatus(page.get()) != SPECTRE_STATUS_SUCCESS || rowLength < width * 4)
        return nullptr;

    return OpaqueBitmapFromRows(data, width, height, size_t(rowLength));
}
