#include "commands/objects/LinkCmd.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/Link.h"
#include "objects/Port.h"

#include <memory>

LinkCmd::LinkCmd(int mode, KendrelView* view, int end, DrawObject* other, CPoint point)
    : m_mode(mode), m_view(view), m_end(end), m_other(other), m_point(point)
{
}

LinkCmd::LinkCmd(int mode, KendrelView* view, int end) : m_mode(mode), m_view(view), m_end(end) {}

Port* LinkCmd::Attach(DrawObject& connector, int end, DrawObject& other, CPoint point)
{
    // Fixed ports follow the geometry and may not be built yet: build them
    // first, so the port numbers of the new links stay right.
    other.UpdateFixedPorts();
    const CPoint local = other.GetTotalTransform().GetInverse().Applied(point);
    int port = other.FindPortAt(local);
    Port* made = nullptr;
    if (port < 0) {
        auto fresh = std::make_unique<Port>(&other, local);
        made = fresh.get();
        port = other.AddUserPort(std::move(fresh));
    }
    connector.AddLink(std::make_unique<Link>(&connector, end, &other, port, point));
    other.AddLink(std::make_unique<Link>(&other, port, &connector, end, point));
    return made;
}

const Port* LinkCmd::UserPortOfJoint(const DrawObject& object, int index, CPoint joint)
{
    const CPoint local = object.GetTotalTransform().GetInverse().Applied(joint);
    if (const Port* port = object.GetPort(index); port && !object.IsFixedPort(port) && port->GetPosition() == local)
        return port;
    // The number went stale when the fixed ports were built again after
    // the attach: the user port at the joint is the one.
    for (int i = 0; i < object.GetPortCount(); ++i)
        if (const Port* port = object.GetPort(i); !object.IsFixedPort(port) && port->GetPosition() == local)
            return port;
    return nullptr;
}

bool LinkCmd::Detach(DrawObject& connector, int end, DrawObject** other, CPoint* point)
{
    const Link* found = nullptr;
    for (int i = connector.GetLinkCount(); i-- > 0;)
        if (connector.GetLink(i)->GetFromPort() == end) {
            found = connector.GetLink(i);
            break;
        }
    if (!found)
        return false;
    std::unique_ptr<Link> removed = connector.RemoveLink(found);
    DrawObject* far = removed->GetToObject();
    if (far) {
        for (int j = far->GetLinkCount(); j-- > 0;) {
            const Link* back = far->GetLink(j);
            if (back->GetToObject() != &connector || back->GetToPort() != end)
                continue;
            const int portIndex = back->GetFromPort();
            const CPoint joint = back->GetPosition();
            far->TakeLink(j);
            // A user port made for this joint goes with it, once unused.
            const Port* port = UserPortOfJoint(*far, portIndex, joint);
            if (port && !far->IsPortLinked(port))
                far->RemoveUserPort(port);
        }
    }
    if (other)
        *other = far;
    if (point)
        *point = removed->GetPosition();
    return true;
}

void LinkCmd::Run(bool attach)
{
    const Selection* selection = GetSelection();
    DrawObject* connector = selection ? selection->GetObjectAt(0) : nullptr;
    if (!connector)
        return;
    if (!attach) {
        DrawObject* other = nullptr;
        CPoint point;
        if (Detach(*connector, m_end, &other, &point)) {
            m_other = other;
            m_point = point;
        }
        return;
    }
    if (m_other)
        Attach(*connector, m_end, *m_other, m_point);
}

void LinkCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void LinkCmd::Redo()
{
    Run(m_mode == kAttach);
}

void LinkCmd::Undo()
{
    Run(m_mode != kAttach);
}
