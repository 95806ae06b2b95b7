#include "platform/common/archive/OCZipLayout.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEnd64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kEnd64Signature = 0x06064b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kEnd64LocatorSize = 20;
constexpr std::size_t kEnd64Size = 56;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::size_t kMaxComment = 0xFFFF;

std::uint64_t Le(const unsigned char* p, int bytes)
{
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

bool OCZipLayout::Read(const ReadAt& read, std::uint64_t fileSize)
{
    m_spans.clear();
    if (fileSize < kEndSize)
        return false;
    // The end record: the last signature within the largest comment's reach.
    const std::size_t tail = static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kEndSize + kMaxComment));
    std::vector<unsigned char> end(tail);
    if (!read(fileSize - tail, end.data(), tail))
        return false;
    std::size_t at = tail - kEndSize + 1;
    do {
        --at;
    } while (at > 0 && Le(&end[at], 4) != kEndSignature);
    if (Le(&end[at], 4) != kEndSignature)
        return false;
    const std::uint64_t endOffset = fileSize - tail + at;
    std::uint64_t count = Le(&end[at + 10], 2);
    std::uint64_t directorySize = Le(&end[at + 12], 4);
    std::uint64_t directory = Le(&end[at + 16], 4);
    if (count == 0xFFFF || directorySize == 0xFFFFFFFF || directory == 0xFFFFFFFF) {
        std::array<unsigned char, kEnd64Size> end64{};
        std::array<unsigned char, kEnd64LocatorSize> locator{};
        if (endOffset < kEnd64LocatorSize || !read(endOffset - kEnd64LocatorSize, locator.data(), locator.size()) ||
            Le(locator.data(), 4) != kEnd64LocatorSignature)
            return false;
        const std::uint64_t offset64 = Le(&locator[8], 8);
        if (offset64 > fileSize || fileSize - offset64 < kEnd64Size || !read(offset64, end64.data(), end64.size()) ||
            Le(end64.data(), 4) != kEnd64Signature)
            return false;
        count = Le(&end64[32], 8);
        directorySize = Le(&end64[40], 8);
        directory = Le(&end64[48], 8);
    }
    // Every entry takes at least its fixed part: a count the directory
    // cannot hold is a damaged file, whatever it claims.
    if (directory > fileSize || directorySize > fileSize - directory || count > directorySize / kCentralSize)
        return false;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(directorySize));
    if (!bytes.empty() && !read(directory, bytes.data(), bytes.size()))
        return false;
    m_spans.reserve(static_cast<std::size_t>(count));
    std::size_t p = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (bytes.size() - p < kCentralSize || Le(&bytes[p], 4) != kCentralSignature)
            return false;
        const unsigned char* e = &bytes[p];
        std::uint64_t compressed = Le(e + 20, 4);
        const std::uint64_t size = Le(e + 24, 4);
        const std::size_t nameLength = static_cast<std::size_t>(Le(e + 28, 2));
        const std::size_t extraLength = static_cast<std::size_t>(Le(e + 30, 2));
        const std::size_t commentLength = static_cast<std::size_t>(Le(e + 32, 2));
        std::uint64_t local = Le(e + 42, 4);
        const std::size_t whole = kCentralSize + nameLength + extraLength + commentLength;
        if (bytes.size() - p < whole)
            return false;
        // The 64-bit fields, in their fixed order, for those that overflowed.
        const unsigned char* extra = e + kCentralSize + nameLength;
        for (std::size_t q = 0; q + 4 <= extraLength;) {
            const std::uint64_t id = Le(extra + q, 2);
            const std::size_t length = static_cast<std::size_t>(Le(extra + q + 2, 2));
            if (extraLength - q - 4 < length)
                break;
            if (id == 0x0001) {
                const unsigned char* f = extra + q + 4;
                std::size_t left = length;
                const auto take = [&](std::uint64_t& field) {
                    if (field != 0xFFFFFFFF)
                        return;
                    if (left < 8) {
                        field = UINT64_MAX;
                        return;
                    }
                    field = Le(f, 8);
                    f += 8;
                    left -= 8;
                };
                std::uint64_t uncompressed = size;
                take(uncompressed);
                take(compressed);
                take(local);
            }
            q += 4 + length;
        }
        if (local > fileSize || compressed > fileSize)
            return false;
        m_spans.push_back({local, local + kLocalSize + compressed});
        p += whole;
    }
    return true;
}

bool OCZipLayout::HasOverlap() const
{
    std::vector<Span> spans = m_spans;
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].start < spans[i - 1].end)
            return true;
    return false;
}
