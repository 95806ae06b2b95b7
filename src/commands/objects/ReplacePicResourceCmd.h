#pragma once
// Puts another resource behind a picture (the site manager's resource list);
// the picture keeps its size on the page. Undo and redo swap the resources.
#include "commands/SelectionCmd.h"
#include "platform/kernel/CRefCount.h"

namespace OrvelGDI {
class DocResource;
}

class ReplacePicResourceCmd : public SelectionCmd {
public:
    explicit ReplacePicResourceCmd(OrvelGDI::DocResource* resource);
    ~ReplacePicResourceCmd() override;

    std::wstring GetDescription(int) const override { return L"Modify Resource"; }
    void DoSelection(Selection& selection) override;
    void Undo() override { Redo(); }
    void Redo() override;
    const OrvelGDI::DocResource* GetHeldResource() const { return m_resource.get(); }

private:
    Kernel::CPtr<OrvelGDI::DocResource> m_resource;
};
