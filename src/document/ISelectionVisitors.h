#pragma once
// What a selection asks of the web layer's visitors: deep copies of its
// objects and a check of the resources they name. Start-up installs them
// (Selection::SetVisitors).
class Selection;

class ISelectionVisitors {
public:
    virtual ~ISelectionVisitors() = default;
    // Clears the target and fills it with copies of the source's objects,
    // each placed where its source shows on the spread.
    virtual void CloneSelection(Selection& target, const Selection& source) = 0;
    // A resource of the selected objects whose file cannot be reached.
    virtual bool HasBrokenResourceLink(Selection& selection) = 0;
};
