#pragma once
// A small picture of a PDF file's first page, as the open dialog shows for
// a highlighted file: the page fitted into a square, on white.
#include "app/preview/PreviewPixels.h"

#include <filesystem>
#include <functional>
#include <memory>

class PdfThumbnail {
public:
    static constexpr int kDefaultSide = 100;
    // Null for a file that is no PDF (or has no page), and when `cancelled`
    // answers true before the work is done: a newer request needs none.
    static std::shared_ptr<const PreviewPixels> Make(const std::filesystem::path& path, int side = kDefaultSide,
                                                     const std::function<bool()>& cancelled = nullptr);
    // The size a page of `width` x `height` points takes in a square of
    // `side` pixels: the longer edge fills it, the shorter keeps the shape
    // (at least one pixel).
    static void FitInSquare(double width, double height, int side, int& outWidth, int& outHeight);
};
