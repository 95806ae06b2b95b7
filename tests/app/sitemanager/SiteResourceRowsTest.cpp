// The Resource tab's rows: every use of a resource with its status, sizes
// and placement, filtered by page and type, and a linked file embedded (or
// a missing one refused) as one undo step.
#include "../../commands/CommandTestDoc.h"

#include "app/sitemanager/WebSiteManagerResourceRows.h"
#include "attributes/Hyperlink.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceManager.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using vt::test::CmdDoc;
using ResRows = WebSiteManagerResourceRows;

namespace {

struct ResourceSite {
    ResourceSite()
    {
        static bool once = (OrvelGDI::DocResource::RegisterClasses(), RegisterResourceClasses(),
                            KendrelDoc::SetResourceTableFactory([] { return std::make_unique<ResourceManager>(); }),
                            true);
        (void)once;
        site = std::make_unique<CmdDoc>(2);
        guideFile = dir.Path() / "Guide.pdf";
        std::ofstream(guideFile) << "%PDF-1.4 a guide";
        auto* manager = dynamic_cast<ResourceManager*>(site->doc.GetResourceTable());
        guide = manager->FindOrCreateResource(guideFile, false, RUNTIME_CLASS(FileResource));
        first = LinkedShape(0, guide.get());
        LinkedShape(1, guide.get());
        Kernel::CPtr<FileResource> gone(new FileResource);
        gone->SetFileName(dir.Path() / "Gone.pdf");
        LinkedShape(1, gone.get());

        OrvelGDI::CLtBitmap bitmap;
        bitmap.Create(4, 4, 24, OrvelGDI::CLtBitmap::kOrderRGB);
        Kernel::CPtr<OrvelGDI::BitmapResource> logo(new OrvelGDI::BitmapResource);
        logo->CreateFromBitmap(bitmap);
        logo->SetFileName(L"/p/Logo.png");
        auto* picture = new BitmapObject(logo.get());
        picture->InitialiseInRect(CRect(0, 0, 7500, 15000));
        site->PageSpread(0)->GetTopLayer()->AppendChild(picture);
    }
    DrawObject* LinkedShape(int page, OrvelGDI::DocResource* resource)
    {
        DrawObject* shape = site->AddShape(page, CRect(0, 0, 7200, 7200));
        Hyperlink link;
        link.SetFile(resource, L"");
        shape->SetHyperlink(&link);
        return shape;
    }
    vt::test::TempDir dir;
    std::unique_ptr<CmdDoc> site;
    std::filesystem::path guideFile;
    Kernel::CPtr<OrvelGDI::DocResource> guide;
    DrawObject* first = nullptr;
};

std::vector<std::wstring> ResourceColumn(const ResRows& rows, int column)
{
    std::vector<std::wstring> texts;
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        texts.push_back(ResRows::CellText(rows.Row(i), column));
    return texts;
}

} // namespace

TEST(WebSiteManagerResourceRows, UsesWithStatusSizesAndPlacement)
{
    ResourceSite s;
    KendrelDoc& doc = s.site->doc;
    ResRows rows;
    rows.Populate(doc, {SiteTreeItemKey::kAllPages, 0});
    rows.Sort(ResRows::kNameCol, true);
    EXPECT_EQ(ResourceColumn(rows, ResRows::kNameCol),
              (std::vector<std::wstring>{L"Gone.pdf", L"Guide.pdf (2)", L"Guide.pdf (2)", L"Logo.png"}));
    EXPECT_EQ(ResourceColumn(rows, ResRows::kStatusCol), (std::vector<std::wstring>{L"Missing", L"OK", L"OK", L"OK"}));
    EXPECT_EQ(ResourceColumn(rows, ResRows::kPlacementCol),
              (std::vector<std::wstring>{L"Linked", L"Linked", L"Linked", L"Embedded"}));
    // A picture has its pixel and placed sizes; a linked file none.
    EXPECT_EQ(ResRows::CellText(rows.Row(3), ResRows::kNativeWidthCol), L"4px");
    EXPECT_EQ(ResRows::CellText(rows.Row(3), ResRows::kPlacedHeightCol), L"20px");
    EXPECT_EQ(ResRows::CellText(rows.Row(1), ResRows::kNativeWidthCol), L"");
    EXPECT_EQ(ResRows::CellText(rows.Row(1), ResRows::kFileNameCol), s.guideFile.wstring());

    rows.SetTypeFilter(doc, ResRows::kImages);
    EXPECT_EQ(ResourceColumn(rows, ResRows::kNameCol), std::vector<std::wstring>{L"Logo.png"});
    rows.SetTypeFilter(doc, ResRows::kLinkedFiles);
    EXPECT_EQ(rows.GetRowCount(), 3u);
    rows.ApplyFilter(doc, {SiteTreeItemKey::kPage, 0});
    EXPECT_EQ(ResourceColumn(rows, ResRows::kNameCol), std::vector<std::wstring>{L"Guide.pdf (2)"});
    rows.SetTypeFilter(doc, ResRows::kMedia);
    EXPECT_EQ(rows.GetRowCount(), 0u);

    // A linked file read once and gone since: its size is what was read,
    // even none.
    const struct {
        std::optional<std::string> read;
        const wchar_t* status;
        std::optional<uintmax_t> size;
    } gone[] = {
        {std::nullopt, L"Missing", std::nullopt},
        {std::string(), L"Missing since loaded", 0},
        {std::string("abc"), L"Missing since loaded", 3},
    };
    for (const auto& c : gone) {
        FileResource resource;
        resource.SetFileName(s.dir.Path() / "Never.pdf");
        if (c.read)
            resource.SetResourceData(*c.read);
        EXPECT_EQ(ResRows::Status(resource), c.status) << c.read.value_or("(not read)");
        EXPECT_EQ(ResRows::FileSize(resource), c.size) << c.read.value_or("(not read)");
    }
}

TEST(WebSiteManagerResourceRows, ALinkedFileIsEmbeddedAsOneUndoStep)
{
    ResourceSite s;
    KendrelDoc& doc = s.site->doc;
    ResRows rows;
    rows.Populate(doc, {SiteTreeItemKey::kPage, 0});
    rows.SetTypeFilter(doc, ResRows::kLinkedFiles);
    ASSERT_EQ(rows.GetRowCount(), 1u);
    const int steps = s.site->Stack().GetSize();
    EXPECT_EQ(rows.SetPlacement(doc, 0, true), L"");
    EXPECT_EQ(s.site->Stack().GetSize(), steps + 1);
    ASSERT_NE(s.first->GetHyperlink()->GetFileResource(), nullptr);
    EXPECT_TRUE(s.first->GetHyperlink()->GetFileResource()->IsEmbedded());
    EXPECT_FALSE(s.guide->IsEmbedded()); // the other use keeps the linked one
    EXPECT_EQ(ResRows::CellText(rows.Row(0), ResRows::kPlacementCol), L"Embedded");
    EXPECT_NE(rows.SetPlacement(doc, 0, true), L""); // already embedded
    s.site->Stack().Undo();
    EXPECT_EQ(s.first->GetHyperlink()->GetFileResource(), s.guide.get());

    // A missing file cannot be embedded: nothing changes.
    rows.ApplyFilter(doc, {SiteTreeItemKey::kPage, 1});
    size_t gone = 0;
    while (ResRows::CellText(rows.Row(gone), ResRows::kNameCol) != L"Gone.pdf")
        ++gone;
    EXPECT_NE(rows.SetPlacement(doc, gone, true).find(L"could not be found"), std::wstring::npos);
    EXPECT_EQ(s.site->Stack().GetSize(), steps);
}
