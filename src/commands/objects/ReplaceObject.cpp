#include "commands/objects/ReplaceObject.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/TreeConnection.h"

ReplaceObject::ReplaceObject(KendrelDoc* document, DrawObject* oldObject, DrawObject* newObject, bool hint18)
    : m_document(document), m_old(oldObject), m_new(newObject), m_hint18(hint18)
{
}

ReplaceObject::~ReplaceObject()
{
    if (!m_placed)
        delete m_new;
}

void ReplaceObject::Do()
{
    if (m_placed || !m_document || !m_old || !m_new || !m_old->GetParent())
        return;
    CmdTransaction transaction;
    transaction.Open(m_document);
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new InsertObject(m_new, m_old, InsertObject::kAfter, m_hint18)));
    // From here the insertion owns the new object, with its undo.
    m_placed = m_new->GetParent() != nullptr;
    Selection old(m_document, m_old);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(false)), old);
    transaction.Close();
}
