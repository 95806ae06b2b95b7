#include "app/startup/DocModeChange.h"

#include "document/core/KendrelDoc.h"
#include "visitors/text/OnDocModeChangedVisitor.h"

void InstallDocModeChange()
{
    KendrelDoc::SetDocModeChangePass([](KendrelDoc& document, int composeTarget) {
        OnDocModeChangedVisitor visitor(composeTarget);
        visitor.VisitDocument(&document);
    });
}
