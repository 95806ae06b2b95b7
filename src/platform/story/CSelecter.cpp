#include "platform/story/CSelecter.h"

#include "platform/story/CStory.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <memory>
#include <string>
#include <vector>

namespace Story {

namespace {

struct BreakCloser {
    void operator()(UBreakIterator* b) const { ubrk_close(b); }
};

// The word boundaries of the paragraph holding an offset, as story offsets.
std::vector<size_t> Boundaries(const CStory& story, size_t offset)
{
    const auto& paragraphs = story.GetParagraphs();
    const size_t p = story.ParagraphIndex(offset);
    const size_t start = paragraphs[p].start;
    const size_t end = p + 1 < paragraphs.size() ? paragraphs[p + 1].start - 1 : story.GetLength();
    std::u16string units;
    std::vector<size_t> charOf;
    for (size_t i = start; i < end; ++i) {
        const char32_t c = char32_t(story.GetText()[i]);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            units.push_back(char16_t(0xD7C0 + (c >> 10)));
            units.push_back(char16_t(0xDC00 | (c & 0x3FF)));
            charOf.push_back(i);
        } else {
            units.push_back(c > 0x10FFFF ? u'\xFFFD' : char16_t(c));
        }
        charOf.push_back(i);
    }
    charOf.push_back(end);
    std::vector<size_t> bounds{start};
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, BreakCloser> it(
        ubrk_open(UBRK_WORD, "", units.data(), int32_t(units.size()), &err));
    if (U_SUCCESS(err) && !units.empty())
        for (int32_t b = ubrk_following(it.get(), 0); b != UBRK_DONE; b = ubrk_next(it.get()))
            bounds.push_back(charOf[size_t(b)]);
    if (bounds.back() != end)
        bounds.push_back(end);
    return bounds;
}

bool IsSpaceAt(const CStory& story, size_t offset)
{
    return offset < story.GetLength() && u_isUWhiteSpace(UChar32(story.GetText()[offset]));
}

} // namespace

CSelecter::Span CSelecter::WordAt(const CStory& story, size_t offset)
{
    const std::vector<size_t> bounds = Boundaries(story, offset);
    for (size_t i = 0; i + 1 < bounds.size(); ++i)
        if (offset >= bounds[i] && offset < bounds[i + 1])
            return {bounds[i], bounds[i + 1]};
    return {bounds.back(), bounds.back()};
}

size_t CSelecter::WordLeft(const CStory& story, size_t offset)
{
    if (offset == 0)
        return 0;
    const std::vector<size_t> bounds = Boundaries(story, offset - 1);
    // The nearest boundary before the offset that starts something other than space.
    for (size_t i = bounds.size(); i-- > 0;)
        if (bounds[i] < offset && !IsSpaceAt(story, bounds[i]))
            return bounds[i];
    return bounds.front() < offset ? bounds.front() : offset - 1;
}

size_t CSelecter::WordRight(const CStory& story, size_t offset)
{
    const size_t length = story.GetLength();
    if (offset >= length)
        return length;
    const std::vector<size_t> bounds = Boundaries(story, offset);
    for (size_t b : bounds)
        if (b > offset && !IsSpaceAt(story, b))
            return b;
    // Past the paragraph's last word: the next paragraph's start.
    return NextParagraphStart(story, offset);
}

size_t CSelecter::PreviousParagraphStart(const CStory& story, size_t offset)
{
    const auto& paragraphs = story.GetParagraphs();
    const size_t p = story.ParagraphIndex(offset);
    if (paragraphs[p].start < offset)
        return paragraphs[p].start;
    return p > 0 ? paragraphs[p - 1].start : 0;
}

size_t CSelecter::NextParagraphStart(const CStory& story, size_t offset)
{
    const auto& paragraphs = story.GetParagraphs();
    const size_t p = story.ParagraphIndex(offset);
    return p + 1 < paragraphs.size() ? paragraphs[p + 1].start : story.GetLength();
}

} // namespace Story
