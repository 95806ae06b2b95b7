#include "document/GuidePositions.h"
#include "document/Guides.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "document/core/SpreadRect.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The strips of update hint 10, in order.
struct StripRecorder : IHintHandler {
    void OnUpdateHint(int hint, CObject* object) override
    {
        if (hint == KendrelDoc::HINT_SPREAD_RECT)
            strips.push_back(static_cast<SpreadRect*>(object)->GetRect());
    }
    std::vector<CRect> strips;
};

struct GuideDoc {
    GuideDoc()
    {
        RegisterDocumentClasses();
        doc.AddHintHandler(&recorder);
        spread = new Spread(&doc, -1);
        spread->InsertPage(std::make_unique<Page>(CRect(0, 0, 100000, 200000), false), nullptr);
        doc.InsertSpread(spread);
        layer = spread->GetTopLayer();
    }
    ~GuideDoc() { doc.RemoveHintHandler(&recorder); }

    KendrelDoc doc;
    StripRecorder recorder;
    Spread* spread = nullptr;
    Layer* layer = nullptr;
};

} // namespace

TEST(Guides, ChangesInvalidateTheStripTheyCover)
{
    GuideDoc d;
    d.layer->SetGuideMargin(10);
    const CRect extent = d.spread->GetExtentRect();
    EXPECT_TRUE(d.layer->AddGuide(true, 5000));
    EXPECT_TRUE(d.layer->AddGuide(true, 5000)) << "a position held already is no error";
    EXPECT_EQ(d.layer->GetGuideCount(true), 1);
    ASSERT_EQ(d.recorder.strips.size(), 1u);
    EXPECT_EQ(d.recorder.strips[0], CRect(4990, extent.top, 5010, extent.bottom));

    d.recorder.strips.clear();
    EXPECT_TRUE(d.layer->MoveGuide(true, 0, 5000));
    EXPECT_TRUE(d.recorder.strips.empty()) << "moving to the same place redraws nothing";
    EXPECT_TRUE(d.layer->MoveGuide(true, 0, 8000));
    EXPECT_TRUE(d.layer->AddGuide(false, 300));
    ASSERT_EQ(d.recorder.strips.size(), 2u);
    EXPECT_EQ(d.recorder.strips[0], CRect(4990, extent.top, 8010, extent.bottom)) << "the whole way moved";
    EXPECT_EQ(d.recorder.strips[1], CRect(extent.left, 290, extent.right, 310));

    EXPECT_FALSE(d.layer->MoveGuide(true, 1, 1)) << "out of range";
    EXPECT_FALSE(d.layer->SetGuideVisible(true, 1234, false));
    EXPECT_TRUE(d.layer->SetGuideVisible(true, 8000, false));
    EXPECT_FALSE(d.layer->IsGuideVisible(true, 8000));
    EXPECT_TRUE(d.layer->RemoveGuideAtPosition(false, 300));
    EXPECT_FALSE(d.layer->RemoveGuide(false, 0));

    // A list whose layer has no spread changes quietly.
    d.recorder.strips.clear();
    Layer loose;
    loose.AddGuide(true, 10);
    loose.MoveGuide(true, 0, 20);
    EXPECT_EQ(loose.GetGuideCount(true), 1);
    EXPECT_TRUE(d.recorder.strips.empty());
}

TEST(Guides, GuidesOnAPageAreARunOfTheList)
{
    GuideDoc d;
    d.spread->InsertPage(std::make_unique<Page>(CRect(100000, 0, 200000, 200000), false), nullptr);
    for (int32_t x : {-5000, 20000, 90000, 150000, 260000})
        d.layer->AddGuide(true, x);
    int first = 0, count = 0;
    EXPECT_TRUE(d.layer->GetGuidesOnPage(0, true, first, count));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(d.layer->GetGuidesOnPage(1, true, first, count));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(d.layer->GetGuidesOnPage(2, true, first, count));
}

TEST(Guides, RecordsRoundTripAndReadingAppends)
{
    RegisterDocumentClasses();
    Guides source;
    source.SetVertical(true);
    source.AddGuide(10);
    source.AddGuide(-20);
    source.SetGuideVisible(-20, false);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        source.Serialize(ar);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    Guides archived;
    archived.AddGuide(99);
    archived.Serialize(ar);
    EXPECT_EQ(archived.GetCount(), 3) << "reading appends";
    EXPECT_TRUE(archived.IsVertical());
    EXPECT_FALSE(archived.IsGuideVisible(-20));

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Guides");
    source.GetProperties(node);
    Guides bagged;
    bagged.AddGuide(99);
    bagged.SetProperties(node);
    EXPECT_EQ(bagged.GetCount(), 3);
    EXPECT_TRUE(bagged.IsVertical());
    EXPECT_FALSE(bagged.IsGuideVisible(-20));

    Guides copy(source);
    EXPECT_FALSE(copy.IsVertical()) << "a copy holds the entries only";
    copy.SetVertical(true);
    EXPECT_TRUE(copy.Equals(source));
}

TEST(GuidePositions, RestoreCountsLayersFromTheTopAndDropsMissingOnes)
{
    GuideDoc d;
    auto* middle = new Layer(std::make_shared<LayerInfo>(L"Middle"));
    auto* top = new Layer(std::make_shared<LayerInfo>(L"Top"));
    d.spread->AppendChild(middle);
    d.spread->AppendChild(top);
    top->AddGuide(false, 1);
    top->AddGuide(true, 2);
    middle->AddGuide(true, 3);
    d.layer->AddGuide(false, 4); // the bottom layer, number 2

    GuidePositions captured;
    captured.Capture(*d.spread);
    ASSERT_EQ(captured.GetSize(), 4);
    EXPECT_EQ(*captured.GetAt(0), GuidePosition(0, false, 1));
    EXPECT_EQ(*captured.GetAt(1), GuidePosition(0, true, 2));
    EXPECT_EQ(*captured.GetAt(3), GuidePosition(2, false, 4));

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Positions");
    captured.GetProperties(node);
    GuidePositions read;
    read.SetProperties(node);
    EXPECT_TRUE(read.Equals(captured));
    IClassProperty* none = session->CreateProperty(L"None");
    GuidePositions().GetProperties(none);
    EXPECT_TRUE(none->GetAllChildren().empty());

    Spread two;
    two.AppendChild(new Layer(std::make_shared<LayerInfo>(L"Upper")));
    captured.ClearAndRestore(two);
    EXPECT_EQ(two.GetTopLayer()->GetGuideCount(false), 1);
    EXPECT_EQ(two.GetFirstLayer()->GetGuideCount(true), 1);
    EXPECT_EQ(two.GetFirstLayer()->GetGuideCount(false), 0) << "the third layer's guide is dropped";

    captured.CaptureAndClear(*d.spread);
    EXPECT_EQ(top->GetGuideCount(false) + top->GetGuideCount(true) + middle->GetGuideCount(true), 0);
    captured.Restore(*d.spread);
    EXPECT_EQ(d.layer->GetGuideCount(false), 1);
}

TEST(SpreadRect, UnionKeepsOneSpreadOnly)
{
    Spread a, b;
    const SpreadRect left(&a, 0, 0, 10, 10);
    EXPECT_EQ(left.Union(SpreadRect(&a, 5, 5, 20, 30)).GetRect(), CRect(0, 0, 20, 30));
    EXPECT_EQ(left.Union(SpreadRect(&a, 0, 0, 0, 0)).GetRect(), CRect(0, 0, 10, 10)) << "an empty one takes no part";
    const SpreadRect mixed = left.Union(SpreadRect(&b, 0, 0, 10, 10));
    EXPECT_EQ(mixed.GetSpread(), nullptr);
    EXPECT_TRUE(mixed.GetRect().IsRectNull());
}
