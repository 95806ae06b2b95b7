#include "ui/gui/LayerPreviewDlg.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "view/gui/DoPreviewWnd.h"

#include <wx/app.h>
#include <wx/sizer.h>

namespace {

wxRect& RememberedRect()
{
    static wxRect rect;
    return rect;
}

} // namespace

LayerPreviewDlg::LayerPreviewDlg(wxWindow* parent, KendrelDoc& document, CurrentSpread currentSpread, Layer* layer)
    : wxDialog(parent, wxID_ANY, L"Layer Preview", wxDefaultPosition, wxSize(320, 260),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_document(document), m_currentSpread(std::move(currentSpread))
{
    m_preview = new DoPreviewWnd(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_preview, 1, wxEXPAND | wxLEFT | wxTOP | wxRIGHT, 5);
    sizer->AddSpacer(25);
    SetSizer(sizer);
    if (RememberedRect().IsEmpty())
        CentreOnParent();
    else
        SetSize(RememberedRect());
    SetLayer(layer);
    m_document.AddHintHandler(this);
}

LayerPreviewDlg::~LayerPreviewDlg()
{
    m_document.RemoveHintHandler(this);
    RememberedRect() = GetRect();
}

LayerPreviewDlg* LayerPreviewDlg::Toggle(wxWindow* parent, KendrelDoc& document, CurrentSpread currentSpread,
                                         Layer* layer)
{
    for (wxWindow* child : parent->GetChildren())
        if (auto* open = dynamic_cast<LayerPreviewDlg*>(child); open && !wxTheApp->IsScheduledForDestruction(open)) {
            if (open->GetLayer() == layer) {
                open->Destroy();
                return nullptr;
            }
            open->SetLayer(layer);
            return open;
        }
    auto* dialog = new LayerPreviewDlg(parent, document, std::move(currentSpread), layer);
    dialog->Show();
    dialog->SetFocus();
    return dialog;
}

Layer* LayerPreviewDlg::GetLayer() const { return dynamic_cast<Layer*>(m_preview->GetObject()); }

void LayerPreviewDlg::SetLayer(Layer* layer)
{
    m_preview->SetObject(layer);
    const LayerInfo* info = layer ? layer->GetInfo().get() : nullptr;
    SetTitle(wxString::Format(L"Preview: %s", info ? wxString(info->GetName()) : wxString()));
    m_preview->Refresh();
}

void LayerPreviewDlg::OnUpdateHint(int hint, CObject*)
{
    // A layer taken off its spread (deleted, its deletion undone later) is
    // not drawn: the current page's top layer stands in.
    Layer* layer = GetLayer();
    if (hint == 14 || (layer && !layer->GetParent())) {
        Spread* spread = m_currentSpread ? m_currentSpread() : nullptr;
        SetLayer(spread ? spread->GetTopLayer() : nullptr);
        return;
    }
    if ((hint == 7 || hint == 8 || hint == 10 || hint == 95) && IsShown())
        m_preview->Refresh();
}
