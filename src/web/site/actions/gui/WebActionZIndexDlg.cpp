#include "web/site/actions/gui/WebActionZIndexDlg.h"

#include "web/site/actions/WebActionZIndex.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cerrno>
#include <climits>
#include <cwchar>

WebActionZIndexDlg::WebActionZIndexDlg(wxWindow* parent, const WebActionZIndex& action)
    : WebActionDialogBase(parent, "Z-Index Action")
{
    auto* text = new wxStaticText(this, wxID_ANY,
                                  "When this object is rolled over, its position in the Z-order will change, "
                                  "allowing it to appear in front of or behind other objects.");
    text->Wrap(340);
    Content()->Add(text, 0, wxBOTTOM, 10);
    m_zIndex = new wxTextCtrl(this, wxID_ANY, wxString::Format("%d", action.GetZIndex()));
    AddLabelled("Rolled-over Z-Index:", m_zIndex);
    FinishLayout();
}

bool WebActionZIndexDlg::ReadZIndex(int32_t& value) const
{
    const std::wstring text = m_zIndex->GetValue().Strip(wxString::both).ToStdWstring();
    if (text.empty())
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    const long long v = std::wcstoll(text.c_str(), &end, 10);
    if (*end != L'\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

WebActionDialogBase::Problem WebActionZIndexDlg::CheckInput()
{
    int32_t value = 0;
    if (!ReadZIndex(value))
        return {L"Please enter an integer.", m_zIndex};
    return {};
}

void WebActionZIndexDlg::CopyTo(WebActionZIndex& action) const
{
    int32_t value = 0;
    if (ReadZIndex(value))
        action.SetZIndex(value);
}
