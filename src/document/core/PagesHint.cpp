#include "document/core/PagesHint.h"

VT_IMPLEMENT_DYNAMIC(PagesHint, CObject)
