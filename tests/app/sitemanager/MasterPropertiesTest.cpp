// The master page manager's Properties: values the edited masters share,
// mixed ones left alone, a new master made with its settings, and every
// change one undo step.
#include "commands/CommandTestDoc.h"

#include "app/sitemanager/ManagerPixels.h"
#include "app/sitemanager/MasterPageManager.h"
#include "app/sitemanager/MasterProperties.h"
#include "attributes/WebPageProperties.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/records/WebBackgroundInfo.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

constexpr int32_t kPixel = ManagerPixels::kUnitsPerPixel;

int32_t WidthOf(KendrelDoc& doc, int master)
{
    return doc.GetMasterSpread(master)->GetPageRect(0).Width() / kPixel;
}

int32_t HeightOf(KendrelDoc& doc, int master)
{
    return doc.GetMasterSpread(master)->GetPageRect(0).Height() / kPixel;
}

int32_t BackgroundType(KendrelDoc& doc, int master)
{
    const auto* held
        = dynamic_cast<const WebBackgroundInfo*>(doc.GetMasterSpread(master)->GetWebPageProperties().GetBackground());
    return held ? held->GetBackgroundType() : WebBackgroundInfo::kSite;
}

// Two masters, the second narrower and named.
struct TwoMasters : CmdDoc {
    TwoMasters() : CmdDoc(1)
    {
        MasterPageManager(doc).AddMaster();
        Spread* second = doc.GetMasterSpread(1);
        ChangePageSizeCmd narrow(&doc, second, 400 * kPixel, second->GetPageRect(0).Height());
        narrow.Do();
        second->SetMasterSpreadName(L"Wide");
        doc.GetMasterSpread(0)->SetMasterSpreadName(L"Plain");
        Stack().Clear();
    }
};

} // namespace

TEST(MasterProperties, SharedValuesShowAndMixedOnesStayAlone)
{
    TwoMasters d;
    MasterProperties both(d.doc, {0, 1});
    EXPECT_FALSE(both.width.has_value()); // they differ
    ASSERT_TRUE(both.height.has_value());
    EXPECT_EQ(*both.height, HeightOf(d.doc, 0));
    EXPECT_EQ(both.name, L"Wide"); // the master edited last
    EXPECT_EQ(both.GetIdText(), L"Wide B");
    EXPECT_FALSE(both.Apply()); // nothing changed: no step
    EXPECT_EQ(d.Stack().GetSize(), 0);

    const int32_t firstWidth = WidthOf(d.doc, 0);
    both.height = 300;
    both.selectionColour = 0x00FF00;
    both.settingsChanged = true;
    both.ownBackground = true;
    both.backgroundChanged = true;
    ASSERT_TRUE(both.Apply());
    EXPECT_EQ(d.Stack().GetSize(), 1);
    EXPECT_EQ(HeightOf(d.doc, 0), 300);
    EXPECT_EQ(HeightOf(d.doc, 1), 300);
    EXPECT_EQ(WidthOf(d.doc, 0), firstWidth);
    EXPECT_EQ(WidthOf(d.doc, 1), 400);
    // Each keeps its own name: only a typed name renames them all.
    EXPECT_EQ(d.doc.GetMasterSpread(0)->GetMasterSpreadName(), L"Plain");
    EXPECT_EQ(d.doc.GetMasterSpread(1)->GetMasterSpreadName(), L"Wide");
    EXPECT_EQ(d.doc.GetMasterSpread(1)->GetPrimaryLayer()->GetInfo()->GetColour(), 0x00FF00u);
    EXPECT_EQ(BackgroundType(d.doc, 0), WebBackgroundInfo::kOwn);

    d.Stack().Undo();
    EXPECT_NE(HeightOf(d.doc, 0), 300);
    EXPECT_EQ(BackgroundType(d.doc, 1), WebBackgroundInfo::kSite);

    MasterProperties one(d.doc, {0});
    one.name = L"Renamed";
    one.nameChanged = true;
    ASSERT_TRUE(one.Apply());
    EXPECT_EQ(d.doc.GetMasterSpread(0)->GetMasterSpreadName(), L"Renamed");
    EXPECT_EQ(d.doc.GetMasterSpread(1)->GetMasterSpreadName(), L"Wide");
}

TEST(MasterProperties, NoMasterMakesANewOne)
{
    CmdDoc d(1);
    MasterProperties added(d.doc, {});
    ASSERT_TRUE(added.IsNew());
    EXPECT_EQ(added.GetLabel(), L"B");
    EXPECT_EQ(added.GetIdText(), L"Master B");
    ASSERT_TRUE(added.width.has_value());
    EXPECT_EQ(*added.width, d.doc.GetSpread(0)->GetPageRect(0).Width() / kPixel);
    added.name = L"Banner";
    added.width = 640;
    ASSERT_TRUE(added.Apply());
    ASSERT_EQ(d.doc.GetMasterSpreadCount(), 2);
    EXPECT_EQ(added.GetMasters(), (std::vector<int> {1}));
    EXPECT_EQ(d.doc.GetMasterSpread(1)->GetMasterSpreadName(), L"Banner");
    EXPECT_EQ(WidthOf(d.doc, 1), 640);
    EXPECT_EQ(d.Stack().GetSize(), 1);
    d.Stack().Undo();
    EXPECT_EQ(d.doc.GetMasterSpreadCount(), 1);
}
