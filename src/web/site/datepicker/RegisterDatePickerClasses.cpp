#include "web/site/datepicker/RegisterDatePickerClasses.h"

#include "web/site/datepicker/WebDatePickerSiteInfo.h"

void RegisterDatePickerClasses()
{
    AfxClassInit(RUNTIME_CLASS(WebDatePickerSiteInfo));
}
