#pragma once
// Turns a bitmap resource a quarter turn, and with it the box of every
// picture that shows it. Undo turns the resource back; the boxes are
// turned back by the resize commands recorded in the same step.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

class KendrelDoc;
namespace OrvelGDI {
class BitmapResource;
}

class ResourceRotateCmd : public DocumentCmd {
public:
    ResourceRotateCmd(KendrelDoc* document, OrvelGDI::BitmapResource* resource, bool clockwise);
    ~ResourceRotateCmd() override;
    std::wstring GetDescription(int) const override { return L"Modify Resource"; }

    void Do() override;
    void Undo() override { Redo(); }
    void Redo() override;

private:
    bool Turn();

    KendrelDoc* m_document; // not owned
    Kernel::CPtr<OrvelGDI::BitmapResource> m_resource;
    bool m_clockwise;
};
