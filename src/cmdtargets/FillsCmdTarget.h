#pragma once
// Fill commands: the fill tool, the polygon fill mode and the fill, line and
// text colour buttons. With nothing selected a colour becomes the default of
// new objects.
#include "view/BaseCmdTarget.h"

namespace OrvelGDI {
class CFill;
}

class FillsCmdTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        ID_FILL_FLYOUT = 40554,
        ID_FILL_TOOL = 41349,
        ID_FILL_ALTERNATE = 40555,
        ID_FILL_WINDING = 40556,
        ID_COLOUR_FILL = 40233,
        ID_COLOUR_LINE = 40235,
        ID_COLOUR_TEXT = 40236,
        ID_FILL_DIALOG = 40676,
        ID_ADD_FILL_TO_STUDIO = 40670,
    };
    // Fill kinds as the attribute applier takes them.
    enum : int { kKindFill = 0, kKindText = 1, kKindLine = 2, kKindFillButton = 4 };
    static constexpr int kHintDefaultsChanged = 100;

    static int KindOfButton(uint32_t id);
    // Whether a colour of the kind can be set now.
    bool CanSetKind(int kind) const;
    // The fill the kind shows now: the default one with nothing selected.
    const OrvelGDI::CFill* GetCurrentFill(int kind) const;
    // Applies the fill to the selection (one undo step), or with nothing
    // selected makes it the default of new objects; false when nothing changed.
    bool ApplyFill(const OrvelGDI::CFill& fill, int kind);
    // A fill dragged from the colour tab and dropped at a pasteboard point:
    // to the object there only (inner spreads too). True when applied.
    bool DropFill(const OrvelGDI::CFill& fill, CPoint paper);

private:
    void OnFillTool();
    void OnUpdateFillTool(CCmdUI* pCmdUI);
    void OnFillMode(uint32_t id);
    void OnUpdateFillMode(CCmdUI* pCmdUI);
    void OnColour(uint32_t id);
    void OnUpdateColour(CCmdUI* pCmdUI);
    void OnFillDialog();
    void OnUpdateFillDialog(CCmdUI* pCmdUI);
    // The single object's fill, unplaced, into the document's palette (a
    // solid colour) or the application's gradient gallery.
    void OnAddFillToStudio();
    void OnUpdateAddFillToStudio(CCmdUI* pCmdUI);
};

// Transparency commands: the transparency tool.
class TransCmdTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t { ID_TRANSPARENCY_FLYOUT = 41499, ID_TRANSPARENCY_TOOL = 41350, ID_TRANSPARENCY_DIALOG = 40703 };

    // The transparency tab's apply (kind 0 the objects, 2 their lines), one
    // undo step; false with nothing selected.
    bool ApplyTransparency(const OrvelGDI::CFill& transparency, int kind);
    // A transparency dropped at a pasteboard point: to the object there only.
    bool DropTransparency(const OrvelGDI::CFill& transparency, CPoint paper, int kind);

private:
    void OnTool();
    void OnUpdateTool(CCmdUI* pCmdUI);
    void OnTransparencyDialog();
    void OnUpdateTransparencyDialog(CCmdUI* pCmdUI);
};
