#include "document/Page.h"

VT_IMPLEMENT_DYNCREATE(Page, CObject)
