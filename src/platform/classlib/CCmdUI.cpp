#include "platform/classlib/CCmdUI.h"

#include "platform/classlib/CCmdTarget.h"

void CCmdUI::Enable(bool bOn)
{
    m_enabled = bOn;
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_check = (nCheck < Unchecked || nCheck > Indeterminate) ? Checked : nCheck;
    m_bRadio = false;
}

void CCmdUI::SetRadio(bool bOn)
{
    m_check = bOn ? Checked : Unchecked;
    m_bRadio = true;
}

void CCmdUI::SetText(const std::wstring& text)
{
    m_text = text;
}

bool CCmdUI::DoUpdate(CCmdTarget* target, bool bDisableIfNoHandler)
{
    if (!target)
        return false;
    m_bEnableChanged = false;
    const bool handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHandler && !m_bEnableChanged)
        Enable(target->HasCommandHandler(m_nID));
    return handled;
}
