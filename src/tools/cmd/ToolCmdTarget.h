#pragma once
// The page view's command target for the tool buttons and flyouts: makes a
// tool current, shows the current one as checked, and toggles the pan and
// zoom tools with the pointer. Tools of other folders are found by their
// class name, so a button whose tool is not part of the program stays
// disabled. Every view starts with the pointer tool.
#include "view/BaseCmdTarget.h"

#include <cstdint>

class CCmdUI;
struct CRuntimeClass;

class ToolCmdTarget : public BaseCmdTarget {
    VT_DECLARE_DYNCREATE(ToolCmdTarget)
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        kCmdPointer = 41175,
        kCmdSelectionFlyout = 41176,
        kCmdLasso = 40961,
        kCmdRotate = 41444,
        kCmdPencil = 41351,
        kCmdLineFlyout = 41372,
        kCmdStraightLine = 41371,
        kCmdPen = 41336,
        kCmdConnectionPoint = 41390,
        kCmdZoomTool = 41682,
        kCmdPanTool = 41091,
        kCmdStandardFrame = 40719,
        kCmdCreativeFrame = 40720,
        kCmdHtmlFrame = 40721,
        kCmdArtText = 41335,
        kCmdFreehandPathText = 41374,
        kCmdStraightPathText = 41375,
        kCmdCurvedPathText = 41373,
        kCmdFirstShapedFrame = 41406,
        kCmdLastShapedFrame = 41417,
        kCmdShadowTool = 41448,
        kCmdMeshWarpTool = 41547,
        // The warp presets, "Mesh Warp - None" to "Mesh Warp - Wave Invert".
        kCmdFirstWarpPreset = 34271,
        kCmdLastWarpPreset = 34296,
        kCmdConnectorTool = 41340,
        kCmdElbowConnectorTool = 41341,
        kCmdQuickShapeFlyout = 41404,
        kCmdFirstQuickShape = 41391,
        kCmdLastQuickShape = 41442,
        kCmdFirstPictureFrame = 41377,
        kCmdLastPictureFrame = 41389,
    };
    // A QuickShape command: the span 41391 to 41442 without the flyout and
    // the shaped text frames inside it.
    static bool IsQuickShapeCommand(uint32_t id);

    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;

    // The class of a tool by name; null when the program has no such tool.
    static const CRuntimeClass* ToolClass(const char* name);
    bool IsToolCurrent(const CRuntimeClass* cls) const;
    void ChooseTool(const CRuntimeClass* cls);

protected:
    void Init() override;

private:
    void OnPointer();
    void OnUpdatePointer(CCmdUI* ui);
    void OnLasso();
    void OnUpdateLasso(CCmdUI* ui);
    void OnRotate();
    void OnUpdateRotate(CCmdUI* ui);
    void OnNamedTool(uint32_t id);
    void OnUpdateNamedTool(CCmdUI* ui);
    void OnZoomTool();
    void OnPanTool();
    void OnUpdateViewTool(CCmdUI* ui);
    void OnFrameTool(uint32_t id);
    void OnUpdateFrameTool(CCmdUI* ui);
    bool OnShapedFrame(uint32_t id);
    void OnUpdateShapedFrame(CCmdUI* ui);
    void OnUpdateShadowTool(CCmdUI* ui);
    // The single object is warped first when it is not (a preset shapes the
    // mesh, one undo step), then the warp edit tool is chosen.
    void OnMeshWarp(uint32_t id);
    void OnUpdateMeshWarp(CCmdUI* ui);
    // Both choose the connector tool, with the route of the connectors it draws.
    void OnConnectorTool(uint32_t id);
    void OnUpdateConnectorTool(CCmdUI* ui);
    void OnQuickShapeFlyout();
    void OnUpdateQuickShapeFlyout(CCmdUI* ui);
    bool OnQuickShape(uint32_t id);
    void OnUpdateQuickShape(CCmdUI* ui);
    bool OnPictureFrame(uint32_t id);
    void OnUpdatePictureFrame(CCmdUI* ui);
    void UpdatePointerCheck(CCmdUI* ui, int lasso);
    bool InStudioView() const;
    bool InPageView() const;
};
