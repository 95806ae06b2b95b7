#include "app/gui/PageViewFactory.h"

#include "app/gui/DesignServices.h"

#include "view/KendrelView.h"
#include "view/gui/KendrelViewWindow.h"

wxWindow* PageViewFactory::CreateViewWindow(wxWindow* parent, KendrelDoc& document)
{
    InstallDocumentServices(document);
    return KendrelViewWindow::Create(parent, document);
}

KendrelView* PageViewFactory::ViewOf(wxWindow* window)
{
    auto* viewWindow = dynamic_cast<KendrelViewWindow*>(window);
    return viewWindow ? &viewWindow->GetView() : nullptr;
}

bool PageViewCmdTarget::OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo)
{
    if (m_view && m_view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return true;
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
