#pragma once
// The selection tool with rotation as the default: every handle turns the
// selection when it may turn, the rotation centre always shows and drags, a
// double-click takes the rotation off or puts it back, and the tool stays
// current while the selection can turn.
#include "tools/select/SelectTool.h"

class RotateTool : public SelectTool {
    VT_DECLARE_DYNCREATE(RotateTool)
public:
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    bool SelectEditTool(bool deactivateOld, bool init) override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;
    bool CountsAsPointerTool() const override { return false; }
    bool IsRotationCentreHighlighted() const override { return true; }
};
