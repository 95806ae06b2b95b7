#include "web/objects/navbars/RegisterNavBarClasses.h"

#include "web/objects/forms/RegisterFormClasses.h"
#include "web/objects/navbars/ComboboxNavBarObject.h"

void RegisterNavBarClasses()
{
    // The bars draw through form controls.
    RegisterFormClasses();
    AfxClassInit(RUNTIME_CLASS(NavBarObject));
    AfxClassInit(RUNTIME_CLASS(ComboboxNavBarObject));
}
