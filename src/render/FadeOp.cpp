#include "render/FadeOp.h"

#include "render/PixelOpDispatch.h"

template bool ApplyPixelOp<FadeOp>(Kernel::CBaseBitmap&, FadeOp&, bool, bool);
template bool ApplyPixelOp<const FadeOp>(Kernel::CBaseBitmap&, const FadeOp&, bool, bool);
