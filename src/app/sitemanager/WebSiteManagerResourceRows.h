#pragma once
// The rows of the Site Manager's Resource tab: one row per use of a
// resource (a picture, an animated picture, an applet's file, a file a link
// or a feed publishes), with its status, where its data lives and its
// sizes. A use is switched between embedded and linked as one undo step.
#include "app/sitemanager/SiteTreeEntries.h"
#include "app/sitemanager/SiteWideRows.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/kernel/CRefCount.h"

#include <cstdint>
#include <optional>
#include <string>

class DrawObject;
class KendrelDoc;
class Spread;

struct SiteResourceRow {
    // How the use reaches its resource.
    enum Use { kPicture, kAnimatedPicture, kLinkedFile, kApplet, kFeedFile, kOther };
    DrawObject* object = nullptr; // not owned; null for the site's own uses
    Kernel::CPtr<OrvelGDI::DocResource> resource;
    int use = kOther;
    int useCount = 1;
    SiteTreeItemKey location;
    bool checked = false;

    bool IsSameItem(const SiteResourceRow& other) const { return object == other.object && resource == other.resource; }
};

class WebSiteManagerResourceRows : public SiteWideRows<SiteResourceRow> {
public:
    enum {
        kNameCol,
        kTypeCol,
        kStatusCol,
        kPlacementCol,
        kSizeCol,
        kFileNameCol,
        kMemoryCol,
        kNativeWidthCol,
        kNativeHeightCol,
        kPlacedWidthCol,
        kPlacedHeightCol,
        kColumns,
    };
    // The type filter's entries.
    enum Filter { kAll, kImages, kMedia, kLinkedFiles, kHtmlCode, kScripts, kSite, kFilterCount };
    static constexpr const wchar_t* kFilterNames[kFilterCount]
        = {L"All", L"Images", L"Media", L"Linked Files", L"HTML code resources", L"Scripts, Applets etc.", L"Site"};
    static constexpr const wchar_t* kUndoDescription = L"Modify Resource";

    void Populate(KendrelDoc& document, const SiteTreeItemKey& filter);
    void ApplyFilter(KendrelDoc& document, const SiteTreeItemKey& filter);
    void SetTypeFilter(KendrelDoc& document, int type);
    int GetTypeFilter() const { return m_type; }
    void Sort(int column, bool ascending) { SortRowsAgain(column, ascending); }

    // A cell as the list shows it.
    static std::wstring CellText(const SiteResourceRow& row, int column);
    // "OK", "Missing", "Modified Externally" or "Missing since loaded".
    static std::wstring Status(const OrvelGDI::DocResource& resource);
    static std::optional<uintmax_t> FileSize(const OrvelGDI::DocResource& resource);

    // Whether the use can be switched (pictures and linked files).
    static bool CanChangePlacement(const SiteResourceRow& row);
    // Embeds (or links) the row's resource: the use gets a resource of the
    // same file with the other placement, one undo step. Empty when done,
    // else why not (nothing changed).
    std::wstring SetPlacement(KendrelDoc& document, size_t row, bool embedded);

protected:
    void SortRowsAgain(int column, bool ascending) override;

private:
    SiteTreeItemKey m_filter {SiteTreeItemKey::kAllPages, 0};
    int m_type = kAll;
};
