#include "tools/select/SelectPress.h"

#include "tools/select/SelectHitTest.h"

namespace {

using Outcome = SelectPress::Outcome;

Outcome Drag(int mode)
{
    return {Outcome::kDrag, mode};
}

} // namespace

SelectPress::Outcome SelectPress::Decide(const Input& in, const std::function<Wait()>& wait,
                                         const std::function<bool()>& select)
{
    using namespace SelectHit;
    const bool lasso = in.lassoSwap == 1;
    const bool isMove = in.mode == kObjectBody || in.mode == kMoveEdge;
    // A press is a click with Alt, or off the selection without Shift, or
    // when the button comes up at once.
    Wait first = Wait::kReleased;
    bool click = in.alt || (!isMove && !in.shift);
    if (!click) {
        first = wait();
        click = first == Wait::kReleased;
    }
    if (!click) {
        if (in.shift)
            return Drag(lasso ? kLasso : kMarquee);
        return Drag(first == Wait::kHeld && in.canMoveSelection ? kSolidMove : in.mode);
    }
    if (in.mode == kMoveEdge || in.mode == kLasso)
        return {};
    if (in.selectsOnClick) {
        const int fallback = (in.alt != lasso) ? kLasso : kMarquee;
        bool goOn;
        if (in.alt)
            goOn = wait() == Wait::kReleased;
        else
            goOn = !in.masterObjectUnder || in.onMasterSpread || wait() == Wait::kReleased;
        if (!goOn)
            return Drag(fallback);
        if (lasso && in.selectionEmpty && !in.alt && wait() != Wait::kReleased)
            return Drag(kLasso);
        if (select())
            return {Outcome::kSelected, 0};
    }
    if (in.buttonHot || in.mode == kObjectBody || in.mode == kDragLocked)
        return {};
    return Drag(lasso != in.alt ? kLasso : kMarquee);
}
