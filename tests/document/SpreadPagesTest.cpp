#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/kernel/CVariant.h"

#include "DocumentTestObjects.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Leaf = vt::test::PlainObject;

std::unique_ptr<Page> PageAt(int left)
{
    auto page = std::make_unique<Page>();
    page->SetRect(CRect(left, 0, left + 100, 200), false);
    return page;
}

} // namespace

TEST(SpreadPages, AMasterMakesAMasterLayerBelowAndIsRecordedInThePage)
{
    Spread master;
    Spread spread;
    Layer* own = spread.GetFirstLayer();
    ASSERT_NE(own, nullptr) << "a new spread has one primary layer";
    EXPECT_EQ(own->GetInfo()->GetName(), L"Layer 1");
    EXPECT_TRUE(own->GetInfo()->IsPrimary());
    Page* first = spread.InsertPage(PageAt(0), nullptr);
    EXPECT_EQ(spread.GetLayerCount(), 1) << "no master, no master layer";
    EXPECT_EQ(own->GetPageSlotCount(), 1);

    Page* second = spread.InsertPage(PageAt(100), &master);
    ASSERT_EQ(spread.GetLayerCount(), 2);
    Layer* masters = spread.GetFirstLayer();
    EXPECT_EQ(masters->GetNextSibling(), own) << "below the bottom layer";
    EXPECT_FALSE(masters->GetInfo()->IsPrimary());
    EXPECT_EQ(masters->GetInfo()->GetName(), L"Master Layer 1");
    EXPECT_EQ(masters->GetInfo()->GetColour(), LayerInfo::kDefaultMasterColour);
    EXPECT_EQ(masters->GetPageSlotCount(), 2);
    EXPECT_EQ(masters->GetPageItem(1), &master);
    EXPECT_EQ(masters->GetPageItem(0), nullptr);
    EXPECT_EQ(second->GetMasterSpread(), &master);
    EXPECT_EQ(first->GetMasterSpread(), nullptr);
    EXPECT_EQ(spread.GetLayerCount(true), 1);

    // A page put first shifts the slots; the existing master layer is reused.
    Page* front = spread.InsertPage(PageAt(-100), &master, 0);
    EXPECT_EQ(spread.GetLayerCount(), 2);
    EXPECT_EQ(spread.IndexOfPage(front), 0);
    EXPECT_EQ(spread.IndexOfPage(second), 2);
    EXPECT_EQ(masters->GetPageItem(0), &master);
    EXPECT_EQ(masters->GetPageItem(2), &master);
    EXPECT_EQ(own->GetPageSlotCount(), 3);

    std::unique_ptr<Page> removed = spread.RemovePage(0);
    EXPECT_EQ(removed.get(), front);
    EXPECT_EQ(masters->GetPageSlotCount(), 2);
    EXPECT_EQ(masters->GetPageItem(1), &master);
    EXPECT_THROW(spread.GetPage(2), std::invalid_argument);
    EXPECT_THROW(spread.RemovePage(-1), std::invalid_argument);
    EXPECT_THROW(spread.InsertPage(nullptr, nullptr, 5), std::invalid_argument);
}

TEST(SpreadPages, PagesTurnAboutTheirCornerAndKeepAMinimumSize)
{
    Page a4;
    EXPECT_EQ(a4.GetRect(), CRect(0, 0, 595276, 841890));
    Page turned(CRect(0, 0, 100000, 200000), true);
    EXPECT_EQ(turned.GetRect(), CRect(0, 0, 200000, 100000));
    EXPECT_EQ(turned.GetRawRect(), CRect(0, 0, 100000, 200000));
    Page thin(CRect(10, 20, 10, 30), false);
    EXPECT_EQ(thin.GetRect(), CRect(10, 20, 10 + Page::kMinimumSize, 20 + Page::kMinimumSize));
}

TEST(SpreadPages, ACopyHasCopiesOfThePagesAndNoPlace)
{
    KendrelDoc doc;
    auto* spread = new Spread(&doc, 0);
    doc.InsertSpread(spread);
    Spread master;
    spread->InsertPage(PageAt(0), &master);
    std::unique_ptr<DrawObject> copy(spread->Duplicate());
    auto* c = static_cast<Spread*>(copy.get());
    EXPECT_EQ(c->GetDocument(), nullptr);
    EXPECT_EQ(c->GetIndex(), -1);
    EXPECT_EQ(c->GetFirstChild(), nullptr);
    ASSERT_EQ(c->GetPageCount(), 1);
    EXPECT_NE(c->GetPage(0), spread->GetPage(0));
    EXPECT_TRUE(c->GetPage(0)->IsSameAs(*spread->GetPage(0)));
    EXPECT_EQ(c->GetPage(0)->GetMasterSpread(), nullptr) << "until a layer of the copy gives it one";
}

TEST(SpreadPages, PageNumbersFollowTheSpreadsAndTheFixedContext)
{
    RegisterDocumentClasses();
    KendrelDoc doc;
    ASSERT_NE(doc.GetDocModel(), nullptr);
    Spread* spreads[3];
    for (int i = 0; i < 3; ++i) {
        spreads[i] = new Spread;
        doc.InsertSpread(spreads[i]);
        for (int p = 0; p <= i; ++p)
            spreads[i]->InsertPage(nullptr, nullptr);
    }
    auto* master = new Spread;
    doc.InsertMasterSpread(master);
    master->InsertPage(nullptr, nullptr);

    EXPECT_EQ(spreads[2]->GetFirstPageNumber(), 3);
    EXPECT_EQ(doc.GetDocModel()->GetFirstPageIndex(spreads[1]), 1);
    EXPECT_EQ(doc.GetDocModel()->GetFirstPageIndex(master), 0);
    EXPECT_EQ(doc.GetDocModel()->GetPageCount(), 6);
    int inSpread = -1;
    EXPECT_EQ(doc.GetSpreadFromModel(4), spreads[2]);
    EXPECT_EQ(doc.GetDocModel()->GetSpreadOfPage(2, &inSpread), spreads[1]);
    EXPECT_EQ(inSpread, 1);
    EXPECT_EQ(doc.GetSpreadFromModel(6), nullptr);

    EXPECT_EQ(master->GetPageNumberIndex(), -1);
    EXPECT_EQ(spreads[2]->GetPageNumberIndex(), 2);
    // Drawn under the pages of spread 2, the master counts from there.
    EXPECT_EQ(master->SetPageNumbering(2, 4, true), 4);
    EXPECT_EQ(master->GetPageNumberIndex(), 2);
    EXPECT_EQ(master->GetFirstPageNumber(), 3) << "the number of the page it is drawn under";
    master->SetPageNumbering(-1, -1, false);
    EXPECT_EQ(master->GetPageNumberIndex(), -1);
    EXPECT_EQ(master->GetFirstPageNumber(), 0);

    KendrelDoc work(7);
    auto* page = new Spread;
    work.InsertSpread(page);
    page->InsertPage(nullptr, nullptr);
    work.InsertSpread(new Spread);
    EXPECT_EQ(work.GetSpread(1)->GetFirstPageNumber(), 0) << "the asset-pack work document numbers nothing";
    Spread loose;
    EXPECT_EQ(loose.GetFirstPageNumber(), -1);
}

TEST(SpreadPages, PagesSurviveTheNamedPropertiesAndALoadNeverLeavesNone)
{
    RegisterDocumentClasses();
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Spread");
    Spread spread;
    spread.InsertPage(std::make_unique<Page>(CRect(0, 0, 100000, 200000), true), nullptr);
    spread.InsertPage(std::make_unique<Page>(CRect(100000, 0, 200000, 200000), false), nullptr);
    spread.AppendChild(new Layer);
    ASSERT_TRUE(spread.GetProperties(bag));

    Spread back;
    ASSERT_TRUE(back.SetProperties(bag));
    ASSERT_EQ(back.GetPageCount(), 2);
    EXPECT_TRUE(back.GetPage(0)->IsLandscape());
    EXPECT_EQ(back.GetPage(0)->GetRect(), CRect(0, 0, 200000, 100000));
    EXPECT_TRUE(back.GetPage(1)->IsSameAs(*spread.GetPage(1)));
    EXPECT_EQ(back.GetLayerCount(), 2) << "the record's layers replace the new spread's own";
    for (Layer* l = back.GetFirstLayer(); l; l = back.GetNextLayer(l))
        EXPECT_EQ(l->GetPageSlotCount(), 2);

    // An older page has only "Rect"; a bag without pages gives one default page.
    IClassProperty* old = session->CreateProperty(L"Page");
    old->AddAttribute(L"Rect", CVariant(std::vector<CVariantPoint>{{5, 6}, {50000, 60000}}));
    Page oldPage;
    ASSERT_TRUE(oldPage.SetProperties(old));
    EXPECT_EQ(oldPage.GetRect(), CRect(5, 6, 50000, 60000));
    EXPECT_FALSE(oldPage.IsLandscape());
    Spread bare;
    ASSERT_TRUE(bare.SetProperties(session->CreateProperty(L"Spread")));
    ASSERT_EQ(bare.GetPageCount(), 1);
    EXPECT_TRUE(bare.GetPage(0)->IsSameAs(Page()));
}

TEST(SpreadMasters, UsedAndFreeMastersByPage)
{
    KendrelDoc doc;
    Spread* masters[3];
    for (auto*& m : masters) {
        m = new Spread;
        doc.InsertMasterSpread(m);
    }
    auto* spread = new Spread;
    doc.InsertSpread(spread);
    spread->InsertPage(nullptr, masters[0]);
    spread->InsertPage(nullptr, masters[1]);
    Layer* masterLayer = spread->GetFirstLayer();

    EXPECT_EQ(spread->GetFirstPageMaster(), masters[0]);
    EXPECT_EQ(spread->GetFirstPageMasterBelowPrimary(), masters[0]);
    EXPECT_EQ(spread->GetPrimaryLayer(), masterLayer->GetNextSibling());
    EXPECT_TRUE(spread->UsesMasterSpread(masters[1]));
    EXPECT_TRUE(spread->UsesMasterSpread(nullptr));
    EXPECT_FALSE(spread->UsesMasterSpread(masters[2]));
    EXPECT_FALSE(spread->UsesMasterSpread(spread)) << "not a master spread";
    EXPECT_EQ(spread->FindLayerWithMaster(masters[1], 1), masterLayer);
    EXPECT_EQ(spread->FindLayerWithMaster(masters[1], 0), nullptr);
    EXPECT_EQ(spread->CollectFreeMasters(-1), std::vector<Spread*>{masters[2]});
    EXPECT_EQ(spread->CollectFreeMasters(0), (std::vector<Spread*>{masters[1], masters[2]}));
    EXPECT_EQ(spread->FindFirstFreeMaster(1), masters[0]);
    EXPECT_EQ(doc.GetSpread(0)->GetLayer(0)->GetMasterPageIndex(), 0);

    // A master layer above the primary one does not count as the page's own.
    masterLayer->Unlink();
    spread->AppendChild(masterLayer);
    EXPECT_EQ(spread->GetFirstPageMaster(), masters[0]);
    EXPECT_EQ(spread->GetFirstPageMasterBelowPrimary(), nullptr);
}

TEST(SpreadMasters, LayerNamesAndEmptiness)
{
    Spread spread;
    spread.AppendChild(new Layer(std::make_shared<LayerInfo>(L"Layer 3")));
    EXPECT_EQ(spread.MakeUniqueLayerName(false), L"Layer 2");
    EXPECT_EQ(spread.MakeUniqueLayerName(true), L"Master Layer 1");
    EXPECT_EQ(spread.FindLayerByName(L"Layer 3"), spread.GetTopLayer());
    EXPECT_EQ(spread.FindLayerByName(L"layer 3"), nullptr);
    LayerInfo equal(L"Layer 3");
    EXPECT_EQ(spread.FindLayerByInfo(&equal), spread.GetTopLayer());
    EXPECT_EQ(spread.FindLayerByInfo(nullptr), nullptr);

    EXPECT_TRUE(spread.IsEmpty());
    spread.GetTopLayer()->AppendChild(new Layer);
    EXPECT_TRUE(spread.IsEmpty()) << "layers in layers hold no object";
    spread.AppendChild(new Leaf);
    EXPECT_FALSE(spread.IsEmpty());
}

TEST(SpreadPages, SameSpreadsHaveEqualPagesLayerSettingsAndMasters)
{
    Spread masterA, masterB;
    Spread a, b;
    a.InsertPage(PageAt(0), &masterA);
    b.InsertPage(PageAt(0), &masterA);
    EXPECT_TRUE(a.IsSameAs(b, 0));
    b.GetPage(0)->SetRect(CRect(0, 0, 1, 1), false);
    EXPECT_FALSE(a.IsSameAs(b, 0)) << "the page differs";
    b.GetPage(0)->SetRect(a.GetPage(0)->GetRawRect(), false);

    b.GetFirstLayer()->SetPageItem(0, &masterB);
    EXPECT_TRUE(a.IsSameAs(b, 0)) << "two masters alike";
    masterB.GetTopLayer()->GetInfo()->SetName(L"Other");
    EXPECT_FALSE(a.IsSameAs(b, 0)) << "a master's layer is named apart";
    b.GetFirstLayer()->SetPageItem(0, &masterA);
    EXPECT_TRUE(a.IsSameAs(b, 0));
    b.GetTopLayer()->GetInfo()->SetPrintable(false);
    EXPECT_FALSE(a.IsSameAs(b, 0)) << "the page's own layer prints apart";
}

TEST(SpreadGeometry, PagesLieSideBySideAndRectanglesFindTheirPage)
{
    Spread spread;
    EXPECT_EQ(spread.FindPageIndexOfRect(CRect(0, 0, 10, 10)), -1) << "no pages";
    spread.InsertPage(nullptr, nullptr);
    EXPECT_EQ(spread.FindPageIndexOfRect(CRect(-900, -900, -800, -800)), 0) << "one page";
    spread.InsertPage(nullptr, nullptr);
    spread.InsertPage(nullptr, nullptr);
    spread.LayoutPages(100, 200, false);
    EXPECT_EQ(spread.GetPageRect(2), CRect(200, 0, 300, 200));
    EXPECT_EQ(spread.GetPageRect(3), CRect());
    EXPECT_THROW(spread.GetPageRectAt(3), std::invalid_argument);
    EXPECT_EQ(spread.GetPagesRect(), CRect(0, 0, 300, 200));
    spread.LayoutPages(100, 200, true);
    EXPECT_EQ(spread.GetPageRect(1), CRect(200, 0, 400, 100)) << "landscape pages are 200 wide";

    spread.LayoutPages(100, 200, false);
    EXPECT_EQ(spread.FindPageIndexAtPoint(CPoint(100, 5)), 1) << "left edge inside";
    EXPECT_EQ(spread.FindPageIndexAtPoint(CPoint(300, 5)), -1) << "right edge outside";
    struct Case {
        CRect rect;
        int page;
    };
    const Case cases[] = {
        {CRect(150, 0, 250, 10), 1},      // equal overlap of pages 1 and 2: the first
        {CRect(90, 0, 200, 10), 1},       // more on page 1
        {CRect(260, 500, 270, 510), 2},   // no overlap: nearest centre
        {CRect(-50, 500, -40, 510), 0},   // no overlap, nearest is the first page
    };
    for (const Case& c : cases)
        EXPECT_EQ(spread.FindPageIndexOfRect(c.rect), c.page) << c.rect.left;

    spread.ResizePages(50, 100, false, false);
    EXPECT_EQ(spread.GetPageRect(2), CRect(100, 0, 150, 100)) << "the third page stays third";
}

TEST(SpreadGeometry, AMasterAnswersNoPageUnlessFixedOrAskedEvenSo)
{
    KendrelDoc doc;
    auto* master = new Spread;
    doc.InsertMasterSpread(master);
    master->InsertPage(nullptr, nullptr);
    const CRect onIt(10, 10, 20, 20);
    EXPECT_EQ(master->GetPageIndexOfRect(onIt, false), -1);
    EXPECT_EQ(master->GetPageIndexOfRect(onIt, true), 0);
    EXPECT_EQ(master->GetPageIndexAtPoint(CPoint(10, 10), false), -1);
    master->SetPageNumbering(3, 7, true);
    EXPECT_EQ(master->GetPageIndexOfRect(onIt, false), 7);
    EXPECT_EQ(master->GetPageIndexAtPoint(CPoint(-5, -5), false), 7);
}

TEST(SpreadMasters, PlainLayersMergeIntoThePrimaryOneInOrder)
{
    KendrelDoc doc;
    Spread master;
    auto* spread = new Spread;
    doc.InsertSpread(spread);
    spread->RemoveAllLayers();
    auto plainInfo = [](const wchar_t* name, bool primary) {
        auto info = std::make_shared<LayerInfo>(name);
        info->SetPrimary(primary);
        return info;
    };
    auto* masters = new Layer(std::make_shared<LayerInfo>(LayerInfo::MakeMaster()));
    auto* a = new Layer(plainInfo(L"A", false));
    auto* p = new Layer(plainInfo(L"P", true));
    auto* b = new Layer(plainInfo(L"B", false));
    for (Layer* l : {masters, a, p, b})
        spread->AppendChild(l);
    spread->InsertPage(nullptr, nullptr);
    masters->SetPageItem(0, &master);
    std::vector<Tree*> order;
    for (Layer* l : {a, a, p, b, b}) {
        auto* leaf = new Leaf;
        l->AppendChild(leaf);
        order.push_back(leaf);
    }
    auto* onMaster = new Leaf;
    masters->AppendChild(onMaster);

    spread->OnLoaded();
    ASSERT_EQ(spread->GetLayerCount(), 2);
    EXPECT_EQ(spread->GetFirstLayer(), masters);
    EXPECT_EQ(spread->GetTopLayer(), p);
    std::vector<Tree*> merged;
    for (Tree* c = p->GetFirstChild(); c; c = c->GetNextSibling())
        merged.push_back(c);
    EXPECT_EQ(merged, order);
    EXPECT_EQ(masters->GetFirstChild(), onMaster);

    auto* masterSpread = new Spread;
    doc.InsertMasterSpread(masterSpread);
    masterSpread->AppendChild(new Layer(plainInfo(L"X", false)));
    masterSpread->MergeLayersIntoPrimary();
    EXPECT_EQ(masterSpread->GetLayerCount(), 2) << "masters keep their layers";
}

TEST(SpreadGeometry, TheDocumentNamesThePageAnObjectLiesOn)
{
    using Placed = vt::test::PlacedObject;
    RegisterDocumentClasses();
    KendrelDoc doc;
    Spread* spreads[2];
    for (auto*& s : spreads) {
        s = new Spread;
        doc.InsertSpread(s);
        s->InsertPage(nullptr, nullptr);
        s->InsertPage(nullptr, nullptr);
        s->LayoutPages(100, 200, false);
    }
    auto* onSecondPage = new Placed(CRect(150, 10, 160, 20));
    spreads[1]->AppendChild(onSecondPage);
    EXPECT_EQ(doc.GetPageOfObject(onSecondPage), 3);
    EXPECT_EQ(doc.GetPageOfObject(spreads[1]), 2);
    auto* master = new Spread;
    doc.InsertMasterSpread(master);
    auto* onMaster = new Placed(CRect(0, 0, 10, 10));
    master->AppendChild(onMaster);
    EXPECT_EQ(doc.GetPageOfObject(onMaster), -1);
    Placed loose(CRect(0, 0, 1, 1));
    EXPECT_EQ(doc.GetPageOfObject(&loose), -1);
}
