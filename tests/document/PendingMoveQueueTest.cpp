#include "DocumentTestObjects.h"

#include "document/Layer.h"
#include "document/PendingMoveQueue.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "objects/WrapOutline.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using vt::test::PlainObject;

// Records the hints with what they carried; may act on one.
struct Recorder : IHintHandler {
    struct Seen {
        int hint;
        int selected; // entries of a selection hint, -1 for other objects
    };
    void OnUpdateHint(int hint, CObject* object) override
    {
        auto* selection = dynamic_cast<Selection*>(object);
        seen.push_back({hint, selection ? selection->GetCount() : -1});
        if (onHint)
            onHint(hint);
    }
    std::vector<int> Hints() const
    {
        std::vector<int> hints;
        for (const Seen& s : seen)
            hints.push_back(s.hint);
        return hints;
    }
    std::vector<Seen> seen;
    std::function<void(int)> onHint;
};

class PendingMoves : public ::testing::Test {
protected:
    PendingMoves()
    {
        auto* spread = new Spread(&doc, 0);
        doc.InsertSpread(spread);
        layer = spread->GetTopLayer();
        other = new Layer(std::make_shared<LayerInfo>(L"Other"));
        spread->AppendChild(other);
        for (auto*& o : objects) {
            o = new PlainObject;
            layer->AppendChild(o);
        }
        doc.AddHintHandler(&recorder);
    }
    ~PendingMoves() override { doc.RemoveHintHandler(&recorder); }

    KendrelDoc doc{3};
    Layer* layer = nullptr;
    Layer* other = nullptr;
    PlainObject* objects[3] = {};
    PendingMoveQueue queue{&doc};
    Recorder recorder;
};

TEST_F(PendingMoves, OnlyTheLastMoveOfAnObjectStaysAndNoOpMovesAreNotQueued)
{
    queue.Add(objects[0], layer, O2DLtGeneral());
    EXPECT_EQ(queue.GetCount(), 0) << "same parent, no transform";
    queue.Add(objects[0], nullptr, O2DLtTranslate(10, 0));
    queue.Add(objects[0], nullptr, O2DLtTranslate(20, 0));
    queue.Add(objects[1]);
    EXPECT_EQ(queue.GetCount(), 2);
    queue.Flush(true);
    EXPECT_EQ(queue.GetCount(), 0);
    EXPECT_DOUBLE_EQ(objects[0]->GetTransform().GetM13(), 20.0);
    EXPECT_TRUE(recorder.seen.empty()) << "a silent flush sends no hints";
}

TEST_F(PendingMoves, AMoveToAnotherParentSendsItsHintsInOrder)
{
    queue.Add(objects[0], other, O2DLtGeneral());
    queue.Flush(false);
    EXPECT_EQ(objects[0]->GetParent(), other);
    EXPECT_EQ(recorder.Hints(), (std::vector<int>{6, 5, 80, 79, 95}));
    EXPECT_EQ(recorder.seen.front().selected, 1);
    EXPECT_EQ(recorder.seen.back().selected, 1);
}

TEST_F(PendingMoves, RemovingTheMoveBeingAppliedCancelsIt)
{
    queue.Add(objects[0], other, O2DLtGeneral());
    recorder.onHint = [&](int hint) {
        if (hint == 6)
            queue.Remove(layer, true); // the object lies below the layer
    };
    queue.Flush(false);
    EXPECT_EQ(objects[0]->GetParent(), layer) << "not moved";
    ASSERT_EQ(recorder.Hints(), (std::vector<int>{6, 95}));
    EXPECT_EQ(recorder.seen.back().selected, 0) << "the closing hint carries an empty selection";
}

TEST_F(PendingMoves, MovesQueuedDuringAFlushAreAppliedInTheSameRun)
{
    queue.Add(objects[0], nullptr, O2DLtTranslate(5, 0));
    recorder.onHint = [&](int hint) {
        if (hint == 95 && queue.GetCount() == 0 && objects[1]->GetParent() == layer)
            queue.Add(objects[1], other, O2DLtGeneral());
    };
    queue.Flush(false);
    EXPECT_EQ(objects[1]->GetParent(), other);
    EXPECT_FALSE(PendingMoveQueue::IsFlushing());
}

TEST_F(PendingMoves, AScaleScalesTheWrapMarginsHalvesUp)
{
    objects[2]->SetWrapSettings(CRect(3, 2, 1, 4), objects[2]->GetWrapOutline().GetStyle(),
                                objects[2]->GetWrapOutline().GetSide());
    queue.Add(objects[2], nullptr, O2DLtGeneral(1.5, 0, 0, 0, 0.5, 0));
    queue.Flush(true);
    EXPECT_EQ(objects[2]->GetWrapOutline().GetBorders(), CRect(5, 1, 2, 2));
}

TEST_F(PendingMoves, RemovingASelectionOrASpreadDropsTheirMoves)
{
    queue.Add(objects[0]);
    queue.Add(objects[1]);
    Selection one(&doc, objects[0]);
    doc.OnHint(PendingMoveQueue::HINT_SELECTION_REMOVING, &one);
    EXPECT_EQ(queue.GetCount(), 1);
    doc.OnHint(KendrelDoc::HINT_SPREAD_REMOVING, doc.GetSpread(0));
    EXPECT_EQ(queue.GetCount(), 0);
    queue.Add(objects[2]);
    doc.OnHint(PendingMoveQueue::HINT_SELECTION_REMOVING, nullptr);
    EXPECT_EQ(queue.GetCount(), 0) << "no selection: every move goes";
}

} // namespace
