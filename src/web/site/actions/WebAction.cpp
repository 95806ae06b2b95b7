#include "web/site/actions/WebAction.h"

VT_IMPLEMENT_DYNAMIC(WebAction, CObject)

bool WebAction::IsEqual(const WebAction& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass();
}
