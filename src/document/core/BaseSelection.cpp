#include "document/core/BaseSelection.h"

VT_IMPLEMENT_DYNAMIC(BaseSelection, CObject)
