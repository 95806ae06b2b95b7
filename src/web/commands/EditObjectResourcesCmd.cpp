#include "web/commands/EditObjectResourcesCmd.h"

#include "web/export/code/HTMLAnnotationListOwner.h"

EditObjectResourcesCmd::EditObjectResourcesCmd(HTMLAnnotationListOwner* owner, const ResourceOutputPairList& list)
    : m_owner(owner), m_single(false), m_list(list)
{
}

EditObjectResourcesCmd::EditObjectResourcesCmd(HTMLAnnotationListOwner* owner, int index, FileResource* resource)
    : m_owner(owner), m_single(true), m_index(index), m_resource(resource)
{
}

void EditObjectResourcesCmd::Redo()
{
    if (!m_owner)
        return;
    if (m_single)
        ExchangeEntry();
    else
        ExchangeList();
}

void EditObjectResourcesCmd::ExchangeList()
{
    ResourceOutputPairList had;
    for (int i = 0; i < m_owner->GetResourceCount(); ++i)
        if (auto* pair = dynamic_cast<ResourceOutputPair*>(m_owner->GetResourcePair(i)))
            had.Add(std::make_unique<ResourceOutputPair>(*pair));
    m_owner->RemoveAllResources();
    for (const auto& pair : m_list)
        m_owner->AddResourcePair(std::make_unique<ResourceOutputPair>(*pair));
    m_list = had;
}

void EditObjectResourcesCmd::ExchangeEntry()
{
    auto* pair = dynamic_cast<ResourceOutputPair*>(m_owner->GetResourcePair(m_index));
    if (!pair)
        return;
    Kernel::CPtr<FileResource> old = pair->GetResource();
    pair->SetResource(std::move(m_resource));
    m_resource = std::move(old);
}
