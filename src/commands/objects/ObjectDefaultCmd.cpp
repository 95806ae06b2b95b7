#include "commands/objects/ObjectDefaultCmd.h"

#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/common/config/OCAttributesMgr.h"

ObjectDefaultCmd::ObjectDefaultCmd(KendrelDoc* document, const DrawObject* object)
    : m_document(document), m_object(object)
{
}

ObjectDefaultCmd::~ObjectDefaultCmd() = default;

void ObjectDefaultCmd::Do()
{
    if (!m_document || !m_object)
        return;
    OCAttributesMgr& settings = m_document->GetDocSettings();
    m_before = std::make_unique<OCAttributesMgr>();
    m_before->CopyFrom(settings);
    m_object->StoreDefaultAttributes(settings);
    m_after = std::make_unique<OCAttributesMgr>();
    m_after->CopyFrom(settings);
    m_object = nullptr; // the object may go before the command does
}

void ObjectDefaultCmd::Undo()
{
    if (m_document && m_before)
        m_document->GetDocSettings().CopyFrom(*m_before);
}

void ObjectDefaultCmd::Redo()
{
    if (m_document && m_after)
        m_document->GetDocSettings().CopyFrom(*m_after);
}
