#include "text/LegacyLinkColourLoadHook.h"

#include "attributes/ColourScheme.h"
#include "document/core/KendrelDoc.h"
#include "text/HyperlinkAttVisitor.h"

void LegacyLinkColourLoadHook::BeginLoad(KendrelDoc& document, IPropSession& session)
{
    (void)document, (void)session;
}

void LegacyLinkColourLoadHook::EndLoad(KendrelDoc& document, IPropSession& session, bool completed)
{
    (void)session;
    Story::CRoot* root = document.GetStoryRoot();
    if (!completed || !root)
        return;
    HyperlinkAttLegacyColourVisitor(*root, dynamic_cast<ColourScheme*>(document.GetKeyedObject(L"CurrentScheme")));
}

void LegacyLinkColourLoadHook::Install()
{
    static LegacyLinkColourLoadHook hook;
    AddDocumentLoadHook(&hook);
}
