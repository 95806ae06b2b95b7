#include "document/LogoSpread.h"

VT_IMPLEMENT_SERIAL(LogoSpread, Spread, 1)
