#pragma once
// Attaches one end of the selected connector to a port of another object,
// or detaches it. Attaching where the object has no port makes a user port
// there; detaching takes such a port away again once no link uses it.
#include "commands/SelectionCmd.h"
#include "platform/geometry/CPoint.h"

class DrawObject;
class KendrelView;
class Port;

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

    // The two operations, on a connector and an end. Attach answers the
    // user port it made on the other object, or null.
    static Port* Attach(DrawObject& connector, int end, DrawObject& other, CPoint point);
    // False when the end has no link; else the far object and joint.
    static bool Detach(DrawObject& connector, int end, DrawObject** other, CPoint* point);

private:
    // The user port of the object that a link's joint uses: the numbered
    // one when it lies at the joint, else any user port there; null when
    // the joint is at no user port.
    static const Port* UserPortOfJoint(const DrawObject& object, int index, CPoint joint);
    void Run(bool attach);

    int m_mode;
    KendrelView* m_view; // kept for the caller; not used
    int m_end;
    DrawObject* m_other = nullptr; // not owned
    CPoint m_point;
};
