#include "app/gui/SaveDefaultsDlg.h"

#include "platform/common/OCResString.h"
#include "platform/common/OCVersionString.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

wxString Text(unsigned id, const wchar_t* fallback) { return wxString(OCVersionString::Expand(OCResString::TextOr(id, fallback))); }

} // namespace

SaveDefaultsDlg::SaveDefaultsDlg(wxWindow* parent, const ToolsCmdTarget::DefaultChoices& boxes)
    : wxDialog(parent, wxID_ANY, Text(10492, L"Save Default Settings"))
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_QUESTION, wxART_MESSAGE_BOX)), 0,
             wxALL, 10);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 Text(11386, L"Which current settings do you want to apply to all new %=DocNamePlural%?")),
                0, wxBOTTOM, 8);
    const std::pair<unsigned, const wchar_t*> labels[] = {{11909, L"&Document and object defaults"},
                                                          {14799, L"&Text styles"},
                                                          {13351, L"&Object styles"},
                                                          {14763, L"Ta&ble and calendar formats"}};
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new wxCheckBox(this, wxID_ANY, Text(labels[i].first, labels[i].second));
        m_boxes[i]->SetValue(boxes[i]);
        column->Add(m_boxes[i], 0, wxBOTTOM, 4);
    }
    top->Add(column, 1, wxALL, 10);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(top, 1, wxEXPAND);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* save = new wxButton(this, wxID_OK, "Save");
    save->SetDefault();
    buttons->AddButton(save);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    buttons->Realize();
    all->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 10);
    SetSizerAndFit(all);
    CentreOnParent();
}

ToolsCmdTarget::DefaultChoices SaveDefaultsDlg::GetBoxes() const
{
    ToolsCmdTarget::DefaultChoices boxes{};
    for (size_t i = 0; i < m_boxes.size(); ++i)
        boxes[i] = m_boxes[i]->GetValue();
    return boxes;
}

bool SaveDefaultsDlg::Ask(wxWindow* parent, ToolsCmdTarget::DefaultChoices& boxes)
{
    SaveDefaultsDlg dialog(parent, boxes);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    boxes = dialog.GetBoxes();
    return true;
}
