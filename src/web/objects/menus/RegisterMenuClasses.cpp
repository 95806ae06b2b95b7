#include "web/objects/menus/RegisterMenuClasses.h"

#include "web/objects/menus/WebNavMenuProperties.h"
#include "web/objects/menus/WebPopupMenuOptions.h"
#include "web/objects/menus/WebPopupMenuTextOptions.h"
#include "web/objects/menus/WebPopupMenuOptionStore.h"

void RegisterMenuClasses()
{
    AfxClassInit(RUNTIME_CLASS(WebPopupMenuOptions));
    AfxClassInit(RUNTIME_CLASS(WebPopupMenuTextOptions));
    AfxClassInit(RUNTIME_CLASS(WebNavMenuProperties));
    AfxClassInit(RUNTIME_CLASS(WebPopupMenuOptionStoreEntry));
    AfxClassInit(RUNTIME_CLASS(WebPopupMenuOptionStore));
}
