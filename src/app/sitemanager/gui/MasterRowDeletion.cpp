#include "app/sitemanager/gui/MasterRowDeletion.h"

#include "app/sitemanager/MasterPageManager.h"
#include "app/sitemanager/gui/WebPageManagerListCtrlPage.h"

#include <wx/msgdlg.h>

namespace MasterRowDeletion {

std::wstring Question(const std::wstring& label)
{
    return L"Deleting " + label + L"\nAre you sure you want to delete this master page?";
}

bool Delete(WebPageManagerListCtrlPage& tab, KendrelDoc& document, int master, const std::wstring& label,
            const std::function<bool(const std::wstring&)>& ask)
{
    const std::wstring question = Question(label);
    const bool yes = ask ? ask(question)
                         : wxMessageBox(question, L"Delete Master Page", wxYES_NO | wxICON_WARNING, &tab) == wxYES;
    if (!yes)
        return false;
    tab.OnKillActive();
    const bool deleted = MasterPageManager(document).DeleteMasters({master});
    tab.OnSetActive();
    return deleted;
}

} // namespace MasterRowDeletion
