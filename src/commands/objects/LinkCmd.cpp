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

void LinkCmd::Attach(DrawObject& connector, int end, DrawObject& other, CPoint point)
{
    const CPoint local = other.GetTotalTransform().GetInverse().Applied(point);
    int port = other.FindPortAt(local);
    if (port < 0)
        port = other.AddUserPort(std::make_unique<Port>(&other, local));
    connector.AddLink(std::make_unique<Link>(&connector, end, &other, port, point));
    other.AddLink(std::make_unique<Link>(&other, port, &connector, end, point));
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
            far->TakeLink(j);
            // A user port made for this joint goes with it, once unused.
            const Port* port = far->GetPort(portIndex);
            if (port && !far->IsFixedPort(port) && !far->IsPortLinked(port))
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
