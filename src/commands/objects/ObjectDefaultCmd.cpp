#include "commands/objects/ObjectDefaultCmd.h"

#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/common/config/OCAttributesMgr.h"

ObjectDefaultCmd::ObjectDefaultCmd(KendrelDoc* document, std::unique_ptr<OCAttributesMgr> settings)
    : m_document(document), m_held(std::move(settings))
{
}

ObjectDefaultCmd::ObjectDefaultCmd(KendrelDoc* document, const DrawObject& object)
    : m_document(document), m_held(KendrelDoc::CreateDocSettings())
{
    if (m_document)
        m_held->CopyFrom(m_document->GetDocSettings());
    object.StoreDefaultAttributes(*m_held);
}

ObjectDefaultCmd::~ObjectDefaultCmd() = default;

void ObjectDefaultCmd::Swap()
{
    if (!m_document || !m_held)
        return;
    std::unique_ptr<OCAttributesMgr> previous = KendrelDoc::CreateDocSettings();
    previous->CopyFrom(m_document->GetDocSettings());
    m_document->GetDocSettings().CopyFrom(*m_held);
    m_held = std::move(previous);
}
