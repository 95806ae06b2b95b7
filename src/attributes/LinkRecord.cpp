#include "attributes/LinkRecord.h"

VT_IMPLEMENT_DYNAMIC(LinkRecord, CObject)
