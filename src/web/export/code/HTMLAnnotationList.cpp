#include "web/export/code/HTMLAnnotationList.h"

VT_IMPLEMENT_DYNCREATE(HTMLAnnotationElement, CObject)
VT_IMPLEMENT_DYNCREATE(HTMLAnnotationList, CObject)
