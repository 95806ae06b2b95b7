#include "render/TintOp.h"

#include "render/PixelOpDispatch.h"

template bool ApplyPixelOp<TintOp>(Kernel::CBaseBitmap&, TintOp&, bool, bool);
template bool ApplyPixelOp<const TintOp>(Kernel::CBaseBitmap&, const TintOp&, bool, bool);
