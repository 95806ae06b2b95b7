#include "document/hints/UpdateHint.h"

#include "document/RegisterDocumentClasses.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct RecordingView : IHintHandler {
    void OnUpdateHint(int hint, CObject* object) override { seen.emplace_back(hint, object); }
    std::vector<std::pair<int, CObject*>> seen;
};

// A hint the documents pass to their views untouched.
constexpr int kColoursChanged = 19;

} // namespace

TEST(UpdateHint, ABroadcastReachesTheViewsOfEveryDocumentTheDeliveryKnows)
{
    RegisterDocumentClasses();
    KendrelDoc first, second, closed;
    RecordingView a, b, c;
    first.AddHintHandler(&a);
    second.AddHintHandler(&b);
    closed.AddHintHandler(&c);

    SetHintBroadcaster({});
    EXPECT_FALSE(BroadcastUpdateHint(nullptr, kColoursChanged, nullptr)) << "no application, no delivery";

    std::vector<KendrelDoc*> open{&first, &second};
    SetHintBroadcaster([&open](const UpdateHint& hint) {
        for (KendrelDoc* document : open)
            hint.DeliverTo(*document);
        return true;
    });
    struct Table : CObject {} table;
    EXPECT_TRUE(BroadcastUpdateHint(nullptr, kColoursChanged, &table));
    const std::vector<std::pair<int, CObject*>> once{{kColoursChanged, &table}};
    EXPECT_EQ(a.seen, once);
    EXPECT_EQ(b.seen, once);
    EXPECT_TRUE(c.seen.empty());

    // The sender is left out, as with any hint of its document.
    EXPECT_TRUE(BroadcastUpdateHint(&a, kColoursChanged, nullptr));
    EXPECT_EQ(a.seen.size(), 1u);
    EXPECT_EQ(b.seen.size(), 2u);

    open.clear();
    EXPECT_TRUE(BroadcastUpdateHint(nullptr, kColoursChanged, nullptr)) << "no document open: nothing reached";
    EXPECT_EQ(b.seen.size(), 2u);
    SetHintBroadcaster({});
}
