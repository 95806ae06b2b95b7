#include "commands/objects/ObjectAnchorCmd.h"

#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/AnchorInfo.h"
#include "objects/DrawObject.h"

namespace {

ObjectAnchorCmd::LinkUpdateMaker& Maker()
{
    static ObjectAnchorCmd::LinkUpdateMaker maker;
    return maker;
}

} // namespace

void ObjectAnchorCmd::SetLinkUpdateMaker(LinkUpdateMaker maker)
{
    Maker() = std::move(maker);
}

ObjectAnchorCmd::ObjectAnchorCmd(std::wstring name, std::unique_ptr<AnchorInfo> info)
    : m_removal(false), m_swapInfo(true), m_name(std::move(name)), m_info(std::move(info))
{
}

ObjectAnchorCmd::ObjectAnchorCmd(bool deleteLinks, bool redirectLinks)
    : m_removal(true), m_swapInfo(false), m_deleteLinks(deleteLinks), m_redirectLinks(redirectLinks)
{
}

ObjectAnchorCmd::~ObjectAnchorCmd() = default;

void ObjectAnchorCmd::Swap(DrawObject& object)
{
    std::wstring held = object.GetAnchorName();
    object.SetAnchorName(std::move(m_name));
    m_name = std::move(held);
    if (m_swapInfo)
        m_info = object.SetAnchorInfo(std::move(m_info));
}

void ObjectAnchorCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    DrawObject* object = GetSingleObject();
    if (!object)
        return;
    const std::wstring oldName = object->GetAnchorName();
    Spread* spread = SpreadOf(object);
    if (spread && selection.GetDocument() && Maker()) {
        if (m_removal && (m_deleteLinks || m_redirectLinks)) {
            m_links = Maker()(selection.GetDocument());
            if (m_links)
                m_links->RecordAnchorRemoval(spread, oldName, m_deleteLinks, m_redirectLinks);
        } else if (!m_removal && !oldName.empty() && oldName != m_name) {
            m_links = Maker()(selection.GetDocument());
            if (m_links)
                m_links->RecordAnchorRename(spread, oldName, m_name);
        }
    }
    // A removal swaps in an empty name: undo swaps the old one back.
    Swap(*object);
    if (m_links)
        m_links->Prepare();
}

void ObjectAnchorCmd::Redo()
{
    if (DrawObject* object = GetSingleObject()) {
        Swap(*object);
        if (m_links)
            m_links->Apply();
    }
}

void ObjectAnchorCmd::Undo()
{
    if (DrawObject* object = GetSingleObject()) {
        Swap(*object);
        if (m_links)
            m_links->Revert();
    }
}
