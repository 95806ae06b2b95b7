#include "app/sitemanager/WebSiteManagerTextRows.h"

#include "commands/CmdTransaction.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/TextStoryView.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "text/CStoryProxy.h"
#include "text/FindGlyphs.h"
#include "text/commands/TextEngineCmd.h"
#include "visitors/StoryFinder.h"
#include "visitors/TypefaceVisitor.h"
#include "web/site/htmlcompat/HtmlTextFixVisitor.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace {

constexpr size_t kPreviewLength = 80;

// A number at the start of the text ("12.5 pt" gives 12.5); false for none.
bool LeadingNumber(const std::wstring& text, double& value)
{
    wchar_t* end = nullptr;
    value = std::wcstod(text.c_str(), &end);
    return end != text.c_str();
}

} // namespace

std::wstring WebSiteManagerTextRows::Preview(const Story::CStory& story)
{
    std::wstring preview;
    const std::wstring& text = story.GetText();
    for (size_t i = 0; i < text.size() && preview.size() < kPreviewLength; ++i) {
        if (FindGlyphs::IsParagraphEnd(story, i)) {
            // The story's closing paragraph end shows nothing.
            if (i + 1 < text.size())
                preview += L'\u00B6';
        } else if (FindGlyphs::IsCharacter(story, i)) {
            preview += text[i];
        }
    }
    return preview.substr(0, kPreviewLength);
}

std::wstring WebSiteManagerTextRows::Typefaces(KendrelDoc& document, Story::CStory& story)
{
    TypefaceVisitor faces(true, 0);
    faces.SetFontMap(&document.GetFontMap());
    faces.VisitFoundStory(story);
    std::vector<std::wstring> seen;
    std::wstring list;
    for (const TypefaceVisitor::UsedTypeface& face : faces.GetTypefaces()) {
        if (std::find(seen.begin(), seen.end(), face.name) != seen.end())
            continue;
        seen.push_back(face.name);
        if (!list.empty())
            list += L", ";
        list += (face.IsAvailable() ? L"" : L"?") + face.name;
    }
    return list.empty() ? L"No Fonts Used" : list;
}

double WebSiteManagerTextRows::SizeOf(const Story::CStory& story)
{
    if (story.GetLength() == 0)
        return 0;
    Kernel::CPtr<const Story::CGlyphAttsDelta> glyph = story.GetGlyphAtts(0);
    Kernel::CPtr<const Story::CParaAttsDelta> para = story.GetParaAtts(0);
    int hundredths = Story::CGlyphAtts().sizeHundredths;
    if (const Story::CStyleSheet* sheet = story.GetStyleSheet(); sheet && glyph && para) {
        hundredths = sheet->Flatten(*para, *glyph)->sizeHundredths;
    } else if (glyph) {
        Story::CGlyphAtts own;
        own.Apply(*glyph);
        hundredths = own.sizeHundredths;
    }
    return std::round(hundredths / 10.0) / 10.0;
}

std::wstring WebSiteManagerTextRows::SizeText(double points)
{
    wchar_t text[32];
    std::swprintf(text, 32, L"%.1f pt", points);
    return text;
}

void WebSiteManagerTextRows::Populate(KendrelDoc& document, bool asFileNames, const SiteTreeItemKey& filter)
{
    // Spread by spread, so that a story is listed under the first place
    // its text object lies on.
    std::vector<Spread*> spreads;
    for (int i = 0; i < document.GetMasterSpreadCount(); ++i)
        spreads.push_back(document.GetMasterSpread(i));
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        spreads.push_back(document.GetSpread(i));
    if (Spread* pasteboard = document.GetModeSpread(false))
        spreads.push_back(pasteboard);
    StoryFinder finder(0, 0);
    std::vector<SiteTextRow> fresh;
    for (Spread* spread : spreads) {
        const size_t before = finder.GetStories().size();
        finder.VisitPageContent(spread);
        const SiteTreeItemKey key = SiteTreeEntries::KeyOf(document, spread);
        for (size_t i = before; i < finder.GetStories().size(); ++i) {
            auto* view = dynamic_cast<TextStoryView*>(finder.GetStories()[i]);
            if (!view || !view->GetStory())
                continue;
            SiteTextRow row;
            row.story = view->GetStory();
            row.location = key;
            row.pageText = SiteTreeEntries::LabelOf(document, key, asFileNames);
            row.preview = Preview(*row.story);
            row.typefaces = Typefaces(document, *row.story);
            row.size = SizeOf(*row.story);
            fresh.push_back(std::move(row));
        }
    }
    Replace(std::move(fresh));
    FillPageOrder(document);
    ApplyFilter(document, filter);
}

void WebSiteManagerTextRows::ApplyFilter(KendrelDoc&, const SiteTreeItemKey& filter)
{
    m_filter = filter;
    ShowWhere([&](const SiteTextRow& row) { return filter.kind == SiteTreeItemKey::kAllPages || row.location == filter; });
    Resort();
}

void WebSiteManagerTextRows::SortRowsAgain(int column, bool ascending)
{
    SortRows(column, ascending, [this, column](const SiteTextRow& a, const SiteTextRow& b) {
        switch (column) {
        case kPreviewCol:
            return a.preview.compare(b.preview);
        case kFontCol:
            return a.typefaces.compare(b.typefaces);
        case kSizeCol:
            return static_cast<int>((a.size - b.size) * 10);
        default:
            return ComparePages(a.location, b.location);
        }
    });
}

bool WebSiteManagerTextRows::SetSize(KendrelDoc& document, size_t row, const std::wstring& text)
{
    double value = 0;
    if (!LeadingNumber(text, value) || value < 1)
        return false;
    ApplySize(document, {row}, std::min(250.0, std::max(5.0, value)));
    return true;
}

bool WebSiteManagerTextRows::SetSizeOfTicked(KendrelDoc& document, const std::wstring& text)
{
    double value = 0;
    // The bounds as single-precision numbers: 4.9 typed is refused, 250.1 taken.
    if (!LeadingNumber(text, value) || value <= 4.9f || value > 250.1f)
        return false;
    std::vector<size_t> rows;
    ForTicked([&](size_t row) { rows.push_back(row); });
    ApplySize(document, rows, std::round(value * 10) / 10);
    return true;
}

void WebSiteManagerTextRows::ApplySize(KendrelDoc& document, const std::vector<size_t>& rows, double points)
{
    if (rows.empty())
        return;
    Story::CGlyphAttsDelta change;
    change.Add(Story::GlyphAttNo::kSize, CVariant(static_cast<int>(points * 100)));
    CmdTransaction transaction;
    transaction.Open(&document, L"Font Size");
    for (size_t row : rows) {
        Story::CStory* story = Row(row).story;
        transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(Kernel::CPtr<Story::CCmd>(
                              new Story::CCmdApplyGlyphDelta(story, nullptr, 0, story->GetLength(), change)))),
                          nullptr);
        // Text published as HTML text keeps to what HTML can show.
        if (const auto* proxy = dynamic_cast<const CStoryProxy*>(story); proxy && proxy->IsHtmlText()) {
            HtmlTextFixVisitor fix(transaction);
            fix.FixStory(*story);
        }
        Row(row).size = SizeOf(*story);
    }
    transaction.Close();
}
