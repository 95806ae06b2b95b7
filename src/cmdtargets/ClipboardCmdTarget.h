#pragma once
// Copy, cut, clear and paste of page objects through the system clipboard.
// A paste goes to the current layer of the view's current spread: Paste
// puts the objects a little to the right and below where they were copied
// from, so a copy never hides its original; Paste in Place keeps their place.
#include "view/BaseCmdTarget.h"

#include <memory>
#include <vector>

class DrawObject;
class IClipboard;
class Layer;

class ClipboardCmdTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        ID_EDIT_CLEAR = 57632,
        ID_EDIT_COPY = 57634,
        ID_EDIT_CUT = 57635,
        ID_EDIT_PASTE = 57637,
        ID_PASTE_IN_PLACE = 40433,
        ID_FORMAT_PAINTER = 40405,
        ID_PASTE_FORMAT = 40431,
    };
    // How far a plain paste moves the objects: 10 screen pixels.
    static constexpr int32_t kPasteOffset = 7500;

    // The clipboard every target uses (not owned); null goes back to the
    // process's own.
    static void SetClipboard(IClipboard* clipboard);
    static IClipboard& GetClipboard();

    // Answers whether anything was pasted.
    bool PasteFromClipboard(bool plain);
    // A page takes one repeating area and a master page none; the user is
    // told why a paste that breaks this is refused.
    static bool RepeatingAreaFits(const std::vector<std::unique_ptr<DrawObject>>& objects, Layer& layer);

private:
    void OnCopy();
    void OnCut();
    void OnClear();
    void OnPaste() { PasteFromClipboard(true); }
    void OnPasteInPlace() { PasteFromClipboard(false); }
    void OnUpdateHasSelection(CCmdUI* pCmdUI);
    void OnUpdatePaste(CCmdUI* pCmdUI);
    // On and off: a second choice ends the painter's use.
    void OnFormatPainter();
    void OnUpdateFormatPainter(CCmdUI* pCmdUI);
    // Gives the selection the object style a copy put on the clipboard.
    void OnPasteFormat();
    void OnUpdatePasteFormat(CCmdUI* pCmdUI);

    bool Copy();
    // The layer a paste goes to, after the user was told why there is none.
    Layer* PasteLayer();
};
