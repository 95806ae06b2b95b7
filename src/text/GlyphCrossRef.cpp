#include "text/GlyphCrossRef.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CLayout.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/CrossRefTable.h"
#include "text/StoryRoot.h"

#include <algorithm>
#include <cwctype>
#include <functional>

namespace {

const wchar_t* const kTypeNames[] = {L"Anchor", L"Bookmark", L"Heading", L"NumberedParagraph", L"Note",
                                     L"NextFrame", L"PreviousFrame", nullptr};
// Documents carry the first name so spelt.
const wchar_t* const kShowAsNames[] = {L"Pageumber", L"AboveBelow", L"ItemName", L"TextNumber",
                                       L"TextNumberRelativeContext", L"TextNumberFullContext", L"Header",
                                       L"Content", nullptr};
constexpr wchar_t kEllipsis = L'\u2026';
// Content stops at a sentence end only once this many words are left to the limit.
constexpr int kContentReserve = 11;
constexpr int kMinimumSentenceWords = 3;

CrossRefTable* TableOf(const Story::CStory* story)
{
    auto* root = story ? dynamic_cast<StoryRoot*>(story->GetRoot()) : nullptr;
    return root ? &root->GetCrossRefTable() : nullptr;
}

bool IsWordChar(wchar_t c)
{
    return std::iswalnum(c) || c == L'\'' || c > 0x7F;
}

bool IsHeading(const Story::CStory& story, size_t offset)
{
    std::wstring style = story.GetParaAtts(offset)->GetStyleName();
    std::transform(style.begin(), style.end(), style.begin(), [](wchar_t c) { return wchar_t(std::towlower(c)); });
    return style.find(OCResString::TextOr(2070, L"heading")) != std::wstring::npos;
}

size_t ParagraphStart(const Story::CStory& story, size_t offset)
{
    const std::wstring& text = story.GetText();
    offset = std::min(offset, text.size());
    while (offset > 0 && text[offset - 1] != Story::CStory::kParagraphEnd)
        --offset;
    return offset;
}

// The column of the story's first layout that shows the offset.
const Story::CColumn* ColumnAt(const Story::CStory& story, size_t offset)
{
    const Story::CLayout* layout = story.GetFirstLayout();
    if (!layout)
        return nullptr;
    for (size_t i = 0; i < layout->GetColumnCount(); ++i) {
        const Story::CColumn* column = layout->GetColumn(i);
        if (!column->GetLines().empty() && offset >= column->GetStart() && offset < column->GetEnd())
            return column;
    }
    return nullptr;
}

std::wstring Placement(const CRect& field, const CRect& target)
{
    const bool overlap = field.top < target.bottom && target.top < field.bottom;
    const double dx = (target.left + target.right) / 2.0 - (field.left + field.right) / 2.0;
    const double dy = (target.top + target.bottom) / 2.0 - (field.top + field.bottom) / 2.0;
    if (overlap && std::abs(dx) > std::abs(dy))
        return dx < 0 ? OCResString::TextOr(2071, L"left") : OCResString::TextOr(2078, L"right");
    return dy < 0 ? OCResString::TextOr(2064, L"above") : OCResString::TextOr(2067, L"below");
}

} // namespace

GlyphCrossRef::GlyphCrossRef(const GlyphCrossRef& other)
    : Story::CGlyphField(), ICrossRefField(), m_type(other.m_type), m_prefix(other.m_prefix),
      m_suffix(other.m_suffix), m_separator(other.m_separator), m_showAs(other.m_showAs),
      m_forceSeparator(other.m_forceSeparator), m_expandAsHyperlink(other.m_expandAsHyperlink),
      m_contentMaxWords(other.m_contentMaxWords), m_ref(other.m_ref)
{
}

GlyphCrossRef::~GlyphCrossRef() = default;

std::wstring GlyphCrossRef::GetCrossRefTypeLabel(int type)
{
    static const std::pair<unsigned, const wchar_t*> labels[] = {
        {2065, L"Anchor"}, {2068, L"PDF Bookmark"}, {2069, L"Heading"}, {2075, L"Numbered paragraph"},
        {2074, L"Footnote or endnote"}, {2072, L"Next frame"}, {2077, L"Previous frame"}};
    if (type < 0 || type >= kTypeCount)
        return OCResString::TextOr(2079, L"Unknown");
    return OCResString::TextOr(labels[type].first, labels[type].second);
}

std::wstring GlyphCrossRef::GetGotoTargetName() const
{
    switch (m_type) {
    case kAnchor: case kHeading: case kNumberedParagraph: case kNote: return m_ref;
    default: return {};
    }
}

std::wstring GlyphCrossRef::GetDescription() const
{
    return L"{" + OCResString::TextOr(2690, L"CrossRef: ") + (m_ref.empty() ? GetCrossRefTypeLabel(m_type) : m_ref)
           + L"}";
}

size_t GlyphCrossRef::FindOwnOffset(const Story::CStory& story) const
{
    for (const auto& [offset, object] : story.GetPlaceHolders())
        if (object.get() == this)
            return offset;
    return std::wstring::npos;
}

void GlyphCrossRef::TakePrevious(CrossRefResult& result) const
{
    CrossRefTable* table = TableOf(m_story);
    if (!table) {
        result.state = CrossRefResult::kPending;
        return;
    }
    const CrossRefResult& previous = table->GetOrAddResult(const_cast<GlyphCrossRef*>(this));
    if (previous.state == CrossRefResult::kPending) {
        result.state = CrossRefResult::kPending;
        return;
    }
    result.state = CrossRefResult::kProvisional;
    if (result.page == -1)
        result.page = previous.page;
    if (result.itemName.empty())
        result.itemName = previous.itemName;
    if (result.text.empty())
        result.text = previous.text;
}

std::wstring GlyphCrossRef::CollectText(const Story::CStory& story, size_t offset, bool heading) const
{
    const std::wstring& text = story.GetText();
    if (heading) {
        size_t start = ParagraphStart(story, offset);
        while (start > 0 && !IsHeading(story, start))
            start = ParagraphStart(story, start - 1);
        offset = start;
    }
    while (offset > 0 && offset < text.size() && IsWordChar(text[offset - 1]) && IsWordChar(text[offset]))
        --offset;
    const int limit = heading ? INT32_MAX : std::max(1, m_contentMaxWords);
    std::wstring out;
    int words = 0;
    bool inWord = false;
    for (size_t i = offset; i < text.size() && text[i] != Story::CStory::kParagraphEnd; ++i) {
        const wchar_t c = text[i];
        if (c == Story::CGlyphPlaceHolder::kCharacter)
            continue;
        const bool word = IsWordChar(c);
        if (word && !inWord) {
            if (words == limit)
                break;
            ++words;
        }
        inWord = word;
        if (words == 0)
            continue;
        out += c;
        if ((c == L'.' || c == L'?' || c == L'!') && words >= kMinimumSentenceWords
            && (heading || words <= limit - kContentReserve))
            return out;
    }
    if (!heading && words == limit) {
        while (!out.empty() && std::iswspace(out.back()))
            out.pop_back();
        out += kEllipsis;
    }
    return out;
}

void GlyphCrossRef::ValuesFromText(CrossRefResult& result, const Story::CStory& story, size_t offset,
                                   const Story::CStory* own) const
{
    result.inText = true;
    const Story::CColumn* column = ColumnAt(story, offset);
    if (!column || offset >= story.GetLength()) {
        TakePrevious(result);
        return;
    }
    switch (m_showAs) {
    case kTextNumber: case kTextNumberRelative: case kTextNumberFull:
        // The engine numbers no lists: the last known text stands.
        TakePrevious(result);
        return;
    case kHeader: result.text = CollectText(story, offset, true); break;
    case kContent: result.text = CollectText(story, offset, false); break;
    default: break;
    }
    if (column->GetPageNumber() <= 0) {
        TakePrevious(result);
        return;
    }
    result.page = column->GetPageNumber() - 1;
    if (m_showAs == kPageNumber && result.text.empty())
        result.text = OCFormatString(L"%d", column->GetPageNumber());
    result.state = CrossRefResult::kFinal;
    if (m_showAs != kAboveBelow || !result.text.empty() || !own)
        return;
    // Where the target lies from the field.
    const size_t at = FindOwnOffset(*own);
    if (own == &story && at != std::wstring::npos) {
        result.text = offset < at ? OCResString::TextOr(2064, L"above") : OCResString::TextOr(2067, L"below");
        return;
    }
    const Story::CColumn* mine = at == std::wstring::npos ? nullptr : ColumnAt(*own, at);
    if (!mine || mine->GetPageNumber() <= 0) {
        result.text = OCResString::TextOr(2064, L"above");
        return;
    }
    if (mine->GetPageNumber() != column->GetPageNumber())
        result.text = column->GetPageNumber() < mine->GetPageNumber() ? OCResString::TextOr(2064, L"above")
                                                                      : OCResString::TextOr(2067, L"below");
    else
        result.text = Placement(mine->GetArea(), column->GetArea());
}

void GlyphCrossRef::Resolve(CrossRefResult& result, const Story::CStory* story) const
{
    result = CrossRefResult();
    result.field = const_cast<GlyphCrossRef*>(this);
    switch (m_type) {
    case kAnchor: case kHeading: case kNumberedParagraph: case kNote: {
        result.itemName = m_ref;
        if (m_showAs == kItemName)
            result.text = m_ref;
        // Text anchors of the document; objects' anchors are looked up by the
        // document's walks, which this field does not reach.
        const Story::CRoot* root = story ? story->GetRoot() : nullptr;
        for (size_t s = 0; root && s < root->GetStoryCount(); ++s) {
            const Story::CStory& candidate = *root->GetStory(s);
            for (const auto& [offset, object] : candidate.GetPlaceHolders()) {
                const auto* anchor = dynamic_cast<const Story::CGlyphAnchor*>(object.get());
                if (anchor && anchor->GetName() == m_ref) {
                    ValuesFromText(result, candidate, offset, story);
                    return;
                }
            }
        }
        result.state = CrossRefResult::kFinal;
        return;
    }
    case kBookmark:
        if (m_showAs == kItemName)
            result.text = m_ref;
        return;
    default:
        // The frames of the text chain are the page objects'; without them
        // the reference is unresolved.
        result.state = CrossRefResult::kFinal;
        return;
    }
}

bool GlyphCrossRef::HasChanged(const CrossRefResult& a, const CrossRefResult& b, bool asHyperlink)
{
    return a.text != b.text || (asHyperlink && (a.page != b.page || a.itemName != b.itemName));
}

std::wstring GlyphCrossRef::GetShownText(const CrossRefResult& result) const
{
    if (result.text.empty())
        return OCResString::TextOr(2066, L"{Ref}");
    return m_prefix + result.text + m_suffix;
}

std::wstring GlyphCrossRef::Expand() const
{
    const Story::CLayout* layout = GetExpandingLayout();
    if (layout && layout->IsShowFieldDescription())
        return GetDescription();
    m_story = layout ? layout->GetStory() : m_story;
    CrossRefResult fresh;
    Resolve(fresh, m_story);
    if (CrossRefTable* table = TableOf(m_story))
        table->GetOrAddResult(const_cast<GlyphCrossRef*>(this)) = fresh;
    return GetShownText(fresh);
}

std::wstring GlyphCrossRef::GetValue() const
{
    CrossRefTable* table = TableOf(m_story);
    return GetShownText(table ? table->GetOrAddResult(const_cast<GlyphCrossRef*>(this)) : CrossRefResult());
}

bool GlyphCrossRef::UpdateIfPending(CrossRefResult& result)
{
    if (result.state != CrossRefResult::kPending)
        return false;
    CrossRefResult fresh;
    Resolve(fresh, m_story);
    if (fresh == result)
        return false;
    result = fresh;
    MarkForComposition();
    return true;
}

bool GlyphCrossRef::Refresh(CrossRefResult& result)
{
    CrossRefResult fresh;
    Resolve(fresh, m_story);
    const bool changed = HasChanged(fresh, result, m_expandAsHyperlink);
    result = fresh;
    return changed;
}

bool GlyphCrossRef::IsUpToDate(const CrossRefResult& result)
{
    if (result.state == CrossRefResult::kPending || !m_story)
        return false;
    if (!result.inText && result.page != -1 && m_type != kNextFrame && m_type != kPreviousFrame)
        return true;
    CrossRefResult fresh;
    Resolve(fresh, m_story);
    return fresh.state == CrossRefResult::kFinal && fresh == result;
}

void GlyphCrossRef::MarkForComposition()
{
    if (!m_story)
        return;
    for (size_t i = 0; i < m_story->GetLayoutCount(); ++i)
        m_story->GetLayout(i)->Invalidate();
}

bool GlyphCrossRef::IsEqual(const GlyphCrossRef& o) const
{
    return m_type == o.m_type && m_prefix == o.m_prefix && m_suffix == o.m_suffix && m_separator == o.m_separator
           && m_showAs == o.m_showAs && m_forceSeparator == o.m_forceSeparator
           && m_expandAsHyperlink == o.m_expandAsHyperlink && m_contentMaxWords == o.m_contentMaxWords
           && m_ref == o.m_ref;
}

size_t GlyphCrossRef::GetHash() const
{
    size_t seed = 0;
    const auto combine = [&seed](size_t value) { seed ^= value + 0x9E3779B9 + (seed << 6) + (seed >> 2); };
    const std::hash<std::wstring> text;
    combine(std::hash<std::string>()(kClassName));
    combine(size_t(m_type));
    combine(text(m_suffix));
    combine(text(m_prefix));
    combine(size_t(m_showAs));
    combine(size_t(m_contentMaxWords));
    combine(size_t(m_forceSeparator));
    combine(text(m_separator));
    combine(size_t(m_expandAsHyperlink));
    combine(text(m_ref));
    return seed;
}

bool GlyphCrossRef::WriteProperties(IClassProperty* node) const
{
    PropWriteEnum(node, L"Type", m_type, kAnchor, kTypeNames);
    PropWriteString(node, L"Suffix", m_suffix);
    PropWriteString(node, L"Prefix", m_prefix);
    PropWriteEnum(node, L"ShowAs", m_showAs, kPageNumber, kShowAsNames);
    PropWriteInt(node, L"ContentMaxWords", m_contentMaxWords, kDefaultContentMaxWords);
    PropWriteBool(node, L"IsExpandAsHyperlink", m_expandAsHyperlink, true);
    PropWriteBool(node, L"IsForceSeparator", m_forceSeparator, false);
    if (m_separator != L"." || node->GetSaveDefaults())
        node->AddAttribute(L"Separator", CVariant(m_separator));
    PropWriteString(node, L"Ref", m_ref);
    return true;
}

bool GlyphCrossRef::ReadProperties(IClassProperty* node)
{
    PropReadEnum(node, L"Type", m_type, kAnchor, kTypeNames);
    PropReadStringOrEmpty(node, L"Suffix", m_suffix);
    PropReadStringOrEmpty(node, L"Prefix", m_prefix);
    PropReadEnum(node, L"ShowAs", m_showAs, kPageNumber, kShowAsNames);
    PropReadInt(node, L"ContentMaxWords", m_contentMaxWords, kDefaultContentMaxWords);
    PropReadBool(node, L"IsForceSeparator", m_forceSeparator, false);
    PropReadStringDefault(node, L"Separator", m_separator, L".");
    PropReadBool(node, L"IsExpandAsHyperlink", m_expandAsHyperlink, true);
    PropReadStringOrEmpty(node, L"Ref", m_ref);
    m_story = nullptr;
    return true;
}
