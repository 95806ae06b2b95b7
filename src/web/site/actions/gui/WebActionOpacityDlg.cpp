#include "web/site/actions/gui/WebActionOpacityDlg.h"

#include "web/site/actions/WebActionOpacity.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

WebActionOpacityDlg::WebActionOpacityDlg(wxWindow* parent, const WebActionOpacity& action)
    : WebActionDialogBase(parent, "Opacity")
{
    Content()->Add(new wxStaticText(this, wxID_ANY, "Make this object transparent until the mouse is rolled over it"),
                   0, wxBOTTOM, 10);
    m_speed = std::make_unique<WebActionSpeedControl>(this, Content(), action.GetFade(), action.GetSpeed());
    FinishLayout();
}

void WebActionOpacityDlg::CopyTo(WebActionOpacity& action) const
{
    action.SetOpacityValues(m_speed->GetFade(), m_speed->GetSpeed());
}
