#include "app/sitemanager/WebSiteManagerAnchorRows.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/ObjectAnchorCmd.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "text/WebGlyphAnchor.h"
#include "text/commands/StoryAnchorCmd.h"
#include "text/commands/TextEngineCmd.h"
#include "text/navigate/StoryPublicationNavigator.h"
#include "visitors/ObjectAnchorVisitor.h"
#include "visitors/text/GlyphAnchorVisitor.h"

#include <algorithm>

namespace {

constexpr wchar_t kInvalidCharacters[] = L"\\/:*?\" <>|'#!=";

bool UsesMaster(Spread& page, const Spread* master)
{
    for (Layer* layer = page.GetFirstLayer(); layer; layer = page.GetNextLayer(layer))
        for (int slot = 0; slot < layer->GetPageSlotCount(); ++slot)
            if (layer->GetPageItem(slot) && (!master || layer->GetPageItem(slot) == master))
                return true;
    return false;
}

int CompareFlags(bool a, bool b)
{
    return a == b ? 0 : a ? -1 : 1;
}

} // namespace

std::wstring WebSiteManagerAnchorRows::InvalidCharactersError()
{
    return std::wstring(L"Anchors cannot contain the following invalid characters:\n\t") + kInvalidCharacters;
}

void WebSiteManagerAnchorRows::Populate(KendrelDoc& document, bool asFileNames, const SiteTreeItemKey& filter)
{
    std::vector<SiteAnchorRow> fresh;
    GlyphAnchorVisitor glyphs;
    glyphs.VisitDocument(&document);
    StoryPublicationNavigator navigator(&document, nullptr);
    for (int i = 0; i < glyphs.GetAnchorCount(); ++i) {
        const GlyphAnchorVisitor::Entry* entry = glyphs.GetAnchor(i);
        if (!entry->glyph || !entry->story)
            continue;
        SiteAnchorRow row;
        row.story = entry->story;
        row.offset = entry->offset;
        row.name = row.textName = entry->glyph->GetName();
        if (const auto* web = dynamic_cast<const WebGlyphAnchor*>(entry->glyph))
            row.info = web->GetAnchorInfo();
        if (Story::CLayout* layout = entry->story->GetFirstLayout())
            layout->Compose();
        row.object = navigator.GetObjectAt(*entry->story, entry->offset);
        if (!row.object) {
            row.object = navigator.GetObjectOfStory(*entry->story);
            row.hidden = navigator.IsRangeOverset(*entry->story, entry->offset, entry->offset);
        }
        row.placedOn = row.object ? row.object->GetDescription() : std::wstring();
        if (row.hidden)
            row.placedOn = L"(Hidden) " + row.placedOn;
        row.location = SiteTreeEntries::KeyOf(document, row.object ? row.object->GetSpread() : nullptr);
        row.pageText = SiteTreeEntries::LabelOf(document, row.location, asFileNames);
        fresh.push_back(std::move(row));
    }
    ObjectAnchorVisitor anchors(false);
    anchors.VisitDocument(&document);
    for (int i = 0; i < anchors.GetCount(); ++i) {
        SiteAnchorRow row;
        row.object = anchors.GetObjectAt(i);
        row.name = row.object->GetAnchorName();
        row.placedOn = row.object->GetDescription();
        if (const AnchorInfo* info = row.object->GetAnchorInfo(false))
            row.info = *info;
        row.location = SiteTreeEntries::KeyOf(document, row.object->GetSpread());
        row.pageText = SiteTreeEntries::LabelOf(document, row.location, asFileNames);
        fresh.push_back(std::move(row));
    }
    Replace(std::move(fresh));
    FillPageOrder(document);
    ApplyFilter(document, filter);
}

void WebSiteManagerAnchorRows::ApplyFilter(KendrelDoc& document, const SiteTreeItemKey& filter)
{
    m_filter = filter;
    Spread* page = filter.kind == SiteTreeItemKey::kPage ? SiteTreeEntries::SpreadOf(document, filter) : nullptr;
    m_pageHasMasters = page && UsesMaster(*page, nullptr);
    ShowWhere([&](const SiteAnchorRow& row) {
        if (row.removed)
            return false;
        if (filter.kind == SiteTreeItemKey::kAllPages || row.location == filter)
            return true;
        return m_includeMasters && page && row.location.kind == SiteTreeItemKey::kMaster &&
               UsesMaster(*page, SiteTreeEntries::SpreadOf(document, row.location));
    });
    Resort();
}

void WebSiteManagerAnchorRows::SetIncludeMasterObjects(KendrelDoc& document, bool include)
{
    m_includeMasters = include;
    ApplyFilter(document, m_filter);
}

void WebSiteManagerAnchorRows::SortRowsAgain(int column, bool ascending)
{
    SortRows(column, ascending, [this, column](const SiteAnchorRow& a, const SiteAnchorRow& b) {
        switch (column) {
        case kPageCol:
            return ComparePages(a.location, b.location);
        case kNameCol:
            return a.name.compare(b.name);
        case kPlacedOnCol:
            return a.placedOn.compare(b.placedOn);
        case kIncludeCol:
            return CompareFlags(a.info.GetIncludeInNav(), b.info.GetIncludeInNav());
        default:
            return TitleText(a).compare(TitleText(b));
        }
    });
}

std::wstring WebSiteManagerAnchorRows::TitleText(const SiteAnchorRow& row)
{
    return row.info.GetTitle().empty() ? L"None" : row.info.GetTitle();
}

void WebSiteManagerAnchorRows::SetInclude(size_t row, bool include)
{
    SiteAnchorRow& r = Row(row);
    r.info.SetIncludeInNav(include);
    r.changed = true;
}

void WebSiteManagerAnchorRows::SetTitle(size_t row, const std::wstring& title, bool fromFooter)
{
    SiteAnchorRow& r = Row(row);
    r.info.SetTitle(fromFooter && title.empty() ? L"None" : title);
    r.changed = true;
}

void WebSiteManagerAnchorRows::SetIncludeOfTicked(bool include)
{
    ForTicked([&](size_t row) { SetInclude(row, include); });
}

void WebSiteManagerAnchorRows::SetTitleOfTicked(const std::wstring& title)
{
    // Only rows listed in navigation have a title to set.
    ForTicked([&](size_t row) {
        if (Row(row).info.GetIncludeInNav())
            SetTitle(row, title, true);
    });
}

std::wstring WebSiteManagerAnchorRows::CheckName(std::wstring& name)
{
    const size_t first = name.find_first_not_of(L" \t");
    const size_t last = name.find_last_not_of(L" \t");
    name = first == std::wstring::npos ? std::wstring() : name.substr(first, last - first + 1);
    if (name.find(L' ') != std::wstring::npos) {
        name.erase(std::remove(name.begin(), name.end(), L' '), name.end());
        return kSpaceError;
    }
    if (name.empty() || name.find_first_of(kInvalidCharacters) != std::wstring::npos)
        return InvalidCharactersError();
    return {};
}

std::wstring WebSiteManagerAnchorRows::RenameTicked(std::wstring& name)
{
    if (std::wstring problem = CheckName(name); !problem.empty())
        return problem;
    for (size_t i = 0; i < GetRowCount(); ++i) {
        if (!Row(i).checked)
            continue;
        for (size_t j = 0; j < GetRowCount(); ++j) {
            if (j == i || !(Row(j).location == Row(i).location))
                continue;
            if (Row(j).name == name)
                return kTakenError;
            if (Row(j).checked)
                return kSamePageError;
        }
    }
    ForTicked([&](size_t row) {
        Row(row).name = name;
        Row(row).changed = true;
    });
    return {};
}

void WebSiteManagerAnchorRows::Delete(KendrelDoc& document, size_t row, LinkChoice links)
{
    SiteAnchorRow& r = Row(row);
    r.removed = true;
    r.name.clear();
    r.info = AnchorInfo();
    r.changed = true;
    r.removeLinks = links == kDeleteLinks;
    r.redirectLinks = links == kRedirectLinks;
    ApplyFilter(document, m_filter);
}

bool WebSiteManagerAnchorRows::Apply(KendrelDoc& document)
{
    std::vector<SiteAnchorRow*> changed;
    for (SiteAnchorRow& row : AllData())
        if (row.changed && (row.object || row.story))
            changed.push_back(&row);
    if (changed.empty())
        return false;
    // Anchors in text are found by offset: renames keep the text's length,
    // removals shorten it, so they go last, the furthest in each story first.
    std::stable_sort(changed.begin(), changed.end(), [](const SiteAnchorRow* a, const SiteAnchorRow* b) {
        const bool aRemoves = a->story && a->removed, bRemoves = b->story && b->removed;
        if (aRemoves != bRemoves)
            return bRemoves;
        return aRemoves && a->story == b->story && a->offset > b->offset;
    });
    CmdTransaction transaction;
    transaction.Open(&document, L"Set Site Manager - Anchor");
    for (SiteAnchorRow* row : changed) {
        // The title shown as "None" is what is stored.
        const AnchorInfo info(TitleText(*row), row->info.GetIncludeInNav());
        if (row->story) {
            Kernel::CPtr<StoryAnchorCmd> command;
            if (row->removed) {
                command = StoryAnchorCmd::Remove(
                    &document, row->story, nullptr, row->offset, row->textName, row->removeLinks, row->redirectLinks);
            } else {
                Kernel::CPtr<Story::CGlyphAnchor> glyph(new WebGlyphAnchor(row->name, info));
                command = StoryAnchorCmd::Insert(
                    &document, row->story, nullptr, row->offset, true, row->textName, glyph.get());
                row->textName = row->name;
            }
            transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(std::move(command))), nullptr);
            row->changed = false;
            continue;
        }
        Selection selection(&document, row->object);
        Kernel::CPtr<SelectionCmd> command;
        if (row->removed) {
            command = Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(row->removeLinks, row->redirectLinks));
        } else {
            command = Kernel::CPtr<SelectionCmd>(
                new ObjectAnchorCmd(row->name, info.GetIncludeInNav() ? std::make_unique<AnchorInfo>(info) : nullptr));
        }
        transaction.DoSelectionCmd(command, selection);
        row->changed = false;
    }
    transaction.Close();
    return true;
}
