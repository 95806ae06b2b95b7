#include "visitors/TypefaceVisitor.h"

#include "document/core/KendrelDoc.h"
#include "platform/common/font/OCFontMap.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFontCatalog.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/PrivateFonts.h"
#include "text/FindGlyphs.h"
#include "visitors/ColumnOfOffset.h"

#include <hb.h>

#include <algorithm>
#include <cwctype>

namespace {

bool SameName(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// The OS/2 table's embedding bits: 2 is the restricted-licence bit.
bool IsEmbeddingRestricted(const Story::CFont& font)
{
    hb_font_t* hb = font.GetHbFont();
    if (!hb)
        return false;
    hb_blob_t* blob = hb_face_reference_table(hb_font_get_face(hb), HB_TAG('O', 'S', '/', '2'));
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    const bool restricted = data && length >= 10 && (static_cast<unsigned char>(data[9]) & 0x02) != 0;
    hb_blob_destroy(blob);
    return restricted;
}

} // namespace

bool TypefaceVisitor::UsedTypeface::operator==(const UsedTypeface& other) const
{
    return SameName(name, other.name) && bold == other.bold && italic == other.italic && light == other.light &&
           semibold == other.semibold;
}

bool TypefaceVisitor::UsedTypeface::IsAvailable() const
{
    if (kind == kUnusable)
        return false;
    return kind != kMissing || embedded || isPrivate;
}

std::wstring TypefaceVisitor::UsedTypeface::GetStatusText() const
{
    if (!IsAvailable())
        return {};
    return isProtected ? L"Protected" : embedded ? L"Embedded" : L"Linked";
}

std::wstring TypefaceVisitor::UsedTypeface::GetDescription() const
{
    std::wstring text = name;
    const std::pair<bool, const wchar_t*> words[] = {
        {bold, L"Bold"}, {light, L"Light"}, {semibold, L"Semibold"}, {italic, L"Italic"}, {underline, L"Underline"}};
    for (const auto& [set, word] : words)
        if (set)
            text += std::wstring(L" ") + word;
    return text;
}

TypefaceVisitor::TypefaceVisitor(bool includeUnplaced, uint32_t flags)
    : Visitor(flags, true), m_includeUnplaced(includeUnplaced)
{
}

int TypefaceVisitor::VisitDocument(KendrelDoc* document)
{
    if (!document)
        return WALK_STOP;
    m_fontMap = &document->GetFontMap();
    // Every story of the document is in its root, frames and art text alike.
    if (Story::CRoot* root = document->GetStoryRoot())
        for (size_t i = 0; i < root->GetStoryCount(); ++i)
            VisitFoundStory(*root->GetStory(i));
    return Visitor::VisitDocument(document);
}

void TypefaceVisitor::VisitFoundStory(Story::CStory& story)
{
    Walk(story);
}

int TypefaceVisitor::PageOfOffset(const Story::CStory& story, size_t offset)
{
    const Story::CColumn* column = ColumnOfOffset(story, offset);
    return column ? column->GetPageNumber() - 1 : -1;
}

bool TypefaceVisitor::WantsRun(Story::CStory& story, size_t offset) const
{
    return m_includeUnplaced || PageOfOffset(story, offset) >= 0;
}

bool TypefaceVisitor::VisitRun(Story::CStory& story, size_t from, size_t to, const Story::CGlyphAttsDelta& atts)
{
    if (FindGlyphs::IsParagraphEnd(story, from) || !WantsRun(story, from))
        return true;
    Kernel::CPtr<const Story::CGlyphAtts> flat;
    if (const Story::CStyleSheet* sheet = story.GetStyleSheet()) {
        flat = sheet->Flatten(*story.GetParaAtts(from), atts);
    } else {
        Kernel::CPtr<Story::CGlyphAtts> own(new Story::CGlyphAtts);
        own->Apply(atts);
        flat = own;
    }
    UsedTypeface record;
    record.name = flat->fontName;
    if (record.name.empty())
        return true;
    // Bold text has the weight 700, which reads as semibold.
    record.semibold = flat->bold;
    record.italic = flat->italic;
    record.underline = flat->underline;
    record.story = &story;
    record.start = from;
    record.end = to;
    Story::CFontCatalog& fonts = Story::CFontCatalog::Shared();
    if (const Story::CFont* font = fonts.Get(record.name, flat->bold, flat->italic); font && SameName(font->GetFamily(), record.name)) {
        for (size_t o = from; o < to && !record.hasFallback; ++o)
            // Spaces and tabs are drawn by no font.
            if (FindGlyphs::IsCharacter(story, o) && !std::iswspace(story.GetText()[o]) &&
                fonts.ForCharacter(font, story.GetText()[o]) != font) {
                record.hasFallback = true;
                record.fallback = o;
            }
    }
    AddTypeface(std::move(record));
    return true;
}

void TypefaceVisitor::CheckFont(UsedTypeface& record) const
{
    const Story::CFont* font = Story::CFontCatalog::Shared().Get(record.name, false, false);
    // The catalog answers with a stand-in for a face it lacks.
    if (!font || !SameName(font->GetFamily(), record.name))
        font = nullptr;
    record.kind = font || Story::IsFontAvailable(record.name) ? UsedTypeface::kUsable : UsedTypeface::kMissing;
    if (const OCEmbeddedFont* embedded = m_fontMap ? m_fontMap->GetEmbeddedFont(record.name) : nullptr) {
        record.embedded = true;
        record.isPrivate = false;
        record.isProtected = embedded->restricted;
    } else if (font) {
        record.isProtected = IsEmbeddingRestricted(*font) || record.isPrivate;
    }
}

int TypefaceVisitor::FindTypeface(const UsedTypeface& record) const
{
    for (size_t i = 0; i < m_faces.size(); ++i)
        if (m_faces[i] == record)
            return static_cast<int>(i);
    return -1;
}

void TypefaceVisitor::AddTypeface(UsedTypeface record)
{
    const int i = FindTypeface(record);
    if (i < 0) {
        CheckFont(record);
        m_faces.push_back(std::move(record));
        return;
    }
    UsedTypeface& stored = m_faces[i];
    if (!stored.hasFallback && record.hasFallback) {
        // The font's state was found for the stored record; the run is new.
        record.kind = stored.kind;
        record.embedded = stored.embedded;
        record.isPrivate = stored.isPrivate;
        record.isProtected = stored.isProtected;
        stored = std::move(record);
    }
}

bool TypefaceVisitor::AllAvailable() const
{
    return std::all_of(m_faces.begin(), m_faces.end(), [](const UsedTypeface& f) { return f.IsAvailable(); });
}

void TypefaceVisitor::GetNames(std::vector<std::wstring>& names) const
{
    for (const UsedTypeface& f : m_faces)
        names.push_back(f.name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

bool TypefaceVisitor::NoFallbacks() const
{
    return std::none_of(m_faces.begin(), m_faces.end(), [](const UsedTypeface& f) { return f.hasFallback; });
}

void PageTypefaceVisitor::SetPage(KendrelDoc& document, int pageIndex)
{
    m_page = pageIndex;
    SetFontMap(&document.GetFontMap());
}

int PageTypefaceVisitor::VisitDocument(KendrelDoc* document)
{
    m_page = -1;
    return TypefaceVisitor::VisitDocument(document);
}

void PageTypefaceVisitor::CollectPage(KendrelDoc& document, int pageIndex)
{
    SetPage(document, pageIndex);
    if (Story::CRoot* root = document.GetStoryRoot())
        for (size_t i = 0; i < root->GetStoryCount(); ++i)
            VisitFoundStory(*root->GetStory(i));
}

bool PageTypefaceVisitor::WantsRun(Story::CStory& story, size_t offset) const
{
    if (m_page < 0)
        return TypefaceVisitor::WantsRun(story, offset);
    return PageOfOffset(story, offset) == m_page;
}
