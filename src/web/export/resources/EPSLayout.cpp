#include "web/export/resources/EPSLayout.h"

#include <charconv>
#include <cmath>

namespace {

constexpr unsigned char kDosMagic[4] = {0xC5, 0xD0, 0xD3, 0xC6};
constexpr size_t kDosHeaderSize = 30;
// Beyond this the box would not fit in 32-bit document units (1000 a point).
constexpr double kMaxPoints = 1e6;
constexpr std::string_view kBoxComment = "%%BoundingBox:";

uint32_t ReadLE32(std::string_view bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// A section of the header; false when it does not lie inside the file.
bool ReadSection(std::string_view bytes, size_t at, bool required, EPSSection& section)
{
    section.offset = ReadLE32(bytes, at);
    section.length = ReadLE32(bytes, at + 4);
    if (section.length == 0 && !required) {
        section = {};
        return true;
    }
    // 64-bit sums of 32-bit values cannot wrap.
    return section.length > 0 && section.offset >= kDosHeaderSize && section.offset + section.length <= bytes.size();
}

bool IsLineStart(std::string_view text, size_t at)
{
    return at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r';
}

size_t FindComment(std::string_view text, size_t from, bool last)
{
    size_t found = std::string_view::npos;
    for (size_t at = text.find(kBoxComment, from); at != std::string_view::npos;
         at = text.find(kBoxComment, at + 1)) {
        if (!IsLineStart(text, at))
            continue;
        found = at;
        if (!last)
            break;
    }
    return found;
}

std::string_view LineAfter(std::string_view text, size_t at)
{
    std::string_view rest = text.substr(at + kBoxComment.size());
    const size_t end = rest.find_first_of("\r\n");
    return rest.substr(0, end);
}

// Four numbers (integers by the convention; fractions are rounded outwards).
std::optional<EPSBox> ParseBox(std::string_view line)
{
    double v[4];
    const char* p = line.data();
    const char* end = line.data() + line.size();
    for (double& value : v) {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        const auto result = std::from_chars(p, end, value);
        if (result.ec != std::errc() || !std::isfinite(value) || std::fabs(value) > kMaxPoints)
            return std::nullopt;
        p = result.ptr;
    }
    EPSBox box{static_cast<int32_t>(std::floor(v[0])), static_cast<int32_t>(std::floor(v[1])),
               static_cast<int32_t>(std::ceil(v[2])), static_cast<int32_t>(std::ceil(v[3]))};
    if (box.right <= box.left || box.top <= box.bottom)
        return std::nullopt;
    return box;
}

} // namespace

std::optional<EPSBox> FindEPSBoundingBox(std::string_view postScript)
{
    const size_t first = FindComment(postScript, 0, false);
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = LineAfter(postScript, first);
    if (line.find("(atend)") == std::string_view::npos)
        return ParseBox(line);
    const size_t last = FindComment(postScript, first + 1, true);
    if (last == std::string_view::npos)
        return std::nullopt;
    return ParseBox(LineAfter(postScript, last));
}

std::optional<EPSLayout> ParseEPSLayout(std::string_view bytes)
{
    EPSLayout layout;
    if (bytes.size() >= 4 && bytes.substr(0, 4) == std::string_view(reinterpret_cast<const char*>(kDosMagic), 4)) {
        if (bytes.size() < kDosHeaderSize || !ReadSection(bytes, 4, true, layout.postScript) ||
            !ReadSection(bytes, 12, false, layout.wmfPreview) || !ReadSection(bytes, 20, false, layout.tiffPreview))
            return std::nullopt;
    } else {
        layout.postScript = {0, bytes.size()};
    }
    const std::string_view postScript = layout.postScript.Of(bytes);
    if (postScript.substr(0, 2) != "%!")
        return std::nullopt;
    layout.box = FindEPSBoundingBox(postScript);
    return layout;
}
