#include "app/settings/RegisterSettingsClasses.h"

#include "app/settings/DocAttributesMgr.h"
#include "app/settings/KeyFontMap.h"
#include "app/settings/KeyStory.h"
#include "document/Layout.h"
#include "document/PageSize.h"
#include "platform/common/config/RegisterConfigClasses.h"
#include "platform/common/page/RegisterPageClasses.h"
#include "platform/story/RegisterStoryClasses.h"

void RegisterSettingsClasses()
{
    RegisterConfigClasses();
    Story::RegisterStoryClasses();
    RegisterFontClasses();
    RegisterPageClasses();
    CRuntimeClass::Register(RUNTIME_CLASS(AppAttributesMgr));
    CRuntimeClass::Register(RUNTIME_CLASS(DocAttributesMgr));
    CRuntimeClass::Register(RUNTIME_CLASS(KeyFontMap));
    CRuntimeClass::Register(RUNTIME_CLASS(KeyStory));
    // Values of the page keys.
    CRuntimeClass::Register(RUNTIME_CLASS(PageSize));
    CRuntimeClass::Register(RUNTIME_CLASS(Layout));
}
