#pragma once
// "Layer Preview": one layer of the current page shown on its own in a
// window beside the view. It follows the document's hints: drawing hints
// repaint it, a page change shows the new page's top layer. The window's
// place is kept for the program's run.
#include "document/core/IHintHandler.h"

#include <wx/dialog.h>

#include <functional>

class DoPreviewWnd;
class KendrelDoc;
class Layer;
class Spread;

class LayerPreviewDlg : public wxDialog, public IHintHandler {
public:
    using CurrentSpread = std::function<Spread*()>;

    // The parent is the view's window: the preview closes with it.
    LayerPreviewDlg(wxWindow* parent, KendrelDoc& document, CurrentSpread currentSpread, Layer* layer);
    ~LayerPreviewDlg() override;

    // The view's command: without a preview among the parent's children it
    // opens one; one showing the same layer closes; another switches to the
    // layer. Answers the preview left open, or null.
    static LayerPreviewDlg* Toggle(wxWindow* parent, KendrelDoc& document, CurrentSpread currentSpread, Layer* layer);

    Layer* GetLayer() const;
    void SetLayer(Layer* layer);
    DoPreviewWnd* GetPreview() const { return m_preview; }

    void OnUpdateHint(int hint, CObject* object) override;

private:
    KendrelDoc& m_document;
    CurrentSpread m_currentSpread;
    DoPreviewWnd* m_preview = nullptr;
};
