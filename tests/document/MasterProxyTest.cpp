#include "DocumentFileSupport.h"
#include "DocumentTestObjects.h"

#include "document/MasterProxy.h"
#include "document/core/IDocModel.h"
#include "document/RegisterDocumentClasses.h"
#include "objects/Symbiote.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

namespace {

class MasterProxyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterPictureClasses();
    }

    // A master with two objects, shown by a spread of three pages side by side.
    void SetUp() override
    {
        doc.RemoveAllSpreads();
        doc.RemoveAllMasterSpreads();
        master = new Spread(&doc, 0);
        doc.InsertMasterSpread(master);
        master->InsertPage(std::make_unique<Page>(CRect(0, 0, 600000, 800000), false), nullptr);
        a = new vt::test::PlacedObject(CRect(1000, 2000, 51000, 32000));
        b = new vt::test::PlacedObject(CRect(300000, 400000, 310000, 500000));
        master->GetTopLayer()->AppendChild(a);
        master->GetTopLayer()->AppendChild(b);
        spread = new Spread(&doc, 0);
        doc.InsertSpread(spread);
        for (int p = 0; p < 3; ++p)
            spread->InsertPage(std::make_unique<Page>(CRect(700000 * p, 10000, 700000 * p + 600000, 810000), false),
                               master);
    }

    KendrelDoc doc;
    Spread* master = nullptr;
    Spread* spread = nullptr;
    DrawObject* a = nullptr;
    DrawObject* b = nullptr;
};

} // namespace

TEST_F(MasterProxyTest, BoundsMapEachEntryOntoItsOwnPage)
{
    // A moved object is counted where it shows.
    b->Transform(O2DLtTranslate(3000, 4000));
    Selection chosen(&doc);
    chosen.Add(a, false, 0);
    chosen.Add(b, false, 2);
    MasterProxy proxy(&doc, chosen, spread, spread->GetTopLayer());
    EXPECT_EQ(proxy.GetCount(), 2);
    EXPECT_EQ(proxy.GetPageSpread(), spread);
    EXPECT_EQ(proxy.GetSelectedParent(), a->GetDrawParent());

    CRect onPage0 = a->GetBBox(true), onPage2 = b->GetBBox(true);
    onPage2.OffsetRect(3000, 4000);
    onPage0.OffsetRect(0, 10000);
    onPage2.OffsetRect(1400000, 10000);
    CRect expected;
    expected.UnionRect(onPage0, onPage2);
    CRect bounds;
    proxy.GetBounds(bounds);
    EXPECT_EQ(bounds, expected);
    EXPECT_EQ(proxy.GetTransform().Applied(CPoint(0, 0)), CPoint(0, 10000));

    CRect shifted;
    proxy.GetBoundsOnPage(shifted, O2DLtGeneral(O2DLtTranslate(5, 7)));
    expected.OffsetRect(5, 7);
    EXPECT_EQ(shifted, expected);

    MasterProxy empty(&doc, Selection(&doc), spread, nullptr);
    CRect untouched(1, 2, 3, 4);
    empty.GetBounds(untouched);
    EXPECT_EQ(untouched, CRect(1, 2, 3, 4));
    EXPECT_EQ(empty.GetFirstObject(), nullptr);
    EXPECT_EQ(empty.GetSelectedParent(), nullptr);
}

TEST_F(MasterProxyTest, RemovingByPairOrByObject)
{
    Selection chosen(&doc);
    chosen.Add(a, false, 0);
    chosen.Add(a, false, 1);
    chosen.Add(b, false, 1);
    MasterProxy proxy(&doc, chosen, spread, spread->GetTopLayer());
    proxy.AddFrom(chosen); // nothing twice
    EXPECT_EQ(proxy.GetCount(), 3);

    Selection one(&doc);
    one.Add(a, false, 1);
    proxy.RemoveObjects(one, true);
    EXPECT_EQ(proxy.GetCount(), 2);
    EXPECT_TRUE(proxy.GetSelection().Contains(a, 0));

    proxy.AddFrom(chosen);
    proxy.RemoveObjects(one, false);
    EXPECT_EQ(proxy.GetCount(), 1) << "an object shown on two pages leaves both";
    EXPECT_FALSE(proxy.GetSelection().Contains(a));

    EXPECT_TRUE(proxy.RemoveItem(b, 1));
    EXPECT_EQ(proxy.GetCount(), 0);
    EXPECT_FALSE(proxy.SelectNode(a, true, false, false, 2));
    EXPECT_TRUE(proxy.SelectNode(a, false, true, false, 2)) << "toggled out: the proxy is empty";
}

TEST_F(MasterProxyTest, EntriesWithAPageCounterpartAreDetached)
{
    Selection chosen(&doc);
    chosen.Add(a, false, 0);
    chosen.Add(b, false, 1);
    Layer* pageLayer = spread->GetTopLayer();
    MasterProxy proxy(&doc, chosen, spread, pageLayer);
    // b has a page-local copy on page 1 of this spread's layer.
    auto copy = std::make_unique<BitmapObject>();
    const int documentPage = doc.GetDocModel()->GetFirstPageIndex(spread) + 1;
    Kernel::CPtr<Symbiote> link(new Symbiote(pageLayer, documentPage, b, copy.get(), Symbiote::REL_PROMOTED_MASTER, true));
    b->AddSymbiote(link.get());
    EXPECT_FALSE(proxy.RemoveDetached());
    EXPECT_EQ(proxy.GetCount(), 1);
    EXPECT_EQ(proxy.GetFirstObject(), a);
    b->RemoveSymbiote(link.get());
}
