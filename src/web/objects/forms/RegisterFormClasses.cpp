#include "web/objects/forms/RegisterFormClasses.h"

#include "web/objects/forms/WebFormButtonObject.h"
#include "web/objects/forms/WebFormComboboxObject.h"
#include "web/objects/forms/WebFormValidationInfo.h"

void RegisterFormClasses()
{
    AfxClassInit(RUNTIME_CLASS(WebFormValidationInfo));
    AfxClassInit(RUNTIME_CLASS(WebFormBaseObject));
    AfxClassInit(RUNTIME_CLASS(WebFormButtonObject));
    AfxClassInit(RUNTIME_CLASS(WebFormComboboxObject));
}
