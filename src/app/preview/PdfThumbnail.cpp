#include "app/preview/PdfThumbnail.h"

#include "web/export/resources/PdfFirstPage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The file's bytes when it starts as a PDF does; empty otherwise.
std::string ReadPdfBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[5] = {};
    if (!in.read(head, 5) || std::memcmp(head, "%PDF-", 5) != 0)
        return {};
    in.seekg(0);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

void PdfThumbnail::FitInSquare(double width, double height, int side, int& outWidth, int& outHeight)
{
    side = std::max(1, side);
    const double longer = std::max(width, height);
    if (!(longer > 0)) {
        outWidth = outHeight = side;
        return;
    }
    outWidth = std::max(1, int(std::lround(side * width / longer)));
    outHeight = std::max(1, int(std::lround(side * height / longer)));
}

std::shared_ptr<const PreviewPixels> PdfThumbnail::Make(const std::filesystem::path& path, int side,
                                                        const std::function<bool()>& cancelled)
{
    auto stop = [&cancelled] { return cancelled && cancelled(); };
    const std::string bytes = ReadPdfBytes(path);
    if (bytes.empty() || stop())
        return nullptr;
    const PdfFirstPage page(bytes);
    double w = 0, h = 0;
    if (!page.GetSize(w, h) || stop())
        return nullptr;
    int width = 0, height = 0;
    FitInSquare(w, h, side, width, height);
    std::shared_ptr<PreviewPixels> pixels;
    page.Render(width, height, [&](const unsigned char* rows, size_t stride) {
        // The page's pixels are native 32-bit ARGB, as the preview's are.
        pixels = std::make_shared<PreviewPixels>(width, height);
        for (int y = 0; y < height; ++y)
            std::memcpy(&pixels->pixels[size_t(y) * size_t(width)], rows + size_t(y) * stride,
                        size_t(width) * sizeof(uint32_t));
    });
    return stop() ? nullptr : pixels;
}
