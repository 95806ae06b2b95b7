// The Site Manager's Hyperlink tab on a real window: opened at its start
// number, the type filter changing the columns, edits in cells and from
// the footer, a link chosen again and one deleted, all written when the
// tab is left as one undo step.
#include "../../../commands/CommandTestDoc.h"

#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "app/sitemanager/gui/WebSiteManagerHyperlink.h"
#include "app/sitemanager/gui/WebSiteTreeCombo.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"

#include <gtest/gtest.h>
#include <wx/choice.h>

using vt::test::CmdDoc;
using Rows = WebSiteManagerHyperlinkRows;

namespace {

void LinkTo(DrawObject* object, const wchar_t* url)
{
    Hyperlink link;
    link.SetURL(url);
    object->SetHyperlink(&link);
}

} // namespace

TEST(WebSiteManagerHyperlink, TypesColumnsAndEditsWrittenWhenLeft)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory {};
    CmdDoc d(2);
    RegisterSiteTreeClasses();
    DrawObject* first = d.AddShape(0, CRect(0, 0, 7200, 7200));
    LinkTo(first, L"https://one.example/");
    DrawObject* second = d.AddShape(1, CRect(0, 0, 7200, 7200));
    LinkTo(second, L"https://two.example/");
    auto* offsite = new WebTreeExternalLink(&d.doc);
    auto away = std::make_unique<Hyperlink>();
    away->SetURL(L"https://away.example/");
    offsite->SetHyperlink(std::move(away));
    offsite->SetTitle(L"Away");
    WebSiteProperties::Ensure(d.doc)->GetRoot().AppendChild(offsite);
    const int steps = d.Stack().GetSize();

    WebSiteManager manager(nullptr, d.doc, {0}, 12);
    auto* tab = dynamic_cast<WebSiteManagerHyperlink*>(manager.GetCurrentTab());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetTitle(), L"Hyperlink");
    wxGrid* grid = tab->GetGrid();
    EXPECT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(grid->GetNumberCols(), 3);
    EXPECT_FALSE(tab->GetViewChoice()->IsShown());
    // The picker offers the off-site link.
    EXPECT_GE(tab->GetPageCombo()->GetEntries().Find({SiteTreeItemKey::kOffsite, offsite->GetLinkIndex()}), 0);

    tab->ChooseType(Rows::kTextLinks, Rows::kTargetView);
    EXPECT_TRUE(tab->GetViewChoice()->IsShown());
    EXPECT_EQ(grid->GetNumberRows(), 0);
    tab->ChooseType(Rows::kObjects, Rows::kTargetView);
    EXPECT_FALSE(tab->GetViewChoice()->IsShown());
    ASSERT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(grid->GetNumberCols(), 13);
    EXPECT_EQ(grid->GetColLabelValue(tab->ColumnOf(Rows::kTargetType)), L"Target Type");

    // In place: a named window opens its name cell.
    const int typeColumn = tab->ColumnOf(Rows::kTargetType), nameColumn = tab->ColumnOf(Rows::kTargetName);
    EXPECT_TRUE(grid->IsReadOnly(0, nameColumn));
    ASSERT_TRUE(tab->EditCell(0, typeColumn, L"Named Window"));
    EXPECT_FALSE(grid->IsReadOnly(0, nameColumn));
    EXPECT_FALSE(tab->EditCell(0, nameColumn, L""));
    ASSERT_TRUE(tab->EditCell(0, nameColumn, L"side"));
    EXPECT_EQ(grid->GetCellValue(0, nameColumn), L"side");

    // The footer sets the ticked rows only.
    ASSERT_TRUE(tab->EditCell(1, 0, {}));
    tab->FooterSet(Rows::kTargetType, L"New Window");
    EXPECT_EQ(grid->GetCellValue(1, typeColumn), L"New Window");
    EXPECT_EQ(grid->GetCellValue(0, typeColumn), L"Named Window");

    // Modify takes the chosen link; a cancelled choice changes nothing.
    tab->chooseLink = [](const Hyperlink* current, std::unique_ptr<Hyperlink>& chosen) {
        if (!current || current->GetURL() != L"https://two.example/")
            return false;
        chosen = std::make_unique<Hyperlink>(*current);
        chosen->SetURL(L"https://three.example/");
        return true;
    };
    EXPECT_FALSE(tab->ModifyRow(0));
    ASSERT_TRUE(tab->ModifyRow(1));
    EXPECT_NE(grid->GetCellValue(1, 2).Find(L"three.example"), wxNOT_FOUND);

    // Display shows an object's link on its object; an off-site link nowhere.
    std::vector<Tree*> shown;
    tab->showText = [&](Tree* object, Story::CStory*, size_t, size_t) { shown.push_back(object); };
    tab->ShowRow(0);
    tab->ChooseType(Rows::kNavigationTree, Rows::kTargetView);
    ASSERT_EQ(grid->GetNumberRows(), 1);
    tab->ShowRow(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0] == first || shown[0] == second);
    ASSERT_TRUE(tab->DeleteRow(0));
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(second->GetHyperlink()->GetURL(), L"https://two.example/"); // not yet

    ASSERT_TRUE(manager.SelectTab(manager.GetTabs().front()));
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    EXPECT_EQ(first->GetHyperlink()->GetTarget().GetKind(), HyperlinkTarget::kNamed);
    EXPECT_EQ(first->GetHyperlink()->GetTarget().GetFrameName(), L"side");
    EXPECT_EQ(second->GetHyperlink()->GetURL(), L"https://three.example/");
    EXPECT_EQ(second->GetHyperlink()->GetTarget().GetKind(), HyperlinkTarget::kNew);
    EXPECT_TRUE(!offsite->GetHyperlink() || offsite->GetHyperlink()->GetType() == Hyperlink::kNone);
    // The type chosen last is where the tab opens next time.
    EXPECT_EQ(SiteManagerMemory::Shared().hyperlinkType, Rows::kNavigationTree);
    manager.CloseManager();
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
}
