#include "document/DocModelSingle.h"

VT_IMPLEMENT_SERIAL(DocModelSingle, DocModelMultiple, VERSIONABLE_SCHEMA | 10)
