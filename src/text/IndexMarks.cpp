#include "text/IndexMarks.h"

#include "platform/story/CGlyphIndex.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelecter.h"
#include "platform/story/CStory.h"
#include "text/TableOfContents.h"

#include <algorithm>
#include <cwctype>

namespace {

constexpr wchar_t kSoftHyphen = 0x00AD;

Story::CGlyphIndex* MarkAt(const Story::CStory& story, size_t pos)
{
    return dynamic_cast<Story::CGlyphIndex*>(story.GetPlaceHolder(pos));
}

bool IsWordCharacter(wchar_t c)
{
    return std::iswalnum(c) != 0;
}

// The text folded for comparison, soft hyphens out, with each folded
// character's offset in the original.
std::wstring Fold(const std::wstring& text, std::vector<size_t>* offsets)
{
    std::wstring folded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kSoftHyphen)
            continue;
        folded += static_cast<wchar_t>(std::towlower(text[i]));
        if (offsets)
            offsets->push_back(i);
    }
    return folded;
}

} // namespace

namespace IndexMarks {

Story::CGlyphIndex* FindNear(const Story::CStory& story, size_t from, size_t to, size_t* at)
{
    const size_t length = story.GetLength();
    to = std::min(to, length);
    for (size_t pos = std::min(from, to); pos < to; ++pos)
        if (Story::CGlyphIndex* mark = MarkAt(story, pos)) {
            if (at)
                *at = pos;
            return mark;
        }
    if (to >= length)
        return nullptr;
    // The gap up to the next word's start.
    const std::wstring& text = story.GetText();
    size_t next = to;
    while (next < length && !IsWordCharacter(text[next]) && text[next] != Story::CStory::kParagraphEnd)
        ++next;
    for (size_t pos = to; pos < next; ++pos)
        if (Story::CGlyphIndex* mark = MarkAt(story, pos)) {
            if (at)
                *at = pos;
            return mark;
        }
    return nullptr;
}

size_t InsertPosition(const Story::CStory& story, size_t pos)
{
    const size_t end = Story::CSelecter::WordAt(story, pos).to;
    if (end > 0 && std::iswspace(story.GetText()[end - 1]))
        return end - 1;
    return end;
}

std::wstring NoSoftHyphen(const std::wstring& text)
{
    std::wstring plain = text;
    std::erase(plain, kSoftHyphen);
    return plain;
}

bool SamePhrase(const std::wstring& a, const std::wstring& b)
{
    return Fold(a, nullptr) == Fold(b, nullptr);
}

std::vector<Place> FindUnmarked(Story::CRoot& root, const std::wstring& phrase)
{
    std::vector<Place> places;
    const std::wstring wanted = Fold(phrase, nullptr);
    if (wanted.empty())
        return places;
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        Story::CStory* story = root.GetStory(s);
        const std::wstring& text = story->GetText();
        std::vector<size_t> offsets;
        const std::wstring folded = Fold(text, &offsets);
        for (size_t hit = folded.find(wanted); hit != std::wstring::npos; hit = folded.find(wanted, hit + 1)) {
            const size_t from = offsets[hit];
            const size_t to = offsets[hit + wanted.size() - 1] + 1;
            const bool wordStart = from == 0 || !IsWordCharacter(text[from - 1]);
            const bool wordEnd = to >= text.size() || !IsWordCharacter(text[to]);
            if (!wordStart || !wordEnd
                || text.substr(from, to - from).find(Story::CStory::kParagraphEnd) != std::wstring::npos)
                continue;
            if (!TableOfContents::GetTocName(*story, from).empty() || FindNear(*story, from, to))
                continue;
            places.push_back({story, from, to});
        }
    }
    return places;
}

} // namespace IndexMarks
