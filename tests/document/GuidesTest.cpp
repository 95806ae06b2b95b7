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

// The guide tool's lookups over all layers: the nearest guide within the
// tolerance on the layers it may touch, the extent every guide reaches, and
// the tolerance handed to every list.
TEST(Guides, TheSpreadFindsTheNearestGuideOfItsEditableLayers)
{
    GuideDoc d;
    auto info = std::make_shared<LayerInfo>(L"Upper");
    auto* upper = new Layer(info);
    d.spread->AppendChild(upper);
    d.layer->AddGuide(true, 1000);
    d.layer->AddGuide(true, 1200);
    upper->AddGuide(true, 800);
    upper->AddGuide(false, 5000);

    struct Case {
        int32_t x;
        int32_t tolerance;
        Layer* layer;
        int index;
    };
    const Case cases[] = {
        {1090, 500, d.layer, 0}, // 1000 at 90 beats 1200 at 110
        {1100, 500, d.layer, 0}, // equal distance: the first met
        {900, 500, d.layer, 0},  // 1000 and 800 both 100 away: the bottom layer is met first
        {850, 500, upper, 0},
        {1100, 100, nullptr, -1}, // nearer than the tolerance only
    };
    for (const Case& c : cases) {
        Layer* layer = nullptr;
        int index = -1;
        EXPECT_EQ(d.spread->FindNearestGuide(true, c.x, 0, c.tolerance, layer, index), c.layer != nullptr) << c.x;
        EXPECT_EQ(layer, c.layer) << c.x;
        EXPECT_EQ(index, c.index) << c.x;
    }
    Layer* layer = nullptr;
    int index = -1;
    ASSERT_TRUE(d.spread->FindNearestGuide(false, 1000, 5100, 500, layer, index)) << "horizontal guides by y";
    EXPECT_EQ(layer, upper);
    info->SetLocked(true);
    EXPECT_FALSE(d.spread->FindNearestGuide(false, 0, 5100, 500, layer, index)) << "a locked layer's guides";
    info->SetLocked(false);
    info->SetVisible(false);
    EXPECT_FALSE(d.spread->FindNearestGuide(false, 0, 5100, 500, layer, index)) << "a hidden layer's guides";

    // Pages 0..100000 by 0..200000: the extent starts at their centre.
    EXPECT_EQ(d.spread->GetGuidesExtent(), CRect(800, 5000, 50000, 100000));
    upper->AddGuide(false, 300000);
    EXPECT_EQ(d.spread->GetGuidesExtent(), CRect(800, 5000, 50000, 300000));

    d.spread->SetGuideTolerance(40);
    for (Layer* l : {d.layer, upper})
        for (bool vertical : {true, false})
            EXPECT_EQ(l->GetGuides(vertical).GetMargin(), 40);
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
