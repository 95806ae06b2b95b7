#pragma once
// Ignores a resource's embedded colour profile, or uses it again, for
// every picture that shows the resource. Each run is its own inverse.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

class KendrelDoc;
namespace OrvelGDI {
class DocResource;
}

class ResourceNormalizeCmd : public DocumentCmd {
public:
    // ignoreProfile: the resource's state before the change.
    ResourceNormalizeCmd(KendrelDoc* document, OrvelGDI::DocResource* resource, bool ignoreProfile);
    ~ResourceNormalizeCmd() override;
    std::wstring GetDescription(int) const override { return L"Modify Resource"; }

    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    KendrelDoc* m_document; // not owned
    Kernel::CPtr<OrvelGDI::DocResource> m_resource;
    bool m_ignoreProfile;
};
