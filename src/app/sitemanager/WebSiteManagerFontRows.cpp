#include "app/sitemanager/WebSiteManagerFontRows.h"

#include "app/sitemanager/FontMapEdit.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/TextStoryView.h"
#include "platform/common/font/OCFontMap.h"
#include "visitors/StoryFinder.h"

#include <algorithm>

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
        text += FontMapEdit::EntryText(font);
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

std::vector<std::wstring> WebSiteManagerFontRows::TickedNames() const
{
    std::vector<std::wstring> names;
    for (size_t row = 0; row < GetRowCount(); ++row)
        if (Row(row).checked)
            names.push_back(Row(row).fullName);
    return names;
}

void WebSiteManagerFontRows::ReplaceFontMap(KendrelDoc& document, const OCFontMap& edited)
{
    if (document.GetFontMap() != edited) {
        document.GetFontMap() = edited;
        document.SetModifiedFlag(true);
        // Text in a substituted face is drawn in its substitute.
        document.RelayoutAllStories();
    }
    RefreshSubstitutions(document);
}

int WebSiteManagerFontRows::AddSubstitutesToTicked(KendrelDoc& document, const std::vector<OCMappedFont>& added)
{
    OCFontMap& map = document.GetFontMap();
    int changed = 0;
    for (const std::wstring& name : TickedNames()) {
        const OCMappedFonts* held = map.GetMapFullFace(name);
        if (!held)
            continue; // only fonts the map already substitutes
        OCMappedFonts mapping = *held;
        const size_t before = mapping.substitutes.size();
        for (const OCMappedFont& font : added)
            if (std::none_of(mapping.substitutes.begin(), mapping.substitutes.end(),
                             [&](const OCMappedFont& own) { return own.fullFace == font.fullFace; }))
                mapping.substitutes.push_back(font);
        if (mapping.substitutes.size() != before) {
            map.SetMapping(std::move(mapping));
            ++changed;
        }
    }
    if (changed) {
        document.SetModifiedFlag(true);
        document.RelayoutAllStories();
    }
    RefreshSubstitutions(document);
    return changed;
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
