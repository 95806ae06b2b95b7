#include "platform/common/archive/OCCompoundLayout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kHeaderFatSlots = 109;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kMaxRegularSector = 0xFFFFFFFA;
const unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

std::uint32_t Le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace

bool OCCompoundLayout::Survey(const ReadAt& read, std::uint64_t fileSize, std::uint64_t limit,
                              DirectorySurvey& survey)
{
    survey = DirectorySurvey{};
    std::array<unsigned char, kHeaderSize> header{};
    if (fileSize < kHeaderSize || !read(0, header.data(), header.size()) ||
        std::memcmp(header.data(), kSignature, sizeof kSignature) != 0)
        return false;
    const unsigned shift = header[0x1E] | header[0x1F] << 8;
    if (shift != 9 && shift != 12)
        return false;
    const std::size_t sectorSize = std::size_t(1) << shift;
    const std::uint64_t sectors = (fileSize - kHeaderSize + sectorSize - 1) / sectorSize;
    const auto sectorAt = [&](std::uint32_t sector, unsigned char* out) {
        return sector < sectors && read(kHeaderSize + std::uint64_t(sector) * sectorSize, out, sectorSize);
    };

    // The sectors of the allocation table: the header's slots, then the chain
    // of sectors that list more. Each table sector describes a different part
    // of the file, so there are never more than the file has sectors.
    const std::uint32_t fatCount = Le32(&header[0x2C]);
    const std::size_t perSector = sectorSize / 4;
    if (fatCount > sectors || fatCount > (sectors + perSector - 1) / perSector + 1)
        return false;
    std::vector<std::uint32_t> fatSectors;
    fatSectors.reserve(fatCount);
    for (std::size_t i = 0; i < kHeaderFatSlots && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(Le32(&header[0x4C + 4 * i]));
    std::vector<unsigned char> sector(sectorSize);
    std::uint32_t more = Le32(&header[0x44]);
    for (std::uint32_t hops = 0; fatSectors.size() < fatCount; ++hops) {
        if (hops > sectors || !sectorAt(more, sector.data()))
            return false;
        for (std::size_t i = 0; i + 1 < perSector && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(Le32(&sector[4 * i]));
        more = Le32(&sector[sectorSize - 4]);
    }

    // The directory's chain through the table, read sector by sector; the
    // entries themselves only while they stay within the limit.
    const std::uint64_t perDirectorySector = sectorSize / kEntrySize;
    std::vector<unsigned char> directory;
    std::uint32_t current = Le32(&header[0x30]);
    std::uint32_t loadedIndex = kEndOfChain;
    std::vector<unsigned char> table(sectorSize);
    for (std::uint64_t hops = 0; current != kEndOfChain; ++hops) {
        if (current > kMaxRegularSector || hops > sectors)
            return false;
        survey.entries += perDirectorySector;
        if (survey.entries > limit)
            return true;
        directory.resize(directory.size() + sectorSize);
        if (!sectorAt(current, directory.data() + directory.size() - sectorSize))
            return false;
        const std::uint32_t index = current / static_cast<std::uint32_t>(perSector);
        if (index >= fatSectors.size())
            return false;
        if (index != loadedIndex) {
            if (!sectorAt(fatSectors[index], table.data()))
                return false;
            loadedIndex = index;
        }
        current = Le32(&table[4 * (current % perSector)]);
    }
    survey.largestFamily = LargestFamily(directory);
    return true;
}

std::uint64_t OCCompoundLayout::LargestFamily(const std::vector<unsigned char>& directory)
{
    // Each storage's children hang from its child link as a tree of left and
    // right siblings. An entry is counted once, in the first family that
    // reaches it, so damaged links that loop or share entries cost no more
    // than the directory's size.
    const std::size_t count = directory.size() / kEntrySize;
    const auto entry = [&](std::size_t i) { return directory.data() + i * kEntrySize; };
    std::vector<bool> seen(count, false);
    std::vector<std::uint32_t> pending;
    std::uint64_t largest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned type = entry(i)[0x42];
        if (type != 1 && type != 5)
            continue;
        std::uint64_t family = 0;
        pending.assign(1, Le32(entry(i) + 0x4C));
        while (!pending.empty()) {
            const std::uint32_t at = pending.back();
            pending.pop_back();
            if (at >= count || seen[at])
                continue;
            seen[at] = true;
            ++family;
            pending.push_back(Le32(entry(at) + 0x44));
            pending.push_back(Le32(entry(at) + 0x48));
        }
        largest = std::max(largest, family);
    }
    return largest;
}
