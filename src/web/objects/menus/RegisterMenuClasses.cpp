#include "web/objects/menus/RegisterMenuClasses.h"

#include "web/objects/menus/WebNavMenuProperties.h"
#include "web/objects/menus/WebPopupMenuOptions.h"
#include "web/objects/menus/WebPopupMenuTextOptions.h"

void RegisterMenuClasses()
{
    AfxClassInit(RUNTIME_CLASS(WebPopupMenuOptions));
    AfxClassInit(RUNTIME_CLASS(WebPopupMenuTextOptions));
    AfxClassInit(RUNTIME_CLASS(WebNavMenuProperties));
}
