#pragma once
// The update hints that commands send to the views.
namespace CmdHint {
enum : int {
    kAll = 0,
    kSelectionChanged = 4,  // with the new selection
    kRemoving = 5,          // objects are about to leave
    kHideFeedback = 6,      // before a change: hide the selection feedback
    kShowFeedback = 7,      // after it: show it again, redraw
    kObjectChanged = 8,     // one object (name, state)
    kPagesAdded = 11,       // a PagesHint
    kPagesRemoved = 12,     // a PagesHint
    kPagesMoved = 13,
    kWrapChanged = 17,      // text wrapped around the objects re-flows
    kSecondary = 18,        // the first run of a transform or insertion
    kColoursChanged = 21,   // the colour scheme or the site colours
    kPathChanged = 33,
    kObjectsChanged = 77,   // objects came or went
};
}
