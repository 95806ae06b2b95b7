#include "commands/SelectionCmd.h"

#include "document/Selection.h"
#include "attributes/WebExportInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/Link.h"
#include "objects/Port.h"
#include "objects/TreeConnection.h"

SelectionCmd::SelectionCmd() = default;

SelectionCmd::SelectionCmd(const Selection& selection)
{
    SetSelection(selection);
}

SelectionCmd::~SelectionCmd() = default;

void SelectionCmd::SetSelection(const Selection& selection)
{
    m_selection = std::make_unique<Selection>(selection);
}

void SelectionCmd::NotifyViews(int hint, const Selection* selection) const
{
    if (!m_notifyViews)
        return;
    const Selection* target = selection ? selection : m_selection.get();
    if (target && target->GetDocument())
        target->GetDocument()->OnHint(hint, const_cast<Selection*>(target));
}

DrawObject* SelectionCmd::GetSingleObject() const
{
    return m_selection ? m_selection->GetSingleObject() : nullptr;
}

void SelectionCmd::ReplaceSelectedObjects(std::vector<std::unique_ptr<TreeConnection>>* removed, DrawObject* source,
                                          const Selection& selection, Spread* spread, DrawObject* replacement)
{
    DrawObject* first = selection.GetFirstObjectOnParent(spread);
    if (!source)
        source = first;
    if (!source || !replacement || !source->GetParent())
        return;
    const bool single = selection.GetCount() == 1;
    // What a lone object hands on: its own ports and its links.
    std::vector<std::unique_ptr<Port>> ports;
    std::vector<std::unique_ptr<Link>> links;
    if (single && first) {
        for (int i = 0; i < first->GetPortCount(); ++i)
            if (const Port* port = first->GetPort(i); port && !first->IsFixedPort(port))
                ports.push_back(port->Clone());
        for (int i = 0; i < first->GetLinkCount(); ++i)
            links.push_back(first->GetLink(i)->Clone());
        replacement->SetObjectName(source->GetObjectName());
        if (const WebExportInfo* info = source->GetWebExportInfo())
            replacement->SetWebExportInfo(info->Clone());
    }
    replacement->SetAttachedToRight(source->IsAttachedToRight());
    replacement->SetAttachedToBottom(source->IsAttachedToBottom());
    source->InsertAfter(replacement);
    for (auto& port : ports) {
        port->SetObject(replacement);
        replacement->AddUserPort(std::move(port));
    }
    for (auto& link : links) {
        link->SetFromObject(replacement);
        replacement->AddLink(std::move(link));
    }
    // Before the lone object leaves: its removal record would otherwise
    // take the far objects' links to it along.
    if (single && first)
        ReaimBackLinks(*first, *replacement);
    std::vector<DrawObject*> leaving;
    for (const Selection::Entry& e : selection.GetEntries())
        if (e.object && e.object->GetSpread() == spread && e.object != replacement)
            leaving.push_back(e.object);
    for (DrawObject* o : leaving) {
        if (!o->GetParent())
            continue;
        if (removed)
            removed->push_back(o->Disconnect());
        else
            o->Unlink();
    }
    replacement->Invalidate(DrawObject::kInvalidateDelay);
}

void SelectionCmd::ReaimBackLinks(DrawObject& from, DrawObject& to)
{
    for (int i = 0; i < to.GetLinkCount(); ++i) {
        DrawObject* far = to.GetLink(i)->GetToObject();
        if (!far || far == &from || far == &to)
            continue;
        for (int j = 0; j < far->GetLinkCount(); ++j)
            if (Link* back = far->GetLink(j); back->GetToObject() == &from)
                back->SetToObject(&to);
    }
}
