#include "app/sitemanager/WebSiteManagerFontRows.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/TextStoryView.h"
#include "platform/common/font/OCFontMap.h"
#include "visitors/StoryFinder.h"

namespace {

bool HasMasterUnderPages(Spread& spread)
{
    for (Layer* layer = spread.GetFirstLayer(); layer; layer = spread.GetNextLayer(layer))
        for (int slot = 0; slot < layer->GetPageSlotCount(); ++slot)
            if (layer->GetPageItem(slot))
                return true;
    return false;
}

int CompareText(const std::wstring& a, const std::wstring& b)
{
    return a.compare(b);
}

} // namespace

std::wstring WebSiteManagerFontRows::StatusText(const TypefaceVisitor::UsedTypeface& font)
{
    if (!font.IsAvailable())
        return L"Missing";
    return font.hasFallback ? L"Unsupported characters used" : L"OK";
}

std::wstring WebSiteManagerFontRows::SubstitutionsText(const OCFontMap& map, const std::wstring& fullName)
{
    std::wstring text;
    const OCMappedFonts* entry = map.GetMapFullFace(fullName);
    if (!entry)
        return text;
    for (const OCMappedFont& font : entry->substitutes) {
        if (!text.empty())
            text += L", ";
        if (font.state == 1)
            text += L'?';
        else if (font.state == 3)
            text += L'!';
        text += font.fullFace;
    }
    return text;
}

std::vector<TypefaceVisitor::UsedTypeface> WebSiteManagerFontRows::CollectTypefaces(KendrelDoc& document,
                                                                                     Spread* spread, bool withMasters)
{
    StoryFinder finder(0, 0);
    if (!spread)
        finder.VisitDocument(&document);
    else if (withMasters)
        finder.VisitRepeatedItems(spread, true);
    else
        finder.VisitPageContent(spread);
    // Every run counts, laid out or not: text on the pasteboard is a use too.
    TypefaceVisitor faces(true, 0);
    faces.SetFontMap(&document.GetFontMap());
    for (IStory* story : finder.GetStories())
        if (auto* view = dynamic_cast<TextStoryView*>(story); view && view->GetStory())
            faces.VisitFoundStory(*view->GetStory());
    return faces.GetTypefaces();
}

void WebSiteManagerFontRows::Populate(KendrelDoc& document, const SiteTreeItemKey& filter)
{
    std::vector<SiteFontRow> fresh;
    for (TypefaceVisitor::UsedTypeface& font : CollectTypefaces(document, nullptr, false)) {
        SiteFontRow row;
        row.fullName = font.GetDescription();
        row.status = StatusText(font);
        row.substitutions = SubstitutionsText(document.GetFontMap(), row.fullName);
        row.fontInfo = std::move(font);
        fresh.push_back(std::move(row));
    }
    Replace(std::move(fresh));
    ApplyFilter(document, filter);
}

void WebSiteManagerFontRows::ApplyFilter(KendrelDoc& document, const SiteTreeItemKey& filter)
{
    m_filter = filter;
    m_pageHasMasters = false;
    if (filter.kind == SiteTreeItemKey::kAllPages) {
        ShowAll();
    } else {
        Spread* spread = SiteTreeEntries::SpreadOf(document, filter);
        const bool page = filter.kind == SiteTreeItemKey::kPage;
        m_pageHasMasters = page && spread && HasMasterUnderPages(*spread);
        std::vector<std::wstring> names;
        if (spread)
            for (const auto& font : CollectTypefaces(document, spread, page && m_includeMasters))
                names.push_back(font.GetDescription());
        ShowWhere([&](const SiteFontRow& row) {
            return std::find(names.begin(), names.end(), row.fullName) != names.end();
        });
    }
    Resort();
}

void WebSiteManagerFontRows::SetIncludeMasterObjects(KendrelDoc& document, bool include)
{
    m_includeMasters = include;
    ApplyFilter(document, m_filter);
}

void WebSiteManagerFontRows::SortRowsAgain(int column, bool ascending)
{
    SortRows(column, ascending, [column](const SiteFontRow& a, const SiteFontRow& b) {
        switch (column) {
        case kStatusCol:
            return CompareText(a.status, b.status);
        case kSubstitutionsCol:
            return CompareText(a.substitutions, b.substitutions);
        default:
            return CompareText(a.fullName, b.fullName);
        }
    });
}

void WebSiteManagerFontRows::RefreshSubstitutions(KendrelDoc& document)
{
    for (size_t row = 0; row < GetRowCount(); ++row)
        Row(row).substitutions = SubstitutionsText(document.GetFontMap(), Row(row).fullName);
}

WebSiteManagerFontRows::Use WebSiteManagerFontRows::UseOf(size_t row) const
{
    const TypefaceVisitor::UsedTypeface& font = Row(row).fontInfo;
    Use use;
    use.story = font.story;
    if (font.owner) {
        use.object = font.owner;
    } else if (font.IsAvailable() && font.hasFallback) {
        use.from = font.fallback;
        use.to = font.fallback + 1;
    } else {
        use.from = font.start;
        use.to = font.end;
    }
    return use;
}
