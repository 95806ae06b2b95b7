#include "commands/objects/InsertObject.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/TreeConnection.h"

InsertObject::InsertObject(DrawObject* object, Layer* layer, bool hint18)
    : m_object(object), m_layer(layer), m_hint18(hint18), m_mode(kAppendToLayer)
{
}

InsertObject::InsertObject(DrawObject* object, DrawObject* target, int mode, bool hint18)
    : m_object(object), m_target(target), m_hint18(hint18), m_mode(mode)
{
}

InsertObject::~InsertObject()
{
    // Undone: the object is ours. Never run: the caller still holds it.
    if (m_record)
        m_record->DeleteObject();
}

void InsertObject::Hint(int hint) const
{
    if (!m_document)
        return;
    Selection selection(m_document, m_object);
    m_document->OnHint(hint, &selection);
}

bool InsertObject::Place()
{
    switch (m_mode) {
    case kAppendToLayer:
        m_layer->AppendChild(m_object);
        break;
    case kFirstChild:
        m_target->PrependChild(m_object);
        break;
    case kLastChild:
        m_target->AppendChild(m_object);
        break;
    case kBefore:
        m_target->InsertBefore(m_object);
        break;
    case kAfter:
        m_target->InsertAfter(m_object);
        break;
    default:
        return false;
    }
    return m_object->GetParent() != nullptr;
}

void InsertObject::Do()
{
    DrawObject* anchor = m_mode == kAppendToLayer ? m_layer : m_target;
    if (!m_object || !anchor || m_placed)
        return;
    m_document = anchor->GetDocument();
    if (!m_document)
        return;
    m_object->NotifyTreeInserting();
    if (!Place())
        return;
    m_placed = true;
    InvalidateBoxesUpwards(m_object);
    m_object->Invalidate();
    m_object->UpdateWrapOutline();
    Hint(CmdHint::kHideFeedback);
    if (m_hint18)
        Hint(CmdHint::kSecondary);
    m_object->AttachToDocumentTree();
    Hint(CmdHint::kShowFeedback);
    m_document->OnHint(CmdHint::kObjectsChanged, nullptr);
    Hint(CmdHint::kWrapChanged);
}

void InsertObject::Undo()
{
    if (!m_placed || m_record)
        return;
    Hint(CmdHint::kHideFeedback);
    Hint(CmdHint::kRemoving);
    DrawObject* parent = m_object->GetDrawParent();
    // Only the spread the object leaves re-flows around it.
    Selection spread(m_document);
    if (DrawObject* s = m_object->GetSpread())
        spread.Add(s);
    m_record = m_object->Disconnect();
    InvalidateBoxesUpwards(parent);
    m_object->NotifyRemoved();
    Hint(CmdHint::kShowFeedback);
    m_document->OnHint(CmdHint::kObjectsChanged, nullptr);
    m_document->OnHint(CmdHint::kWrapChanged, &spread);
}

void InsertObject::Redo()
{
    if (!m_record)
        return;
    m_object->NotifyTreeInserting();
    m_record->Restore();
    m_record.reset();
    InvalidateBoxesUpwards(m_object);
    m_object->NotifyReinserted();
    Hint(CmdHint::kHideFeedback);
    m_object->AttachToDocumentTree();
    m_object->Invalidate(0);
    Hint(CmdHint::kSelectionChanged);
    Hint(CmdHint::kShowFeedback);
    m_document->OnHint(CmdHint::kObjectsChanged, nullptr);
    Hint(CmdHint::kWrapChanged);
}
