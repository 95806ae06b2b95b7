#pragma once
// Crops one object with the selection handles: a handle drag trims it to a
// rectangle, a drag inside moves it under its fixed crop, a Ctrl-drag zooms
// it under the crop, and a double-click removes the crop or puts the last
// one back. Each drag is one undo step.
#include "tools/curve/OutlinePan.h"
#include "tools/select/SelectTool.h"

class RegularCropTool : public SelectTool {
    VT_DECLARE_DYNCREATE(RegularCropTool)
public:
    static constexpr int kModePanCrop = 32;
    static constexpr int kModeZoomCrop = 33;
    static constexpr int kCursorZoom = 23007;
    static constexpr uint32_t kFlagControl = 0x0008;
    // Client pixels of vertical drag that double (upwards) or halve the size.
    static constexpr double kPixelsPerDoubling = 100;
    static constexpr int kCursorCropHandle = 23006;

    // Whether the tool can crop the object at all.
    static bool CanCrop(const DrawObject* object);

    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    bool SelectEditTool(bool deactivateOld, bool init) override;
    void Activate() override;
    void Deactivate() override;
    void AddContextBarControls() override;
    // The feather caption and box.
    bool CreateContextBarControl(ContextBarCreateRecord& record) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;
    bool CountsAsPointerTool() const override { return false; }

    const O2DPolyCurve& GetRememberedCrop() const { return m_remembered; }

protected:
    virtual void ResizeCrop(bool live);
    virtual void PanCrop(bool live);
    virtual void ZoomCrop(bool live);
    // The crop outline of the single selected object, or its box when it
    // has none (the object's coordinates).
    virtual void GetCropOutline(O2DPolyCurve& curve);
    virtual bool HasCropOutline();

private:
    DrawObject* CroppableObject() const;
    bool IsCropMode(int mode) const;

    O2DPolyCurve m_remembered;
    O2DPolyCurve m_cropOutline;
    CRect m_dragBox;
    // The crop at a handle drag's start, put back before the recorded step.
    O2DPolyCurve m_cropAtStart;
    // The crop's centre on the page at a zoom's start: the zoom's fixed point.
    CPoint m_zoomCentre;
    OutlinePan m_pan;
    bool m_ctrlDown = false;
};
