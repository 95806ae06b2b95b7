#include "app/startup/SiteRecordClasses.h"

#include "attributes/bookmarks/RegisterBookmarkClasses.h"
#include "document/print/RegisterPrintClasses.h"
#include "web/export/resources/FileResource.h"
#include "web/site/datepicker/WebDatePickerSiteInfo.h"
#include "web/site/lightbox/WebLightBoxSiteInfo.h"
#include "web/site/links/SiteValidationInfo.h"

void RegisterSiteRecordClasses()
{
    RegisterBookmarkClasses();
    RegisterPrintClasses();
    AfxClassInit(RUNTIME_CLASS(WebLightBoxSiteInfo));
    AfxClassInit(RUNTIME_CLASS(WebDatePickerSiteInfo));
    AfxClassInit(RUNTIME_CLASS(SiteValidationInfo));
}
