#pragma once
// Told when a page view becomes active or stops being active; the
// application passes it on to the main frame's update-hint observers.
#include <functional>

class KendrelView;

using ViewActivationObserver = std::function<void(KendrelView& view, bool active)>;
void SetViewActivationObserver(ViewActivationObserver observer);
