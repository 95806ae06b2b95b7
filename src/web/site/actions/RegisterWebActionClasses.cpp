#include "web/site/actions/RegisterWebActionClasses.h"

#include "web/site/actions/WebActionAlert.h"
#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionList.h"
#include "web/site/actions/WebActionOpacity.h"
#include "web/site/actions/WebActionPrint.h"
#include "web/site/actions/WebActionSlider.h"
#include "web/site/actions/WebActionSliderFeedback.h"
#include "web/site/actions/WebActionVisibility.h"
#include "web/site/actions/WebActionZIndex.h"

void RegisterWebActionClasses()
{
    AfxClassInit(RUNTIME_CLASS(WebAction));
    AfxClassInit(RUNTIME_CLASS(WebActionList));
    AfxClassInit(RUNTIME_CLASS(WebActionAlert));
    AfxClassInit(RUNTIME_CLASS(WebActionCustom));
    AfxClassInit(RUNTIME_CLASS(WebActionOpacity));
    AfxClassInit(RUNTIME_CLASS(WebActionPrint));
    AfxClassInit(RUNTIME_CLASS(WebActionSlider));
    AfxClassInit(RUNTIME_CLASS(WebActionSliderFeedback));
    AfxClassInit(RUNTIME_CLASS(WebActionVisibility));
    AfxClassInit(RUNTIME_CLASS(WebActionZIndex));
}
