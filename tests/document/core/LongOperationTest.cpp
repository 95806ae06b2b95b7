#include "document/core/KendrelDoc.h"
#include "document/core/LongOperation.h"
#include "document/core/LongOperationScope.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

TEST(LongOperation, PositionStaysInsideTheRange)
{
    struct Case {
        const char* label;
        std::function<void(LongOperation&)> act;
        int64_t pos;
        int64_t max;
    };
    const Case cases[] = {
        {"steps add the step", [](LongOperation& p) { p.Step(), p.Step(); }, 4, 10},
        {"stops at the maximum", [](LongOperation& p) { p.Advance(50); }, 10, 10},
        {"never moves back", [](LongOperation& p) { p.Advance(-3); }, 0, 10},
        {"extends by steps", [](LongOperation& p) { p.ExtendRange(3), p.Advance(50); }, 16, 16},
        {"extending by nothing", [](LongOperation& p) { p.ExtendRange(-4), p.ExtendRange(0); }, 0, 10},
        {"large extensions add up without wrapping",
         [](LongOperation& p) { p.ExtendRange(std::numeric_limits<int>::max()), p.ExtendRange(std::numeric_limits<int>::max()); },
         0, 10 + 2 * int64_t{std::numeric_limits<int>::max()} * 2},
        {"set position clamps", [](LongOperation& p) { p.SetPos(-5); }, 0, 10},
        {"new range restarts", [](LongOperation& p) { p.Advance(5), p.SetRange(3, 1); }, 3, 3},
        {"finish", [](LongOperation& p) { p.Finish(); }, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LongOperation op(L"Saving", 0, 10, 2);
        c.act(op);
        EXPECT_EQ(op.GetPos(), c.pos);
        EXPECT_EQ(op.GetMaximum(), c.max);
    }
}

TEST(LongOperation, PercentAndCancelFromAnotherThread)
{
    LongOperation op(L"Exporting", 10, 30);
    op.Advance(5);
    EXPECT_EQ(op.GetPercent(), 25);
    EXPECT_EQ(LongOperation(L"", 4, 4).GetPercent(), 100);
    EXPECT_EQ(op.GetCaption(), L"Exporting");

    EXPECT_FALSE(op.IsCancelled());
    std::thread window([&] { op.RequestCancel(); });
    window.join();
    EXPECT_TRUE(op.IsCancelled());
}

TEST(LongOperation, ScopesNestAndTheSessionStepsTheCurrentOne)
{
    KendrelDoc doc;
    OCClassPropertySession session;
    doc.AttachSession(session);
    EXPECT_EQ(session.GetDocument(), &doc);

    LongOperation outer, inner;
    session.StepProgress(); // none current: nothing to step
    {
        LongOperationScope a(doc, &outer);
        session.StepProgress();
        {
            LongOperationScope b(doc, &inner);
            session.StepProgress();
            session.StepProgress();
        }
        EXPECT_EQ(doc.GetCurrentLongOp(), &outer);
        session.StepProgress();
    }
    EXPECT_EQ(doc.GetCurrentLongOp(), nullptr);
    session.StepProgress();
    EXPECT_EQ(outer.GetPos(), 2);
    EXPECT_EQ(inner.GetPos(), 2);
}
