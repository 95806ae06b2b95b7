#pragma once
// The status-bar words of the selection tool: what is selected, and what a
// click or drag would do in the current drag mode.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"

#include <string>

class Selection;

class SelectStatusText {
public:
    // What the text needs of the tool and the view.
    struct State {
        int mode = 0;
        bool dragging = false;
        bool masterEdit = false;
        int handle = -1;
        bool allOnOneParent = true;
        bool keepsAspect = false;   // the single object keeps its aspect by default
        int lassoSwap = 0;
        int unitType = 5;           // the document's display unit
        CRect marquee;              // in the current spread's coordinates
        CSize selectionSize;        // while resizing
        double rotationDegrees = 0; // the single object's, while rotating
        CPoint centreOffset;        // the rotation centre from the selection's centre
        bool anchorHasPosition = true;
        int hotButton1 = -1;
        int hotButton2 = -1;
    };

    // "Type:: ", "3 Objects (in group):: " or nothing for an empty selection.
    static std::wstring Description(const Selection& selection, bool wizardMode);
    // What a Shift-click or a double-click would add.
    static std::wstring Suffix(const Selection& selection);
    static std::wstring Idle(const Selection& selection, int lassoSwap, bool wizardMode);
    static std::wstring For(const State& state, const Selection& selection, bool wizardMode);

    // An angle brought into -180 up to but not including 180.
    static double NormaliseDegrees(double degrees);
};
