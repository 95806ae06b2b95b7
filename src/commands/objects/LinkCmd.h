#pragma once
// Attaches one end of the selected connector to a port of another object,
// or detaches it. Attaching where the object has no port makes a user port
// there; detaching takes such a port away again once no link uses it.
#include "commands/SelectionCmd.h"
#include "platform/geometry/CPoint.h"

class DrawObject;
class KendrelView;

class LinkCmd : public SelectionCmd {
public:
    enum Mode : int { kAttach = 0, kDetach = 1 };

    // Attach: `end` is the connector's port (0 start, 1 end), `point` the
    // joint in spread coordinates.
    LinkCmd(int mode, KendrelView* view, int end, DrawObject* other, CPoint point);
    // Detach (the first run learns the far object and joint).
    LinkCmd(int mode, KendrelView* view, int end);

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    DrawObject* GetOtherObject() const { return m_other; }
    CPoint GetAttachPoint() const { return m_point; }

    // The two operations, on a connector and an end.
    static void Attach(DrawObject& connector, int end, DrawObject& other, CPoint point);
    // False when the end has no link; else the far object and joint.
    static bool Detach(DrawObject& connector, int end, DrawObject** other, CPoint* point);

private:
    void Run(bool attach);

    int m_mode;
    KendrelView* m_view; // kept for the caller; not used
    int m_end;
    DrawObject* m_other = nullptr; // not owned
    CPoint m_point;
};
