#pragma once
// "Z-Index Action": the z-index while the object is rolled over; any whole
// number is accepted.
#include "web/site/actions/gui/WebActionDialogBase.h"

class WebActionZIndex;
class wxTextCtrl;

class WebActionZIndexDlg : public WebActionDialogBase {
public:
    WebActionZIndexDlg(wxWindow* parent, const WebActionZIndex& action);
    Problem CheckInput() override;
    void CopyTo(WebActionZIndex& action) const;
    wxTextCtrl* GetZIndexEdit() const { return m_zIndex; }

private:
    bool ReadZIndex(int32_t& value) const;

    wxTextCtrl* m_zIndex;
};
