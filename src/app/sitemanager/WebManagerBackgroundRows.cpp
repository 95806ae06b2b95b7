#include "app/sitemanager/WebManagerBackgroundRows.h"

#include "app/sitemanager/ManagerTransaction.h"
#include "attributes/WebPageProperties.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/CRGBColour.h"


namespace {

constexpr const wchar_t* kSiteText = L"Site appearance";
constexpr const wchar_t* kPageText = L"Page";

void FillFrom(WebManagerBackgroundRow& row, const Spread& spread)
{
    if (const auto* held = dynamic_cast<const WebBackgroundInfo*>(spread.GetWebPageProperties().GetBackground()))
        row.background = *held;
    std::wstring titles;
    for (int i = 0; i < row.background.GetImageCount(); ++i) {
        const OrvelGDI::DocResource* image = row.background.GetImageAt(i)->GetImage();
        if (!image)
            continue;
        if (!titles.empty())
            titles += L";";
        titles += OCFromPath(image->GetFileName().filename());
    }
    row.imageTitles = titles;
}

} // namespace

void WebManagerBackgroundRows::Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames)
{
    if (!m_masters) {
        PopulateWith(document, startPages, asFileNames, [&document](Row& row) {
            const Spread* spread = document.GetSpread(row.pageIndex);
            row.hasMaster = spread->GetFirstPageMaster() != nullptr;
            FillFrom(row, *spread);
        });
        return;
    }
    PopulateMastersWith(document, startPages, [&document](Row& row) { FillFrom(row, *document.GetMasterSpread(row.pageIndex)); });
}

std::vector<std::wstring> WebManagerBackgroundRows::TypeChoices(size_t row) const
{
    if (m_masters)
        return {kSiteText, kPageText};
    return {kSiteText, GetRows().at(row).hasMaster ? L"Master page" : L"No master, use site", kPageText};
}

std::wstring WebManagerBackgroundRows::TypeText(size_t row) const
{
    const int32_t type = GetRows().at(row).background.GetBackgroundType();
    if (type == WebBackgroundInfo::kSite)
        return kSiteText;
    if (type == WebBackgroundInfo::kOwn)
        return kPageText;
    // A master's own record cannot come from a master.
    return m_masters ? std::wstring() : TypeChoices(row)[1];
}

bool WebManagerBackgroundRows::SetType(size_t row, int choice)
{
    Row& r = GetRows().at(row);
    const int count = static_cast<int>(TypeChoices(row).size());
    if (choice < 0 || choice >= count)
        return false;
    // Masters offer the site and their own background only.
    const int32_t type = m_masters ? (choice == 1 ? WebBackgroundInfo::kOwn : WebBackgroundInfo::kSite) : choice;
    r.background.SetBackgroundType(type);
    r.Mark(kType);
    return true;
}

bool WebManagerBackgroundRows::ColoursEnabled(size_t row) const
{
    return GetRows().at(row).background.GetBackgroundType() == WebBackgroundInfo::kOwn;
}

bool WebManagerBackgroundRows::SetColour(size_t row, bool pageArea, std::optional<uint32_t> colour)
{
    if (!ColoursEnabled(row))
        return false;
    Row& r = GetRows()[row];
    const OrvelGDI::CRGBColour chosen(colour.value_or(0));
    if (pageArea)
        r.background.SetPageColour(colour ? &chosen : nullptr);
    else
        r.background.SetBackgroundColour(colour ? &chosen : nullptr);
    r.Mark(pageArea ? kPageColour : kColour);
    return true;
}

bool WebManagerBackgroundRows::SetTypeOfTicked(int choice)
{
    if (choice < 0 || choice >= (m_masters ? 2 : 3))
        return false;
    ForTicked([&](size_t row) { SetType(row, choice); });
    return true;
}

void WebManagerBackgroundRows::SetColourOfTicked(bool pageArea, std::optional<uint32_t> colour)
{
    ForTicked([&](size_t row) { SetColour(row, pageArea, colour); }); // fixed rows refuse
}

int WebManagerBackgroundRows::Apply(KendrelDoc& document)
{
    ManagerTransaction transaction(document, m_masters ? L"Set Site Manager - Master Page Background"
                                                       : L"Set Site Manager - Background");
    for (Row& row : GetRows()) {
        Spread* spread = !row.modified ? nullptr
                         : m_masters   ? document.GetMasterSpread(row.pageIndex)
                                       : row.EditedSpread(document);
        row.modified = 0;
        if (!spread)
            continue;
        const auto* held = dynamic_cast<const WebBackgroundInfo*>(spread->GetWebPageProperties().GetBackground());
        if (held && held->IsEqual(row.background))
            continue;
        transaction.Run(Kernel::CPtr<DocumentCmd>(new UpdatePageBkgndCmd(&document, *spread, row.background.Clone())));
    }
    return transaction.Count();
}
