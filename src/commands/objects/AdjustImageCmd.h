#pragma once
// Gives every selected bitmap one set of image adjustments (or none), with
// an image already adjusted by the caller when it has one.
#include "commands/SelectionCmd.h"
#include "platform/kernel/CRefCount.h"

#include <memory>
#include <vector>

class BitmapObject;
class CFilterParams;
namespace OrvelGDI {
class BitmapResource;
}

class AdjustImageCmd : public SelectionCmd {
public:
    AdjustImageCmd(const CFilterParams* adjustments, OrvelGDI::BitmapResource* adjusted);
    ~AdjustImageCmd() override;
    const char* GetRuntimeClassName() const { return "AdjustImageCmd"; }
    std::wstring GetDescription(int) const override { return L"Image Adjustment"; }

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    // The selected bitmaps in the order every run meets them.
    static std::vector<BitmapObject*> Bitmaps(const Selection& selection);

private:
    std::unique_ptr<CFilterParams> m_adjustments;
    // What each bitmap had, in walk order: its adjustments and the image
    // adjusted by them, handed back together on undo.
    struct Had {
        std::unique_ptr<CFilterParams> adjustments;
        Kernel::CPtr<OrvelGDI::BitmapResource> adjusted;
    };
    std::vector<Had> m_saved;
    Kernel::CPtr<OrvelGDI::BitmapResource> m_adjusted;
};
