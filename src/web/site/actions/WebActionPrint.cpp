#include "web/site/actions/WebActionPrint.h"

#include "platform/common/OCFormatString.h"
#include "web/site/actions/IWebActionPage.h"
#include "web/site/actions/WebActionJs.h"
#include "web/site/actions/WebActionScriptContext.h"

VT_IMPLEMENT_DYNCREATE(WebActionPrint, WebAction)

void WebActionPrint::WriteScript(const WebActionScriptContext& context) const
{
    context.page->AppendEventScript(
        OCFormatString(L"addEvent('%s','click',function(){window.print();});\r\n", WebActionJs::EscapeString(context.elementId)),
        true);
}
