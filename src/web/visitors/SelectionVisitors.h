#pragma once
// The selection's deep copies and resource checks, by the clone and
// resource visitors.
#include "document/ISelectionVisitors.h"

class SelectionVisitors : public ISelectionVisitors {
public:
    void CloneSelection(Selection& target, const Selection& source) override;
    bool HasBrokenResourceLink(Selection& selection) override;

    // Gives every selection these visitors; for start-up.
    static void Install();
};
