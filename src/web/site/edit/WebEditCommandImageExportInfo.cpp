#include "web/site/edit/WebEditCommandImageExportInfo.h"

#include "attributes/WebExportInfo.h"
#include "commands/CmdTransaction.h"
#include "objects/DrawObject.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/edit/WebExportInfoDocCmd.h"

void WebEditCommandImageExportInfo::Edit(IWebEditHost& host)
{
    if (!m_object || !m_document)
        return;
    Show(host);
    // The sheet edits a copy: a cancel leaves the object as it was.
    const WebExportInfo* current = m_object->GetWebExportInfo(false);
    auto edited = current ? std::make_unique<WebExportInfo>(*current) : std::make_unique<WebExportInfo>();
    if (!host.EditWebExportSettings(m_object, *edited))
        return;
    CmdTransaction transaction;
    transaction.Open(m_document);
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new WebExportInfoDocCmd(m_object->GetWebExportInfo(true), std::move(edited))));
    transaction.Close();
}
