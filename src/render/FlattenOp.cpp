#include "render/FlattenOp.h"

#include "render/PixelOpDispatch.h"

template bool ApplyPixelOp<FlattenOp>(Kernel::CBaseBitmap&, FlattenOp&, bool, bool);
