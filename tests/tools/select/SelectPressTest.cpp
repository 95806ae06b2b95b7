#include "tools/select/SelectHitTest.h"
#include "tools/select/SelectPress.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using W = SelectPress::Wait;
using O = SelectPress::Outcome;
namespace H = SelectHit;

struct PressCase {
    const char* what;
    SelectPress::Input in;
    std::deque<W> waits; // what the pointer does at each wait, in turn
    bool selects;        // whether the click selection finds something
    O::Kind kind;
    int dragMode;
};

SelectPress::Input In(int mode, bool shift = false, bool alt = false, int lassoSwap = 0, bool empty = false)
{
    SelectPress::Input in;
    in.mode = mode;
    in.shift = shift;
    in.alt = alt;
    in.lassoSwap = lassoSwap;
    in.selectionEmpty = empty;
    return in;
}

TEST(SelectPress, PressesBecomeDragsClicksOrNothing)
{
    SelectPress::Input cannotMove = In(H::kObjectBody);
    cannotMove.canMoveSelection = false;
    SelectPress::Input onMaster = In(H::kNone);
    onMaster.masterObjectUnder = true;
    SelectPress::Input buttonHot = In(H::kNone);
    buttonHot.buttonHot = true;
    const PressCase cases[] = {
        {"empty canvas, empty selection: marquee at once", In(H::kNone, false, false, 0, true), {}, false, O::kDrag, H::kMarquee},
        {"after the lasso command: lasso", In(H::kNone, false, false, 1, true), {W::kMoved}, false, O::kDrag, H::kLasso},
        {"alt swaps to the lasso", In(H::kNone, false, true), {W::kMoved}, false, O::kDrag, H::kLasso},
        {"alt swaps the lasso back to a marquee", In(H::kNone, false, true, 1), {W::kMoved}, false, O::kDrag, H::kMarquee},
        {"held still on a selected object: solid move", In(H::kObjectBody), {W::kHeld}, false, O::kDrag, H::kSolidMove},
        {"quick drag: outline move", In(H::kObjectBody), {W::kMoved}, false, O::kDrag, H::kObjectBody},
        {"quick drag on the move tab", In(H::kMoveEdge), {W::kMoved}, false, O::kDrag, H::kMoveEdge},
        {"held, but the selection may not move", cannotMove, {W::kHeld}, false, O::kDrag, H::kObjectBody},
        {"shift-drag on a selected object: marquee", In(H::kObjectBody, true), {W::kMoved}, false, O::kDrag, H::kMarquee},
        {"shift-drag with the lasso swap: lasso", In(H::kObjectBody, true, false, 1), {W::kMoved}, false, O::kDrag, H::kLasso},
        {"quick click on a selected object selects under it", In(H::kObjectBody), {W::kReleased}, true, O::kSelected, 0},
        {"quick click where nothing is found ends", In(H::kObjectBody), {W::kReleased}, false, O::kNothing, 0},
        {"click on the move tab does nothing", In(H::kMoveEdge), {W::kReleased}, true, O::kNothing, 0},
        {"click off the selection selects", In(H::kNone), {}, true, O::kSelected, 0},
        {"drag from a master object starts a marquee", onMaster, {W::kMoved}, true, O::kDrag, H::kMarquee},
        {"click on a master object selects it", onMaster, {W::kReleased}, true, O::kSelected, 0},
        {"a hot button swallows the press", buttonHot, {}, false, O::kNothing, 0},
        {"a locked selection moves nothing", In(H::kDragLocked), {}, false, O::kNothing, 0},
    };
    for (const PressCase& c : cases) {
        std::deque<W> waits = c.waits;
        int selections = 0;
        const O out = SelectPress::Decide(
            c.in,
            [&] {
                if (waits.empty()) {
                    ADD_FAILURE() << c.what << ": waited once too often";
                    return W::kReleased;
                }
                const W w = waits.front();
                waits.pop_front();
                return w;
            },
            [&] {
                ++selections;
                return c.selects;
            });
        EXPECT_EQ(out.kind, c.kind) << c.what;
        EXPECT_EQ(out.dragMode, c.dragMode) << c.what;
        EXPECT_TRUE(waits.empty()) << c.what << ": a wait was skipped";
        if (c.kind == O::kSelected) {
            EXPECT_EQ(selections, 1) << c.what;
        }
    }
}

} // namespace
