#include "commands/objects/ResourceModifyCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/IInlineHolder.h"
#include "objects/PictureObject.h"
#include "platform/graphics/pictures/DocResource.h"

namespace {
IInlineHolder* InlineHolderOf(DrawObject* object)
{
    for (DrawObject* o = object; o; o = o->GetDrawParent())
        if (IInlineHolder* holder = o->GetInlineHolder())
            return holder;
    return nullptr;
}
} // namespace

ResourceModifyCmd::ResourceModifyCmd(KendrelDoc* document, DrawObject* object, OrvelGDI::DocResource* oldResource,
                                     OrvelGDI::DocResource* newResource, IInlineHolder* inlineHolder)
    : m_document(document), m_object(object), m_holder(inlineHolder ? inlineHolder : InlineHolderOf(object)),
      m_old(oldResource), m_new(newResource)
{
    if (m_holder)
        m_holder->AddRef();
}

ResourceModifyCmd::~ResourceModifyCmd()
{
    if (m_holder)
        m_holder->Release();
}

void ResourceModifyCmd::Apply(OrvelGDI::DocResource* to, OrvelGDI::DocResource* from)
{
    auto* picture = dynamic_cast<PictureObject*>(m_object);
    // Only an object that shows the one resource switches: a stale command
    // never takes another picture's resource.
    if (!picture || !to || picture->GetResource() != from)
        return;
    const bool feedback = !m_holder && m_document;
    Selection selection(m_document);
    if (feedback) {
        selection.Add(m_object);
        m_document->OnHint(CmdHint::kHideFeedback, &selection);
    }
    picture->AcceptResource(to);
    picture->Invalidate(DrawObject::kInvalidateDelay);
    picture->UpdateWrapOutline();
    if (feedback)
        m_document->OnHint(CmdHint::kShowFeedback, &selection);
}
