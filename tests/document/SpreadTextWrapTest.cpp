#include "DocumentTestObjects.h"
#include "PagedDocument.h"

#include "document/DocModelMultiple.h"
#include "document/IWrapFrame.h"
#include "document/Layer.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/TreeConnection.h"
#include "objects/WrapStyles.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using vt::test::PlacedObject;

namespace {

// A frame that records what the spread gives it.
class RecordingFrame : public PlacedObject, public IWrapFrame {
public:
    explicit RecordingFrame(const CRect& r, bool wrap = true, int continued = 0)
        : PlacedObject(r), m_wrap(wrap), m_continued(continued)
    {
        Wrap(*this);
    }
    static void Wrap(DrawObject& object)
    {
        WrapOutline outline;
        outline.SetStyle(Story::WRAP_NONE + 1);
        object.SetWrapOutline(outline);
    }
    bool IsTextWrapOn() const override { return m_wrap; }
    int GetContinuedFrameType() const override { return m_continued; }
    void ClearWrapShapes() override { shapes.clear(); }
    void AddWrapShape(DrawObject* shape, const O2DLtGeneral* translation) override
    {
        shapes.push_back({shape, translation ? translation->Applied(CPoint(0, 0)) : CPoint(-1, -1)});
    }
    void Reflow() override { ++reflows; }

    struct Entry {
        DrawObject* shape;
        CPoint moved; // where the translation takes the origin; (-1, -1) for none
    };
    std::vector<Entry> shapes;
    int reflows = 0;

private:
    bool m_wrap;
    int m_continued;
};

struct WrapDoc {
    WrapDoc()
    {
        model = vt::test::MakePagedDocument(doc);
        spread = doc.GetSpread(1);
        masterShape = new PlacedObject(CRect(1000, 1000, 5000, 5000));
        RecordingFrame::Wrap(*masterShape);
        doc.GetMasterSpread(0)->GetTopLayer()->AppendChild(masterShape);
        shape = new PlacedObject(CRect(20000, 20000, 30000, 30000));
        RecordingFrame::Wrap(*shape);
        spread->GetTopLayer()->AppendChild(shape);
        page = spread->GetPageRect(0);
    }
    RecordingFrame* AddFrame(const CRect& r, bool wrap = true, int continued = 0)
    {
        auto* frame = new RecordingFrame(r, wrap, continued);
        spread->GetTopLayer()->AppendChild(frame);
        return frame;
    }
    KendrelDoc doc;
    DocModelMultiple* model = nullptr;
    Spread* spread = nullptr;
    PlacedObject* masterShape = nullptr;
    PlacedObject* shape = nullptr;
    CRect page;
};

} // namespace

TEST(SpreadTextWrap, FramesFlowAroundTheSpreadsShapesAndTheirPagesMasters)
{
    WrapDoc d;
    const CRect inside(d.page.left + 1000, d.page.top + 1000, d.page.left + 9000, d.page.top + 9000);
    RecordingFrame* frame = d.AddFrame(inside);
    RecordingFrame* other = d.AddFrame(inside);
    RecordingFrame* continued = d.AddFrame(inside, true, 1);
    RecordingFrame* off = d.AddFrame(inside, false);
    d.spread->UpdateTextWrap(true, nullptr);

    // The spread's shapes (itself and the continuation frame excluded), then
    // the master's shape moved onto the page.
    std::vector<DrawObject*> got;
    for (const auto& e : frame->shapes)
        got.push_back(e.shape);
    EXPECT_EQ(got, (std::vector<DrawObject*>{d.shape, other, off, d.masterShape}));
    EXPECT_EQ(frame->shapes.front().moved, CPoint(-1, -1));
    EXPECT_EQ(frame->shapes.back().moved, d.page.TopLeft());
    EXPECT_EQ(frame->reflows, 1);
    EXPECT_EQ(continued->reflows, 1);

    EXPECT_TRUE(off->shapes.empty()) << "wrap off: no shapes";
    EXPECT_EQ(off->reflows, 1);
}

TEST(SpreadTextWrap, ChangesReachOnlyTheFramesInvolvedUnlessAShapeMoved)
{
    WrapDoc d;
    const CRect inside(d.page.left + 1000, d.page.top + 1000, d.page.left + 9000, d.page.top + 9000);
    RecordingFrame* a = d.AddFrame(inside);
    RecordingFrame* b = d.AddFrame(inside, true, 2); // a continuation is no shape
    d.spread->UpdateTextWrapForObject(b);
    EXPECT_EQ(b->reflows, 1);
    EXPECT_EQ(a->reflows, 0);
    d.spread->UpdateTextWrapForObject(d.shape);
    EXPECT_EQ(a->reflows, 1) << "a shape changed: every frame";
    EXPECT_EQ(b->reflows, 2);

    Selection selection(&d.doc, b);
    d.spread->UpdateTextWrapForSelection(&selection);
    EXPECT_EQ(a->reflows, 1);
    EXPECT_EQ(b->reflows, 3);

    // A master's change reaches the page spreads that show it.
    auto* masterFrame = new RecordingFrame(CRect(0, 0, 100, 100));
    d.doc.GetMasterSpread(0)->GetTopLayer()->AppendChild(masterFrame);
    d.doc.GetMasterSpread(0)->UpdateTextWrap(true, nullptr);
    EXPECT_EQ(masterFrame->reflows, 1);
    EXPECT_EQ(a->reflows, 2);
}

TEST(SpreadTextWrap, ASpreadNamedInTheSelectionRefreshesWholeAndReachesThePagesOfAMaster)
{
    WrapDoc d;
    const CRect inside(d.page.left + 1000, d.page.top + 1000, d.page.left + 9000, d.page.top + 9000);
    RecordingFrame* frame = d.AddFrame(inside);
    d.spread->UpdateTextWrap(true, nullptr);
    ASSERT_EQ(frame->shapes.back().shape, d.masterShape);

    // The master's last wrap shape goes: the page must stop flowing around it.
    Spread* master = d.doc.GetMasterSpread(0);
    std::unique_ptr<TreeConnection> record = d.masterShape->Disconnect();
    Selection named(&d.doc, master);
    master->UpdateTextWrapForSelection(&named);
    std::vector<DrawObject*> got;
    for (const auto& e : frame->shapes)
        got.push_back(e.shape);
    EXPECT_EQ(got, (std::vector<DrawObject*>{d.shape}));
    record->Restore();
}

TEST(SpreadLabels, ObjectsBearingALabelAreGatheredAtAnyDepth)
{
    WrapDoc d;
    d.shape->SetLabel(L"Price");
    auto* group = new PlacedObject(CRect(0, 0, 10, 10));
    auto* inner = new PlacedObject(CRect(0, 0, 5, 5));
    inner->SetLabel(L"Price");
    group->AppendChild(inner);
    d.spread->GetTopLayer()->AppendChild(group);
    Selection selection(&d.doc);
    EXPECT_EQ(d.spread->FindObjectsByLabel(L"Price", selection), 2);
    EXPECT_EQ(selection.GetObjectAt(0), d.shape);
    EXPECT_EQ(selection.GetObjectAt(1), inner);
    Selection none(&d.doc);
    EXPECT_EQ(d.spread->FindObjectsByLabel(L"Total", none), 0);
}
