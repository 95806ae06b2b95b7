#pragma once
// "Modify Resource": one object shows another resource in place of the one
// it shows. Undo gives it back. An object inline in text changes without
// the views' feedback hints.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

class DrawObject;
class IInlineHolder;
class KendrelDoc;
namespace OrvelGDI {
class DocResource;
}

class ResourceModifyCmd : public DocumentCmd {
public:
    // Without a holder, the object's own (or its nearest inline ancestor's) is taken.
    ResourceModifyCmd(KendrelDoc* document, DrawObject* object, OrvelGDI::DocResource* oldResource,
                      OrvelGDI::DocResource* newResource, IInlineHolder* inlineHolder = nullptr);
    ~ResourceModifyCmd() override;
    ResourceModifyCmd(const ResourceModifyCmd&) = delete;
    ResourceModifyCmd& operator=(const ResourceModifyCmd&) = delete;
    std::wstring GetDescription(int) const override { return L"Modify Resource"; }
    void Do() override { Redo(); }
    void Undo() override { Apply(m_old.get(), m_new.get()); }
    void Redo() override { Apply(m_new.get(), m_old.get()); }

private:
    void Apply(OrvelGDI::DocResource* to, OrvelGDI::DocResource* from);

    KendrelDoc* m_document; // not owned
    DrawObject* m_object;   // not owned
    IInlineHolder* m_holder; // counted
    Kernel::CPtr<OrvelGDI::DocResource> m_old;
    Kernel::CPtr<OrvelGDI::DocResource> m_new;
};
