#include "app/startup/HtmlTextFixes.h"

#include "document/styling/SelectionAttributes.h"
#include "objects/text/Frame.h"
#include "web/site/htmlcompat/HtmlTextFixVisitor.h"

void InstallHtmlTextFixes()
{
    SelectionAttributes::SetHtmlTextFix([](CmdTransaction& transaction, DrawObject& object) {
        if (auto* frame = dynamic_cast<Frame*>(&object))
            HtmlTextFixVisitor(transaction).FixTextObject(*frame);
    });
}
