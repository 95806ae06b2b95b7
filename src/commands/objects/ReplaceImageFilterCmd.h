#pragma once
// Puts one filter into the adjustments of the one selected bitmap: in place
// of the filters of its type, or added after the others.
#include "commands/SelectionCmd.h"
#include "platform/kernel/CRefCount.h"

#include <memory>

class AdjustImageCmd;
class CFilterParams;

class ReplaceImageFilterCmd : public SelectionCmd {
public:
    explicit ReplaceImageFilterCmd(std::unique_ptr<CFilterParams> filter);
    ~ReplaceImageFilterCmd() override;
    std::wstring GetDescription(int) const override { return L"Bitmap Attributes"; }

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    // The adjustments with the filter put in.
    static std::unique_ptr<CFilterParams> Merged(const CFilterParams* existing, const CFilterParams& filter);

private:
    Kernel::CPtr<AdjustImageCmd> m_inner;
    std::unique_ptr<CFilterParams> m_filter;
};
