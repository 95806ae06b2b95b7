#include "DocumentTestObjects.h"

#include "attributes/PageNumberFormat.h"
#include "attributes/WebPageProperties.h"
#include "document/DocModelMultiple.h"
#include "document/DocModelSingle.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using vt::test::PlacedObject;

namespace {

// A document with a multiple-page model: master A and `pages` pages.
struct PagedDoc {
    explicit PagedDoc(int pages, bool facing = false, bool leftStart = false)
    {
        RegisterDocumentClasses();
        auto owned = std::make_unique<DocModelMultiple>();
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        doc.SetPublicationType(0);
        model->SetFacing(facing);
        model->SetLeftStart(leftStart);
        model->CreateDefaultPages();
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, doc.GetMasterSpread(0));
    }
    // Page counts of the spreads in order.
    std::vector<int> Shape() const
    {
        std::vector<int> shape;
        for (int i = 0; i < doc.GetSpreadCount(); ++i)
            shape.push_back(doc.GetSpread(i)->GetPageCount());
        return shape;
    }
    // A marker object on a page, at (x, y) from the page's corner.
    PlacedObject* Mark(int page, int32_t x = 1000, int32_t y = 2000)
    {
        int pos = 0;
        Spread* s = model->GetSpreadOfPage(page, &pos);
        const CPoint c = s->GetPageRect(pos).TopLeft();
        auto* o = new PlacedObject(CRect(c.x + x, c.y + y, c.x + x + 500, c.y + y + 500));
        s->GetTopLayer()->AppendChild(o);
        return o;
    }
    // The page an object lies on and its corner relative to that page.
    std::pair<int, CPoint> Where(DrawObject* object) const
    {
        const int page = model->GetPageOfObject(object);
        int pos = 0;
        Spread* s = model->GetSpreadOfPage(page, &pos);
        const CRect b = object->GetSpreadBounds();
        return {page, s ? b.TopLeft() - s->GetPageRect(pos).TopLeft() : CPoint()};
    }

    KendrelDoc doc;
    DocModelMultiple* model = nullptr;
};

} // namespace

TEST(DocModelPages, FacingLayoutsMapPagesToSpreadsAndPrintSlots)
{
    struct Case {
        bool facing, leftStart;
        int pages;
        std::vector<int> shape;
        int displayCount;
    };
    const Case cases[] = {
        {false, false, 3, {1, 1, 1}, 3},
        {true, false, 5, {1, 2, 2}, 5},
        {true, false, 6, {1, 2, 2, 1}, 6},
        {true, true, 4, {2, 2}, 5},
    };
    for (const Case& c : cases) {
        PagedDoc d(c.pages, c.facing, c.leftStart);
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << " left start " << c.leftStart);
        EXPECT_EQ(d.Shape(), c.shape);
        EXPECT_EQ(d.model->GetDisplayPageCount(), c.displayCount);
        int page = 0;
        for (int s = 0; s < d.doc.GetSpreadCount(); ++s) {
            EXPECT_EQ(d.model->GetFirstPageOfSpreadIndex(s, false), page);
            for (int p = 0; p < d.doc.GetSpreadCount() && p < c.shape[s]; ++p, ++page)
                EXPECT_EQ(d.model->GetSpreadIndexOfPage(page, false), s) << "page " << page;
        }
        EXPECT_EQ(d.model->GetSpreadIndexOfPage(c.pages, false), -1) << "past the last page";
        EXPECT_EQ(d.model->GetPage(c.pages, false), nullptr);
    }
}

TEST(DocModelPages, PageRectanglesFollowBindingOrientationAndStacking)
{
    PagedDoc d(0);
    PageSize size(L"Test", 100000, 200000);
    d.model->AssignPageSize(size);
    d.model->SetFacing(true);
    EXPECT_EQ(d.model->GetPageRect(false).TopLeft(), CPoint(0, 0));
    EXPECT_EQ(d.model->GetPageRect(true).TopLeft(), CPoint(100000, 0));
    d.model->SetBinding(DocModel::kRightToLeft);
    EXPECT_EQ(d.model->GetPageRect(false).TopLeft(), CPoint(100000, 0));
    EXPECT_EQ(d.model->GetPageRect(true).TopLeft(), CPoint(0, 0));
    d.model->SetBinding(DocModel::kLeftToRight);
    d.model->SetOrientation(false, false);
    EXPECT_EQ(d.model->GetPageRect(true).TopLeft(), CPoint(200000, 0)) << "landscape: across is the height";
    d.model->SetVertical(true);
    EXPECT_EQ(d.model->GetPageRect(true).TopLeft(), CPoint(0, 100000));
    EXPECT_EQ(d.model->GetPageRect(true).Size(), CSize(100000, 200000)) << "the stored size";
}

TEST(DocModelPages, InsertingBeforeTheEndShiftsContentAndUndoPutsItBack)
{
    PagedDoc d(5, true);
    std::vector<PlacedObject*> marks;
    for (int p = 0; p < 5; ++p)
        marks.push_back(d.Mark(p, 1000 + p, 2000));
    Spread* masterB = d.model->InsertMasterPages(1, L"Second", false).GetSpread();
    ASSERT_EQ(d.doc.GetMasterSpreadCount(), 2);

    PagePosition inserted = d.model->InsertPages(1, nullptr, masterB);
    EXPECT_EQ(d.Shape(), (std::vector<int>{1, 2, 2, 1}));
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(d.Where(marks[p]).first, p < 1 ? p : p + 1) << "mark of page " << p;
    EXPECT_EQ(d.Where(marks[3]).second, CPoint(1003, 2000)) << "the content keeps its place on the page";
    int pos = 0;
    Spread* s1 = d.model->GetSpreadOfPage(1, &pos);
    EXPECT_EQ(s1->GetFirstLayer()->GetPageItem(pos), masterB) << "the new page shows its master";
    EXPECT_EQ(s1->GetPage(pos)->GetMasterSpread(), masterB);
    Spread* s2 = d.model->GetSpreadOfPage(2, &pos);
    EXPECT_EQ(s2->GetFirstLayer()->GetPageItem(pos), d.doc.GetMasterSpread(0)) << "page 2 took page 1's master";

    inserted.Remove(); // undo
    EXPECT_EQ(d.Shape(), (std::vector<int>{1, 2, 2}));
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(d.Where(marks[p]).first, p);
        EXPECT_EQ(d.Where(marks[p]).second, CPoint(1000 + p, 2000));
    }
    s1 = d.model->GetSpreadOfPage(1, &pos);
    EXPECT_EQ(s1->GetFirstLayer()->GetPageItem(pos), d.doc.GetMasterSpread(0));
    inserted.Restore(); // redo
    EXPECT_EQ(d.Shape(), (std::vector<int>{1, 2, 2, 1}));
    EXPECT_EQ(d.Where(marks[4]).first, 5);
}

TEST(DocModelPages, RemovingAPageTakesItsContentAndUndoBringsItBack)
{
    for (bool facing : {false, true}) {
        SCOPED_TRACE(facing ? "facing" : "single pages");
        PagedDoc d(4, facing);
        std::vector<PlacedObject*> marks;
        for (int p = 0; p < 4; ++p)
            marks.push_back(d.Mark(p, 1000 + p, 2000));
        PagePosition removed = d.model->RemovePages(1, nullptr);
        EXPECT_EQ(d.model->GetPageCount(), 3);
        EXPECT_EQ(d.Where(marks[1]).first, -1) << "the page's content left with it";
        EXPECT_EQ(d.Where(marks[2]).first, 1);
        EXPECT_EQ(d.Where(marks[3]).first, 2);
        removed.Restore(); // undo
        EXPECT_EQ(d.model->GetPageCount(), 4);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(d.Where(marks[p]).first, p) << "mark " << p;
            EXPECT_EQ(d.Where(marks[p]).second, CPoint(1000 + p, 2000));
        }
        removed.Remove(); // redo
        EXPECT_EQ(d.model->GetPageCount(), 3);
        EXPECT_EQ(d.Where(marks[1]).first, -1);
        EXPECT_EQ(d.Where(marks[3]).first, 2);
    }
}

TEST(DocModelPages, LastPageOfAFullSpreadGoesAloneAndALonePageTakesItsSpread)
{
    PagedDoc d(5, true); // [0] [1,2] [3,4]
    PagePosition second = d.model->RemovePages(4, nullptr);
    EXPECT_EQ(d.Shape(), (std::vector<int>{1, 2, 1}));
    EXPECT_NE(second.GetRemovedPage(), nullptr);
    PagePosition whole = d.model->RemovePages(3, nullptr);
    EXPECT_EQ(d.Shape(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(whole.IsWholeSpread());
    whole.Restore();
    second.Restore();
    EXPECT_EQ(d.Shape(), (std::vector<int>{1, 2, 2}));
}

TEST(DocModelPages, TurningFacingOnKeepsEveryObjectOnItsPage)
{
    PagedDoc d(3);
    std::vector<PlacedObject*> marks;
    for (int p = 0; p < 3; ++p)
        marks.push_back(d.Mark(p, 3000 * (p + 1), 500));
    PageNumberFormat roman(1, 1, false, false, 1);
    d.model->GetPage(1, false)->SetNumbering(&roman);
    d.model->SetFacing(true);
    EXPECT_EQ(d.Shape(), (std::vector<int>{1, 2}));
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(d.Where(marks[p]).first, p);
        EXPECT_EQ(d.Where(marks[p]).second, CPoint(3000 * (p + 1), 500));
    }
    ASSERT_NE(d.model->GetPage(1, false)->GetNumbering(), nullptr) << "numberings follow their pages";
    EXPECT_EQ(*d.model->GetPage(1, false)->GetNumbering(), roman);
    EXPECT_EQ(d.model->GetPage(1, false)->GetMasterSpread(), d.doc.GetMasterSpread(0)) << "masters follow too";

    d.model->SetLeftStart(true);
    EXPECT_EQ(d.Shape(), (std::vector<int>{2, 1}));
    EXPECT_EQ(d.Where(marks[2]).first, 2);
    EXPECT_EQ(d.Where(marks[2]).second, CPoint(9000, 500));
    d.model->SetFacing(true); // unchanged: nothing happens
    EXPECT_EQ(d.Shape(), (std::vector<int>{2, 1}));
}

TEST(DocModelPages, ModelWithoutPageInsertionKeepsOnePageSpreadsOnRestore)
{
    PagedDoc d(4);
    PlacedObject* mark = d.Mark(3, 700, 800);
    DocModel::PageCapture pages = d.model->CapturePages(true, false);
    EXPECT_EQ(d.doc.GetSpreadCount(), 0);
    EXPECT_EQ(mark->GetParent(), nullptr) << "held by the capture";
    auto single = std::make_unique<DocModelSingle>();
    DocModelSingle* model = single.get();
    d.doc.SetDocModel(std::move(single));
    d.model = model;
    model->RestorePages(pages, false);
    EXPECT_EQ(d.Shape(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(d.Where(mark).first, 3);
    EXPECT_EQ(d.Where(mark).second, CPoint(700, 800));
}

TEST(DocModelPages, LayersWithoutMasterOrObjectsAreNotRecreated)
{
    PagedDoc d(2);
    Spread* s0 = d.doc.GetSpread(0);
    auto empty = std::make_shared<LayerInfo>(L"Empty");
    auto art = std::make_shared<LayerInfo>(L"Art");
    s0->AppendChild(new Layer(empty));
    auto* artLayer = new Layer(art);
    s0->AppendChild(artLayer);
    PlacedObject* mark = d.Mark(0);
    ASSERT_EQ(mark->GetParent(), artLayer);
    d.model->SetFacing(true);
    Spread* back = d.doc.GetSpread(0);
    EXPECT_EQ(back->FindLayerByName(L"Empty"), nullptr);
    ASSERT_NE(back->FindLayerByName(L"Art"), nullptr);
    EXPECT_EQ(mark->GetParent(), back->FindLayerByName(L"Art")) << "objects return to their layer";
}

TEST(DocModelPages, DoubleMastersRenumberTheMastersPagesUse)
{
    PagedDoc d(3, true);
    d.model->InsertMasterPages(1, L"", false);
    d.model->InsertMasterPages(2, L"", false);
    ASSERT_EQ(d.doc.GetMasterSpreadCount(), 3);
    int pos = 0;
    Spread* s = d.model->GetSpreadOfPage(2, &pos);
    s->GetFirstLayer()->SetPageItem(pos, d.doc.GetMasterSpread(2));
    d.model->SetDoubleMasterPage(true);
    EXPECT_TRUE(d.model->IsDoubleMasterPage());
    EXPECT_EQ(d.doc.GetMasterSpread(0)->GetPageCount(), 2);
    EXPECT_EQ(d.doc.GetMasterSpreadCount(), 2) << "a two-page master for every second captured master page";
    s = d.model->GetSpreadOfPage(2, &pos);
    EXPECT_EQ(s->GetFirstLayer()->GetPageItem(pos), d.doc.GetMasterSpread(1)) << "master 2 became 2 / 2";
}

TEST(DocModelPages, MirroredLayoutsSwapMarginsOnLeftHandPages)
{
    for (bool leftStart : {false, true}) {
        PagedDoc d(2, true, leftStart);
        Layout layout;
        layout.SetMargins(CRect(100, 10, 300, 20));
        layout.SetMirror(true);
        layout.InsertGridGuide(CGridGuides(true, true, 1000, 0, 0), 0);
        Layout page0, page1;
        d.model->GetPageLayout(page0, layout, 0, false);
        d.model->GetPageLayout(page1, layout, 1, false);
        const Layout& mirrored = leftStart ? page0 : page1;
        const Layout& plain = leftStart ? page1 : page0;
        EXPECT_EQ(plain.GetMargins(), CRect(100, 10, 300, 20));
        EXPECT_EQ(mirrored.GetMargins(), CRect(300, 10, 100, 20)) << "left start " << leftStart;
        EXPECT_EQ(mirrored.GetGridGuide(0)->x, 1200);
    }
}

TEST(DocModelPages, LabelsAndNamesFollowTheNumberingSections)
{
    PagedDoc d(5);
    EXPECT_EQ(d.model->GetPageLabel(2, true, true), L"3 of 5");
    EXPECT_FALSE(d.model->HasCustomNumbering());
    // Pages 0-1 plain, 2-3 in lower Roman from 1, page 4 continues in letters.
    PageNumberFormat roman(2, 1, false, false, 1);
    PageNumberFormat letters(3, 1, true, false, 1);
    d.model->GetPage(2, false)->SetNumbering(&roman);
    d.model->GetPage(4, false)->SetNumbering(&letters);
    EXPECT_EQ(d.model->CountNumberingSections(), 3);
    const std::vector<std::wstring> numbers = {L"1", L"2", L"i", L"ii", L"C"};
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(d.model->FormatPageNumber(p), numbers[p]) << "page " << p;
    // The letters continue the Roman section's count: one section of 2-4.
    const int lastOfSection[] = {2, 2, 3, 3, 3};
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(d.model->GetSectionLastPageNumber(p), lastOfSection[p]) << "page " << p;
    EXPECT_EQ(d.model->GetSectionLastPageNumber(5), -1);
    EXPECT_EQ(d.model->GetPageLabel(3, true, true), L"4 (ii) of 5");
    EXPECT_EQ(d.model->GetPageLabel(3, true, false), L"ii");
    EXPECT_EQ(d.model->DocModel::GetPageLabel(3, true, true), L"Page 4 (ii)");
    EXPECT_EQ(d.model->GetPageName(3, false), L"Page ii");
    EXPECT_EQ(d.model->GetPageName(-1, false), L"Pasteboard");
    PageNumberFormat padded(0, 7, false, true, 3);
    d.model->GetPage(0, false)->SetNumbering(&padded);
    EXPECT_EQ(d.model->FormatPageNumber(1), L"008");
    EXPECT_EQ(d.model->GetSectionLastPageNumber(1), 8) << "pages 0 and 1 from 7";

    PagedDoc facing(4, true);
    EXPECT_EQ(facing.model->GetPageLabel(0, false, true), L"1 of 4");
    EXPECT_EQ(facing.model->GetPageLabel(1, false, true), L"2,3 of 4");
    EXPECT_EQ(facing.model->GetPageLabel(2, false, true), L"4 of 4");

    // A site names its pages by their titles.
    d.doc.SetPublicationType(1);
    d.doc.GetSpread(1)->GetWebPageProperties().SetPageName(L"About");
    EXPECT_EQ(d.model->GetPageLabel(1, true, true), L"About");
    EXPECT_EQ(d.model->GetPageName(0, false), L"Untitled");
}

TEST(DocModelPages, MasterNamesCountInLetters)
{
    PagedDoc d(1);
    EXPECT_EQ(d.model->GetMasterPageName(0, true), L"Master A");
    EXPECT_EQ(d.model->GetMasterPageName(26, true), L"Master BA");
    EXPECT_EQ(d.model->GetMasterPageName(25, false), L"Z");
    d.doc.GetMasterSpread(0)->SetMasterSpreadName(L"Cover");
    EXPECT_EQ(d.model->GetMasterPageName(0, true), L"Cover A");
}

TEST(DocModelPages, SingleModelNeverFacesWhateverIsStored)
{
    DocModelSingle model;
    model.DocModelMultiple::SetFacing(true); // no document: stored only
    EXPECT_FALSE(model.IsFacing());
    EXPECT_FALSE(model.CanAddPages());
    EXPECT_EQ(model.GetPagesPerSpread(), 1);
}
