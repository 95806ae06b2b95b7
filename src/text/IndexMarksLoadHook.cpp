#include "text/IndexMarksLoadHook.h"

#include "document/core/KendrelDoc.h"
#include "platform/system/OCAppRegistry.h"
#include "text/ShowIndexMarkVisitor.h"

void IndexMarksLoadHook::BeginLoad(KendrelDoc& document, IPropSession& session)
{
    (void)document, (void)session;
}

void IndexMarksLoadHook::EndLoad(KendrelDoc& document, IPropSession& session, bool completed)
{
    (void)session;
    Story::CRoot* root = document.GetStoryRoot();
    if (!completed || !root)
        return;
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    ShowIndexMarkVisitor(settings && settings->GetBool(L"Settings", L"Show Index Marks", false)).Visit(*root);
}

void IndexMarksLoadHook::Install()
{
    static IndexMarksLoadHook hook;
    AddDocumentLoadHook(&hook);
}
