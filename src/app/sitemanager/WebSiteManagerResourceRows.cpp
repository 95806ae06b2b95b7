#include "app/sitemanager/WebSiteManagerResourceRows.h"

#include "app/sitemanager/ManagerPixels.h"

#include "attributes/Hyperlink.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/HyperlinkCmd.h"
#include "commands/objects/ReplacePicResourceCmd.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "web/export/resources/ResourceManager.h"
#include "web/objects/java/JavaAppletObject.h"
#include "web/visitors/ResourceVisitor.h"

#include <filesystem>

namespace {

using ResourceRows = WebSiteManagerResourceRows;

int ResourceUseOf(DrawObject* object, const OrvelGDI::DocResource* resource)
{
    if (!object)
        return SiteResourceRow::kFeedFile;
    if (const Hyperlink* link = object->GetHyperlink();
        link && link->GetType() == Hyperlink::kFile && link->GetFileResource() == resource)
        return SiteResourceRow::kLinkedFile;
    if (dynamic_cast<BitmapObject*>(object))
        return SiteResourceRow::kPicture;
    if (dynamic_cast<AnimatedGIFObject*>(object))
        return SiteResourceRow::kAnimatedPicture;
    if (dynamic_cast<JavaAppletObject*>(object))
        return SiteResourceRow::kApplet;
    return SiteResourceRow::kOther;
}

bool ShownByTypeFilter(int use, int type)
{
    switch (type) {
    case ResourceRows::kAll:
        return true;
    case ResourceRows::kImages:
        return use == SiteResourceRow::kPicture || use == SiteResourceRow::kAnimatedPicture
            || use == SiteResourceRow::kOther;
    case ResourceRows::kLinkedFiles:
        return use == SiteResourceRow::kLinkedFile || use == SiteResourceRow::kFeedFile;
    case ResourceRows::kScripts:
        return use == SiteResourceRow::kApplet;
    default:
        return false;
    }
}

Kernel::CPtr<OrvelGDI::CLtBitmap> BitmapOfResource(const OrvelGDI::DocResource& resource)
{
    auto* bitmap = dynamic_cast<OrvelGDI::BitmapResource*>(const_cast<OrvelGDI::DocResource*>(&resource));
    return bitmap ? bitmap->GetBitmap(true) : Kernel::CPtr<OrvelGDI::CLtBitmap>();
}

std::wstring KilobyteText(std::optional<uintmax_t> bytes)
{
    return bytes ? std::to_wstring((*bytes + 1023) / 1024) + L"K" : std::wstring();
}

std::wstring PixelText(std::optional<int64_t> value)
{
    return value ? std::to_wstring(*value) + L"px" : std::wstring();
}

std::optional<int64_t> MeasureOfCell(const SiteResourceRow& row, int column)
{
    switch (column) {
    case ResourceRows::kSizeCol:
        if (auto size = ResourceRows::FileSize(*row.resource))
            return static_cast<int64_t>(*size);
        return std::nullopt;
    case ResourceRows::kMemoryCol:
        if (auto bitmap = BitmapOfResource(*row.resource))
            return static_cast<int64_t>(bitmap->GetDataSize());
        return std::nullopt;
    case ResourceRows::kNativeWidthCol:
    case ResourceRows::kNativeHeightCol:
        if (auto bitmap = BitmapOfResource(*row.resource))
            return column == ResourceRows::kNativeWidthCol ? bitmap->GetWidth() : bitmap->GetHeight();
        return std::nullopt;
    case ResourceRows::kPlacedWidthCol:
    case ResourceRows::kPlacedHeightCol: {
        if (row.use != SiteResourceRow::kPicture && row.use != SiteResourceRow::kAnimatedPicture)
            return std::nullopt;
        const CRect box = row.object->GetBBox(true);
        return (column == ResourceRows::kPlacedWidthCol ? box.Width() : box.Height()) / ManagerPixels::kUnitsPerPixel;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::wstring WebSiteManagerResourceRows::Status(const OrvelGDI::DocResource& resource)
{
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(resource.GetFileName(), ec);
    if (resource.IsEmbedded())
        return resource.GetDataSize() > 0 ? L"OK" : L"Missing";
    if (resource.IsLoaded()) {
        if (!exists)
            return L"Missing since loaded";
        return resource.NeedUpdate() ? L"Modified Externally" : L"OK";
    }
    return exists ? L"OK" : L"Missing";
}

std::optional<uintmax_t> WebSiteManagerResourceRows::FileSize(const OrvelGDI::DocResource& resource)
{
    if (!resource.IsEmbedded() && resource.IsLoaded())
        return resource.GetDataSize();
    if (resource.GetDataSize() >= 1)
        return resource.GetDataSize();
    return std::nullopt;
}

std::wstring WebSiteManagerResourceRows::CellText(const SiteResourceRow& row, int column)
{
    const OrvelGDI::DocResource& resource = *row.resource;
    switch (column) {
    case kNameCol: {
        std::wstring name = resource.GetFileName().filename().wstring();
        if (row.useCount > 1)
            name += L" (" + std::to_wstring(row.useCount) + L")";
        return name;
    }
    case kTypeCol: {
        const std::wstring owner = row.object ? row.object->GetDescription() : std::wstring(L"the site");
        switch (row.use) {
        case SiteResourceRow::kLinkedFile:
        case SiteResourceRow::kFeedFile:
            return L"File linked from " + owner;
        case SiteResourceRow::kApplet:
            return L"Resource file for " + owner;
        default:
            return L"Object " + owner;
        }
    }
    case kStatusCol:
        return Status(resource);
    case kPlacementCol:
        return resource.IsEmbedded() ? L"Embedded" : L"Linked";
    case kSizeCol:
        return KilobyteText(FileSize(resource));
    case kFileNameCol:
        return resource.GetFileName().wstring();
    case kMemoryCol:
        if (auto bytes = MeasureOfCell(row, column))
            return KilobyteText(static_cast<uintmax_t>(*bytes));
        return {};
    default:
        return PixelText(MeasureOfCell(row, column));
    }
}

void WebSiteManagerResourceRows::Populate(KendrelDoc& document, const SiteTreeItemKey& filter)
{
    ResourceVisitor visitor(true, true, 0);
    visitor.VisitDocument(&document);
    std::vector<SiteResourceRow> fresh;
    for (const ResourceLink& link : visitor.GetLinks()) {
        if (!link.resource)
            continue;
        SiteResourceRow row;
        row.object = link.object;
        row.resource.reset(link.resource);
        row.use = ResourceUseOf(link.object, link.resource);
        row.useCount = link.useCount;
        Spread* spread = link.spread;
        if (!spread && link.object)
            spread = dynamic_cast<Spread*>(link.object->GetSpread());
        row.location = SiteTreeEntries::KeyOf(document, spread);
        fresh.push_back(std::move(row));
    }
    Replace(std::move(fresh));
    FillPageOrder(document);
    ApplyFilter(document, filter);
}

void WebSiteManagerResourceRows::ApplyFilter(KendrelDoc&, const SiteTreeItemKey& filter)
{
    m_filter = filter;
    ShowWhere([&](const SiteResourceRow& row) {
        return ShownByTypeFilter(row.use, m_type) && (filter.kind == SiteTreeItemKey::kAllPages || row.location == filter);
    });
    Resort();
}

void WebSiteManagerResourceRows::SetTypeFilter(KendrelDoc& document, int type)
{
    m_type = type >= 0 && type < kFilterCount ? type : kAll;
    ApplyFilter(document, m_filter);
}

void WebSiteManagerResourceRows::SortRowsAgain(int column, bool ascending)
{
    SortRows(column, ascending, [column](const SiteResourceRow& a, const SiteResourceRow& b) {
        if (column == kPlacementCol) {
            const bool ea = a.resource->IsEmbedded(), eb = b.resource->IsEmbedded();
            return ea == eb ? 0 : ea ? -1 : 1;
        }
        if (column >= kSizeCol && column != kFileNameCol) {
            const auto ma = MeasureOfCell(a, column), mb = MeasureOfCell(b, column);
            if (!ma && !mb)
                return 0;
            const int64_t da = ma.value_or(0), db = mb.value_or(0);
            return da < db ? -1 : da > db ? 1 : 0;
        }
        // Texts without regard to case.
        std::wstring ta = CellText(a, column), tb = CellText(b, column);
        for (auto* text : {&ta, &tb})
            for (wchar_t& c : *text)
                c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        return ta.compare(tb);
    });
}

bool WebSiteManagerResourceRows::CanChangePlacement(const SiteResourceRow& row)
{
    return row.use == SiteResourceRow::kPicture || row.use == SiteResourceRow::kLinkedFile;
}

std::wstring WebSiteManagerResourceRows::SetPlacement(KendrelDoc& document, size_t index, bool embedded)
{
    SiteResourceRow& row = Row(index);
    OrvelGDI::DocResource& old = *row.resource;
    if (old.IsEmbedded() == embedded || !CanChangePlacement(row))
        return L"This resource cannot be changed.";
    const std::wstring file = old.GetFileName().wstring();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(old.GetFileName(), ec))
        return embedded ? file + L"\r\nThis file could not be found and so could not be embedded."
                        : file + L"\r\nThe original file is missing, so the resource cannot be linked to it.";
    auto* manager = dynamic_cast<ResourceManager*>(document.GetResourceTable());
    if (!manager)
        return L"This resource cannot be changed.";
    // Another resource of the same file: the old one stays for undo.
    Kernel::CPtr<OrvelGDI::DocResource> fresh
        = manager->FindOrCreateResource(old.GetFileName(), embedded, old.GetRuntimeClass());
    if (!fresh || fresh.get() == &old || fresh->IsEmbedded() != embedded)
        return file + L"\r\nThis file could not be read.";

    CmdTransaction transaction;
    transaction.Open(&document, kUndoDescription);
    Selection selection(&document, row.object);
    if (row.use == SiteResourceRow::kPicture) {
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(fresh.get())), selection);
    } else {
        auto link = std::make_unique<Hyperlink>(*row.object->GetHyperlink());
        const std::wstring folder = link->GetOutputFile().GetSavedPath();
        link->SetFile(fresh.get(), folder);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(std::move(link))), selection);
    }
    transaction.Close();
    row.resource = fresh;
    return {};
}
