#include "web/site/htmlcompat/HtmlListAtts.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CNumberFormatter.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CStory.h"
#include "web/site/text/HtmlListStyles.h"

namespace {

// The bullets of styles 1 to 3, and the number forms of styles 4 to 8.
constexpr const wchar_t* kHtmlBullets[] = {L"\u25CF", L"\u25AA", L"\u25CB"};
constexpr int kHtmlNumbers[] = {Story::NumberFormat::kArabic, Story::NumberFormat::kUpperLetter,
                                Story::NumberFormat::kLowerLetter, Story::NumberFormat::kUpperRoman,
                                Story::NumberFormat::kLowerRoman};

std::wstring FontAt(const Story::CStory& story, size_t at)
{
    const Kernel::CPtr<const Story::CGlyphAttsDelta> atts = story.GetGlyphAtts(at);
    const CVariant* font = atts ? atts->Get(Story::GlyphAttNo::kFontName) : nullptr;
    return font && font->GetStringPtr() ? *font->GetStringPtr() : std::wstring();
}

HtmlListDescription Describe(const Story::CParaAtts& para, const std::wstring& font)
{
    HtmlListDescription list;
    if (para.listType == Story::CParaAtts::kBulletList) {
        list.kind = HtmlListDescription::kBullet;
        // Wide characters are UTF-32 here.
        list.bulletText.assign(para.listBullet.begin(), para.listBullet.end());
        list.bulletFont = font;
    } else if (para.listType == Story::CParaAtts::kNumberedList) {
        list.kind = HtmlListDescription::kNumbered;
        list.numberFormat = para.listNumbers;
    }
    return list;
}

} // namespace

Kernel::CPtr<Story::CParaAttsDelta> MakeHtmlListAtt(int style)
{
    if (style < 1 || style > 8)
        return {};
    Kernel::CPtr<Story::CParaAttsDelta> list(new Story::CParaAttsDelta);
    if (style <= 3) {
        list->Add(Story::ParaAttNo::kListType, CVariant(int32_t(Story::CParaAtts::kBulletList)));
        list->Add(Story::ParaAttNo::kListBullet, CVariant(kHtmlBullets[style - 1]));
        return list;
    }
    list->Add(Story::ParaAttNo::kListType, CVariant(int32_t(Story::CParaAtts::kNumberedList)));
    list->Add(Story::ParaAttNo::kListNumbers, CVariant(int32_t(kHtmlNumbers[style - 4])));
    list->Add(Story::ParaAttNo::kListSuffix, CVariant(L"."));
    return list;
}

Kernel::CPtr<Story::CParaAttsDelta> HtmlListChange(const Story::CStory& story, size_t paragraph)
{
    const Kernel::CPtr<const Story::CParaAtts> para = story.GetParagraphCache().GetParaAtts(story, paragraph);
    if (!para || para->listType == Story::CParaAtts::kNoList)
        return {};
    const size_t start = story.GetParagraphs()[paragraph].start;
    const int style = GetListStyleType(Describe(*para, FontAt(story, start)));
    Kernel::CPtr<Story::CParaAttsDelta> change = MakeHtmlListAtt(style);
    if (!change)
        return {};
    // Only what differs; the paragraph's indents stay, since the list's own
    // indent already holds its markers.
    Story::CParaAtts replaced = *para;
    replaced.Apply(*change);
    if (replaced == *para)
        return {};
    if (replaced.listBullet == para->listBullet)
        change->Remove(Story::ParaAttNo::kListBullet);
    if (replaced.listNumbers == para->listNumbers)
        change->Remove(Story::ParaAttNo::kListNumbers);
    if (replaced.listSuffix == para->listSuffix)
        change->Remove(Story::ParaAttNo::kListSuffix);
    if (replaced.listType == para->listType)
        change->Remove(Story::ParaAttNo::kListType);
    return change;
}
