#include "web/export/code/RegisterHtmlCodeClasses.h"

#include "web/export/code/HTMLAnnotationList.h"

void RegisterHtmlCodeClasses()
{
    AfxClassInit(RUNTIME_CLASS(HTMLAnnotationElement));
    AfxClassInit(RUNTIME_CLASS(HTMLAnnotationList));
}
