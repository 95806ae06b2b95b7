#pragma once
// Where the PostScript of an EPS file lies, and its bounding box. A plain EPS
// file is PostScript from its first byte; a DOS EPS file starts with a binary
// header that gives the offset and length of the PostScript and of an
// optional TIFF or WMF preview. Every section must lie inside the file: a
// header that points past the end is refused, never followed.

#include <cstdint>
#include <optional>
#include <string_view>

struct EPSSection {
    uint64_t offset = 0;
    uint64_t length = 0;
    bool IsEmpty() const { return length == 0; }
    std::string_view Of(std::string_view bytes) const { return bytes.substr(offset, length); }
};

// The %%BoundingBox comment: lower-left and upper-right corners in points.
struct EPSBox {
    int32_t left = 0, bottom = 0, right = 0, top = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return top - bottom; }
};

struct EPSLayout {
    EPSSection postScript;
    EPSSection tiffPreview; // empty when the header names none
    EPSSection wmfPreview;
    std::optional<EPSBox> box; // none when the comment is missing or unusable
};

// The layout of the file's bytes; none when they are not EPS or the binary
// header's sections do not fit in them.
std::optional<EPSLayout> ParseEPSLayout(std::string_view bytes);
// The first usable %%BoundingBox in the PostScript's header comments, or in
// its trailer when the header defers it with "(atend)".
std::optional<EPSBox> FindEPSBoundingBox(std::string_view postScript);
