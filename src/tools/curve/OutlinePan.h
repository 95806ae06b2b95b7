#pragma once
// Moves or scales the selected object while an outline attached to it (its
// crop or wrap outline) keeps its place on the page. Each live step starts
// again from the placement captured at the drag's start and is kept
// nowhere; the last step is one undo step.
#include "document/ObjectPositions.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/kernel/CRefCount.h"

#include <functional>
#include <string>

class KendrelDoc;
class Selection;
class SelectionCmd;

class OutlinePan {
public:
    // The command that puts the outline back after the object moved.
    using OutlineCmd = std::function<Kernel::CPtr<SelectionCmd>(const O2DPolyCurve& outline, const O2DLtGeneral& move)>;

    void Begin(const Selection& selection, const O2DPolyCurve& outline);
    bool IsActive() const { return m_active; }
    // `kind` is the TransformSelectionCmd kind of the move. A move runs
    // before the outline command, which puts the outline back; a resize
    // runs after it, since it scales the outline with the object.
    void Step(Selection& selection, KendrelDoc* document, int kind, const O2DLtGeneral& move, bool live,
              const OutlineCmd& outlineCmd, const std::wstring& description);
    void End();

private:
    ObjectPositions m_start;
    O2DPolyCurve m_outline;
    bool m_active = false;
};
