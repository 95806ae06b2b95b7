#include "text/FindGlyphs.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/PrivateFonts.h"
#include "platform/story/CStory.h"
#include "text/GlyphFieldDateTime.h"
#include "text/GlyphFieldDocInfo.h"
#include "text/GlyphFieldVariable.h"

#include <unicode/uchar.h>

#include <array>
#include <mutex>

namespace FindGlyphs {

namespace {

template <class T>
bool Is(const Story::CGlyphPlaceHolder& object)
{
    return dynamic_cast<const T*>(&object) != nullptr;
}

struct Registry {
    std::mutex lock;
    std::array<KindTest, kKindCount> tests{};
    Registry()
    {
        tests[kNote] = &Is<Story::CGlyphNote>;
        tests[kAnchor] = &Is<Story::CGlyphAnchor>;
        tests[kIndexMark] = &Is<Story::CGlyphIndex>;
        tests[kVariableField] = &Is<GlyphFieldVariable>;
        tests[kDateTimeField] = &Is<GlyphFieldDateTime>;
        tests[kSiteInfoField] = &Is<GlyphFieldDocInfo>;
    }
};

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

bool IsWordGlyph(const std::wstring& text, size_t pos)
{
    return pos < text.size() && text[pos] != Story::CGlyphPlaceHolder::kCharacter && u_isalnum(UChar32(text[pos]));
}

// Whether the glyph's attributes already hold the change: laying it over
// them changes nothing.
template <class Delta>
bool Holds(const Delta& atts, const Delta& change)
{
    Delta merged(atts);
    merged.Merge(change);
    return merged == atts;
}

} // namespace

void RegisterKind(int kind, KindTest test)
{
    if (kind <= 0 || kind >= kKindCount)
        return;
    Registry& registry = GetRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    registry.tests[size_t(kind)] = test;
}

bool IsParagraphEnd(const Story::CStory& story, size_t pos)
{
    return pos < story.GetLength() && story.GetText()[pos] == Story::CStory::kParagraphEnd;
}

bool IsCharacter(const Story::CStory& story, size_t pos)
{
    if (pos >= story.GetLength())
        return false;
    const wchar_t c = story.GetText()[pos];
    return c != Story::CStory::kParagraphEnd && Story::CGlyphBreak::GetBreakType(c) == Story::CGlyphBreak::kNone
           && !story.GetPlaceHolder(pos);
}

bool IsOfKind(const Story::CStory& story, size_t pos, int kind)
{
    if (pos >= story.GetLength())
        return false;
    const wchar_t c = story.GetText()[pos];
    switch (kind) {
    case kColumnBreak: return Story::CGlyphBreak::GetBreakType(c) == Story::CGlyphBreak::kColumn;
    case kLineBreak: return Story::CGlyphBreak::GetBreakType(c) == Story::CGlyphBreak::kLine;
    case kFrameBreak: return Story::CGlyphBreak::GetBreakType(c) == Story::CGlyphBreak::kFrame;
    case kPageBreak: return Story::CGlyphBreak::GetBreakType(c) == Story::CGlyphBreak::kPage;
    default: break;
    }
    const Story::CGlyphPlaceHolder* object = story.GetPlaceHolder(pos);
    if (!object || kind <= 0 || kind >= kKindCount)
        return false;
    if (kind == kObject)
        return true;
    Registry& registry = GetRegistry();
    KindTest test;
    {
        std::lock_guard<std::mutex> guard(registry.lock);
        test = registry.tests[size_t(kind)];
    }
    return test && test(*object);
}

bool IsFormatted(int kind)
{
    return kind >= kDateTimeField && kind != kAnchor;
}

int GetPositionFlags(const Story::CStory& story, size_t pos)
{
    const std::wstring& text = story.GetText();
    int flags = 0;
    const bool paragraphStart = pos == 0 || (pos <= text.size() && text[pos - 1] == Story::CStory::kParagraphEnd);
    if (paragraphStart)
        flags |= kParagraphStart;
    if (pos >= text.size() || text[pos] == Story::CStory::kParagraphEnd)
        flags |= kParagraphEnd;
    const bool previousIsWord = !paragraphStart && IsWordGlyph(text, pos - 1);
    const bool isWord = IsWordGlyph(text, pos);
    if (isWord && !previousIsWord)
        flags |= kWordStart;
    if (!isWord && previousIsWord)
        flags |= kWordEnd;
    return flags;
}

bool IsWholeWord(const Story::CStory& story, size_t start, size_t end)
{
    const std::wstring& text = story.GetText();
    const bool startOk = start == 0 || !IsWordGlyph(text, start - 1);
    const bool endOk = end >= text.size() || text[end] == Story::CStory::kParagraphEnd || !IsWordGlyph(text, end);
    return startOk && endOk;
}

bool IsQuoteEquivalent(wchar_t pattern, wchar_t text)
{
    if (pattern == L'\'')
        return text == 0x27 || text == 0x91 || text == 0x92 || text == 0x2018 || text == 0x2019;
    if (pattern == L'"')
        return text == 0x22 || text == 0x93 || text == 0x94 || text == 0x201C || text == 0x201D;
    return false;
}

bool HasFormat(const Story::CStory& story, size_t pos, const Story::CGlyphAttsDelta* glyph,
               const Story::CParaAttsDelta* para)
{
    const bool glyphAsked = glyph && !glyph->IsEmpty();
    const bool paraAsked = para && !para->IsEmpty();
    if (!glyphAsked && !paraAsked)
        return true;
    const auto glyphAtts = story.GetGlyphAtts(pos);
    const auto paraAtts = story.GetParaAtts(pos);
    const Story::CStyleSheet* sheet = story.GetStyleSheet();
    if (!sheet)  // no styles to resolve: the changes themselves must hold it
        return (!glyphAsked || Holds(*glyphAtts, *glyph)) && (!paraAsked || Holds(*paraAtts, *para));
    // Resolved through the styles, so bold from a style counts as bold.
    if (glyphAsked) {
        Story::CGlyphAttsDelta with(*glyphAtts);
        with.Merge(*glyph);
        if (!(*sheet->Flatten(*paraAtts, with) == *sheet->Flatten(*paraAtts, *glyphAtts)))
            return false;
    }
    if (paraAsked) {
        Story::CParaAttsDelta with(*paraAtts);
        with.Merge(*para);
        if (!(*sheet->Flatten(with) == *sheet->Flatten(*paraAtts)))
            return false;
    }
    return true;
}

bool IsInHyperlink(const Story::CStory& story, size_t pos)
{
    if (pos >= story.GetLength())
        return false;
    const auto atts = story.GetGlyphAtts(pos);
    const auto* link = atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink))
                            : nullptr;
    return link && link->HasLink();
}

bool HasMissingFont(const Story::CStory& story, size_t pos)
{
    const Story::CStyleSheet* sheet = story.GetStyleSheet();
    if (pos >= story.GetLength() || !sheet)
        return false;
    const auto resolved = sheet->Flatten(*story.GetParaAtts(pos), *story.GetGlyphAtts(pos));
    return resolved && !resolved->fontName.empty() && !Story::IsFontAvailable(resolved->fontName);
}

} // namespace FindGlyphs
