#include "web/site/actions/WebActionSliderLookup.h"

#include "platform/common/OCFormatString.h"
#include "web/site/actions/WebActionJs.h"
#include "web/site/actions/WebActionScriptContext.h"

bool FindActionSlider(const WebActionScriptContext& context, const std::wstring& sliderId, WebActionSliderInfo& slider)
{
    // The id names a script variable ("$" + id): one that could not be a
    // name would break every script of the page.
    if (context.page->FindSlider(context.owner, sliderId, slider) && WebActionJs::IsNameText(slider.htmlId))
        return true;
    if (context.owner)
        context.page->AddActionWarning(
            context.owner, OCFormatString(L"The object %s has an invalid action. Slider %s could not be found.",
                                          context.ownerLabel, sliderId));
    return false;
}
