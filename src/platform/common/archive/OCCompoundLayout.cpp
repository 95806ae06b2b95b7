#include "platform/common/archive/OCCompoundLayout.h"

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

bool OCCompoundLayout::CountDirectoryEntries(const ReadAt& read, std::uint64_t fileSize, std::uint64_t limit,
                                             std::uint64_t& entries)
{
    entries = 0;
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

    // The directory's chain through the table, read sector by sector.
    const std::uint64_t perDirectorySector = sectorSize / kEntrySize;
    std::vector<std::uint32_t> loaded(fatSectors.size(), kEndOfChain);
    std::uint32_t current = Le32(&header[0x30]);
    std::uint32_t loadedIndex = kEndOfChain;
    std::vector<unsigned char> table(sectorSize);
    for (std::uint64_t hops = 0; current != kEndOfChain; ++hops) {
        if (current > kMaxRegularSector || hops > sectors)
            return false;
        entries += perDirectorySector;
        if (entries > limit)
            return true;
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
    return true;
}
