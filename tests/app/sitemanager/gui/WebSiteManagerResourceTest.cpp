// The Site Manager's Resource tab on a real window: opened at its start
// number, filtered by type, and a use embedded (or refused, with the
// reason told) as an undo step at once.
#include "../../../commands/CommandTestDoc.h"

#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "app/sitemanager/gui/WebSiteManagerResource.h"
#include "attributes/Hyperlink.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceManager.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/choice.h>

#include <fstream>

using vt::test::CmdDoc;

TEST(WebSiteManagerResource, FiltersByTypeAndEmbedsAUse)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    OrvelGDI::DocResource::RegisterClasses();
    RegisterResourceClasses();
    KendrelDoc::SetResourceTableFactory([] { return std::make_unique<ResourceManager>(); });
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    vt::test::TempDir dir;
    std::ofstream(dir.Path() / "Menu.pdf") << "%PDF-1.4 menu";
    CmdDoc d(1);
    auto* manager = dynamic_cast<ResourceManager*>(d.doc.GetResourceTable());
    ASSERT_NE(manager, nullptr);
    Kernel::CPtr<OrvelGDI::DocResource> menu =
        manager->FindOrCreateResource(dir.Path() / "Menu.pdf", false, RUNTIME_CLASS(FileResource));
    Kernel::CPtr<FileResource> lost(new FileResource);
    lost->SetFileName(dir.Path() / "Lost.pdf");
    for (OrvelGDI::DocResource* resource : {menu.get(), static_cast<OrvelGDI::DocResource*>(lost.get())}) {
        Hyperlink link;
        link.SetFile(resource, L"");
        d.AddShape(0, CRect(0, 0, 7200, 7200))->SetHyperlink(&link);
    }
    const int steps = d.Stack().GetSize();

    WebSiteManager dialog(nullptr, d.doc, {0}, 13);
    auto* tab = dynamic_cast<WebSiteManagerResource*>(dialog.GetCurrentTab());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetTitle(), L"Resource");
    wxGrid* grid = tab->GetGrid();
    ASSERT_EQ(grid->GetNumberRows(), 2);
    tab->ChooseType(WebSiteManagerResourceRows::kImages);
    EXPECT_EQ(grid->GetNumberRows(), 0);
    tab->ChooseType(WebSiteManagerResourceRows::kLinkedFiles);
    ASSERT_EQ(grid->GetNumberRows(), 2);
    // By name: the lost file first.
    EXPECT_EQ(grid->GetCellValue(0, WebSiteManagerResourceRows::kStatusCol), "Missing");

    std::vector<std::wstring> told;
    tab->SetTeller([&](const std::wstring& text) { told.push_back(text); });
    EXPECT_FALSE(tab->SetPlacement(0, true));
    ASSERT_EQ(told.size(), 1u);
    ASSERT_TRUE(tab->SetPlacement(1, true));
    EXPECT_EQ(grid->GetCellValue(1, WebSiteManagerResourceRows::kPlacementCol), "Embedded");
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    dialog.CloseManager();
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    KendrelDoc::SetResourceTableFactory(nullptr);
}
