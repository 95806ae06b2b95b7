#pragma once
// How a left press of the selection tool becomes a drag, a click that
// selects, or nothing: from the hit kind under the pointer, the keys, and
// what the pointer does in the first moments after the press.
#include <functional>

class SelectPress {
public:
    // What the pointer did within the wait after the press.
    enum class Wait { kReleased, kMoved, kHeld };

    struct Input {
        int mode = 0; // the hit kind (a drag mode)
        bool shift = false;
        bool ctrl = false;
        bool alt = false;
        int lassoSwap = 0;           // 1: a plain drag on empty canvas draws a lasso
        bool selectionEmpty = true;
        bool canMoveSelection = true;
        bool selectsOnClick = true;
        bool buttonHot = false;      // an on-canvas button lies under the pointer
        bool masterObjectUnder = false;
        bool onMasterSpread = false; // the current spread is a master
    };

    struct Outcome {
        enum Kind { kNothing, kDrag, kSelected } kind = kNothing;
        int dragMode = 0;
    };

    // wait: waits for the pointer (each call waits anew); select: the click
    // selection at the press point, true when something was selected (the
    // tool then hands the press to the current tool).
    static Outcome Decide(const Input& in, const std::function<Wait()>& wait, const std::function<bool()>& select);
};
