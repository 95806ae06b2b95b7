#pragma once
// The slider a slider action addresses, with the warning the export shows
// when it is not on the page.
#include "web/site/actions/IWebActionPage.h"

struct WebActionScriptContext;

// True with the slider found. Otherwise false; when the context has an
// owner, the page has been warned. A slider whose id cannot name its script
// variable counts as not found.
bool FindActionSlider(const WebActionScriptContext& context, const std::wstring& sliderId, WebActionSliderInfo& slider);
