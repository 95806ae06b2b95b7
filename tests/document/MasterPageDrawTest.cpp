#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/MasterPageDraw.h"
#include "document/PagePreviewDraw.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/CPageHint.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <memory>

using namespace OrvelGDI;

namespace {

// A filled box: the pixels show whether and where it was drawn.
class FilledBox : public DrawObject {
public:
    FilledBox(const CRect& r, COLORREF colour) : m_r(r), m_colour(colour) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<FilledBox>(*this); }
    using DrawObject::Render;
    void RecalcBounds() override { SetBoxes(m_r, m_r, m_r); }
    int Render(CRenderContext& rc) override
    {
        rc.PushWorldTransform(GetTotalTransform());
        rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(m_colour))));
        rc.Rectangle(m_r.left, m_r.top, m_r.right, m_r.bottom);
        rc.PopBrush();
        rc.PopWorldTransform();
        return 0;
    }

private:
    CRect m_r;
    COLORREF m_colour;
};

constexpr COLORREF kRed = 0x0000FF;  // 0x00BBGGRR
constexpr COLORREF kBlue = 0xFF0000;

// Two 100 x 100 pages side by side showing one master; the master holds a red
// box at (10, 10), the page layer a blue box on the second page. 1000 units = 1 pixel.
struct MasterDoc {
    MasterDoc()
    {
        RegisterDocumentClasses();
        auto owned = std::make_unique<DocModelMultiple>();
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        model->AssignPageSize(PageSize(L"Small", 100000, 100000));
        model->SetFacing(true);
        model->SetLeftStart(true);
        model->CreateDefaultPages();
        model->InsertPages(1, nullptr, doc.GetMasterSpread(0));
        master = doc.GetMasterSpread(0);
        master->GetTopLayer()->AppendChild(new FilledBox(CRect(10000, 10000, 30000, 30000), kRed));
        spread = doc.GetSpread(0);
        spread->GetTopLayer()->AppendChild(new FilledBox(CRect(150000, 50000, 170000, 70000), kBlue));
    }
    uint32_t Draw(const CRect* clip, CPoint probe, int mode = 0)
    {
        CAlphaBitmapRC rc(200, 100);
        rc.Clear(0xFFFFFFFF);
        rc.SetViewTransform(O2DLtScale(0.001));
        rc.SetDrawMode(mode);
        MasterPageDraw::DrawMasterLayers(rc, &doc, *spread, clip);
        return rc.GetPixel(probe.x, probe.y) & 0xFFFFFF;
    }
    KendrelDoc doc;
    DocModelMultiple* model = nullptr;
    Spread* master = nullptr;
    Spread* spread = nullptr;
};

} // namespace

TEST(MasterPageDraw, MastersDrawUnderEachPageShiftedOntoIt)
{
    MasterDoc d;
    ASSERT_EQ(d.spread->GetPageCount(), 2);
    EXPECT_EQ(d.Draw(nullptr, {20, 20}), 0xFF0000u) << "red (ARGB) under page 0";
    EXPECT_EQ(d.Draw(nullptr, {120, 20}), 0xFF0000u) << "and under page 1";
    EXPECT_EQ(d.Draw(nullptr, {160, 60}), 0x0000FFu) << "the page's own objects on top";

    CRect rect;
    CPoint offset;
    EXPECT_TRUE(MasterPageDraw::GetMasterPlacement(rect, offset, &d.doc, *d.spread, *d.spread->GetPage(1), nullptr));
    EXPECT_EQ(offset, CPoint(100000, 0));
    const CRect partly(50000, 0, 150000, 100000);
    EXPECT_FALSE(MasterPageDraw::GetMasterPlacement(rect, offset, &d.doc, *d.spread, *d.spread->GetPage(1), &partly));
    Page thin;
    thin.SetRect(CRect(0, 0, 100000, 1), false);
    const CRect all(0, 0, 100000, 100000);
    EXPECT_FALSE(MasterPageDraw::GetMasterPlacement(rect, offset, &d.doc, *d.spread, thin, &all))
        << "a page under 2 units high gets no master";
}

TEST(MasterPageDraw, LayersHiddenOnMastersOrNotPrintingDrawNoMaster)
{
    MasterDoc d;
    Layer* masterLayer = d.spread->FindLayerWithMaster(d.master, 0);
    ASSERT_NE(masterLayer, nullptr);
    masterLayer->GetInfo()->SetVisibleOnMasters(false);
    EXPECT_EQ(d.Draw(nullptr, {20, 20}), 0xFFFFFFu);
    masterLayer->GetInfo()->SetVisibleOnMasters(true);
    masterLayer->GetInfo()->SetPrintable(false);
    EXPECT_EQ(d.Draw(nullptr, {20, 20}, 0), 0xFF0000u) << "on screen";
    EXPECT_EQ(d.Draw(nullptr, {20, 20}, 1), 0xFFFFFFu) << "printing";
    // A clip that holds only part of a page gives that page no master.
    const CRect clip(0, 0, 150000, 100000);
    EXPECT_EQ(d.Draw(&clip, {20, 20}), 0xFF0000u);
    EXPECT_EQ(d.Draw(&clip, {120, 20}), 0xFFFFFFu);
}

// A preview of chosen layers draws those layers with their masters and no
// others; before any are chosen it draws nothing.
TEST(MasterPageDraw, APreviewDrawsOnlyTheChosenLayers)
{
    MasterDoc d;
    Layer* masterLayer = d.spread->FindLayerWithMaster(d.master, 0);
    ASSERT_NE(masterLayer, nullptr);
    int32_t masterIndex = 0, topIndex = 0, index = 0;
    for (Layer* l = d.spread->GetFirstLayer(); l; l = d.spread->GetNextLayer(l), ++index) {
        if (l == masterLayer)
            masterIndex = index;
        if (l == d.spread->GetTopLayer())
            topIndex = index;
    }
    ASSERT_NE(masterIndex, topIndex);
    const auto draw = [&](const PagePreviewDraw& preview, CPoint probe) {
        CAlphaBitmapRC rc(200, 100);
        rc.Clear(0xFFFFFFFF);
        rc.SetViewTransform(O2DLtScale(0.001));
        preview.DrawChosenLayers(rc, &d.doc, *d.spread, nullptr);
        return rc.GetPixel(probe.x, probe.y) & 0xFFFFFF;
    };
    PagePreviewDraw preview;
    EXPECT_EQ(draw(preview, {20, 20}), 0xFFFFFFu) << "nothing chosen yet";
    preview.SetLayers({masterIndex});
    EXPECT_EQ(draw(preview, {20, 20}), 0xFF0000u) << "the master under the chosen layer";
    EXPECT_EQ(draw(preview, {160, 60}), 0xFFFFFFu) << "the page layer is not chosen";
    preview.SetLayers({topIndex});
    EXPECT_EQ(draw(preview, {160, 60}), 0x0000FFu);
    EXPECT_EQ(draw(preview, {20, 20}), 0xFFFFFFu);
}

// With the page-hints option a master's hints show on every page it lies
// under; with labels each page shows its master's letters in place of the
// masters and the layer's objects.
TEST(MasterPageDraw, MasterHintsAndLetterLabelsAreOptions)
{
    MasterDoc d;
    auto hint = std::make_unique<CPageHint>();
    hint->SetLocation(CPoint(50000, 40000));
    hint->SetWindowState(CPageHint::kClosed); // the icon only
    d.master->AddPageHint(std::move(hint), false);
    const auto draw = [&](const MasterPageDraw::Options& options, CAlphaBitmapRC& rc) {
        rc.Clear(0xFFFFFFFF);
        rc.SetViewTransform(O2DLtScale(0.001));
        MasterPageDraw::DrawMasterLayers(rc, &d.doc, *d.spread, nullptr, options);
    };
    CAlphaBitmapRC rc(200, 100);
    draw({}, rc);
    // (151, 41): just inside the hint icon as it lies on the second page.
    EXPECT_EQ(rc.GetPixel(151, 41) & 0xFFFFFF, 0xFFFFFFu) << "no hints unless asked";
    MasterPageDraw::Options hints;
    hints.pageHints = true;
    draw(hints, rc);
    EXPECT_NE(rc.GetPixel(151, 41) & 0xFFFFFF, 0xFFFFFFu) << "the master's hint on the second page";
    EXPECT_EQ(rc.GetPixel(20, 20) & 0xFFFFFF, 0xFF0000u) << "the master itself still drawn";

    Layer* masterLayer = d.spread->FindLayerWithMaster(d.master, 0);
    ASSERT_NE(masterLayer, nullptr);
    EXPECT_EQ(MasterPageDraw::GetLabelLetters(&d.doc, *d.spread, *masterLayer, 1, false), L"A") << "its own master";
    EXPECT_EQ(MasterPageDraw::GetLabelLetters(&d.doc, *d.spread, *masterLayer, 1, true), L"B")
        << "the master its page number gives";
    EXPECT_EQ(MasterPageDraw::GetLabelLetters(&d.doc, *d.spread, *d.spread->GetTopLayer(), 0, false), L"")
        << "a layer without masters names none";

    MasterPageDraw::Options labels;
    labels.labels = true;
    draw(labels, rc);
    EXPECT_EQ(rc.GetPixel(20, 20) & 0xFFFFFF, 0xFFFFFFu) << "no master objects";
    EXPECT_EQ(rc.GetPixel(160, 60) & 0xFFFFFF, 0xFFFFFFu) << "no page objects";
    const auto inked = [&](int left) {
        int count = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = left; x < left + 100; ++x)
                count += (rc.GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return count;
    };
    EXPECT_GT(inked(0), 20) << "a letter on the first page";
    EXPECT_GT(inked(100), 20) << "and on the second";
}
