#include "platform/story/CListCounter.h"

#include "platform/story/CNumberFormatter.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CStory.h"

#include <array>

namespace Story {

std::vector<std::wstring> CListCounter::Markers(const CStory& story, CParagraphCache& cache)
{
    const size_t count = story.GetParagraphs().size();
    std::vector<std::wstring> markers(count);
    // The last number given at each level (a list may start at 0).
    constexpr int kNotStarted = -1;
    std::array<int, CParaAtts::kMaxListLevel + 1> numbers;
    numbers.fill(kNotStarted);
    for (size_t p = 0; p < count; ++p) {
        const Kernel::CPtr<const CParaAtts> para = cache.GetParaAtts(story, p);
        if (para->listType == CParaAtts::kNoList) {
            numbers.fill(kNotStarted);
            continue;
        }
        const size_t level = size_t(para->listLevel);
        for (size_t deeper = level + 1; deeper < numbers.size(); ++deeper)
            numbers[deeper] = kNotStarted;
        if (para->listType == CParaAtts::kBulletList) {
            numbers[level] = kNotStarted;
            markers[p] = para->listBullet;
        } else {
            numbers[level] = para->listRestart || numbers[level] == kNotStarted ? para->listStart : numbers[level] + 1;
            markers[p] = CNumberFormatter::Get(para->listNumbers, numbers[level]) + para->listSuffix;
        }
    }
    return markers;
}

} // namespace Story
