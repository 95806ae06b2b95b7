#include "web/site/edit/WebEditCommandImageExportInfo.h"

#include "attributes/WebExportInfo.h"
#include "commands/CmdTransaction.h"
#include "objects/DrawObject.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/edit/WebExportInfoDocCmd.h"

void WebEditCommandImageExportInfo::Edit(IWebEditHost& host)
{
    DrawObject* object = GetObject();
    if (!object || !m_document)
        return;
    Show(host);
    // The sheet edits a copy: a cancel leaves the object as it was.
    const WebExportInfo* current = object->GetWebExportInfo(false);
    auto edited = current ? std::make_unique<WebExportInfo>(*current) : std::make_unique<WebExportInfo>();
    // The dialog runs the event loop: the object may be gone when it ends.
    if (!host.EditWebExportSettings(object, *edited) || GetObject() != object)
        return;
    CmdTransaction transaction;
    transaction.Open(m_document);
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new WebExportInfoDocCmd(object->GetWebExportInfo(true), std::move(edited))));
    transaction.Close();
}
