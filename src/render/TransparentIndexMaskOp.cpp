#include "render/TransparentIndexMaskOp.h"

#include "render/PixelOpDispatch.h"

template bool ApplyPixelOpPair<TransparentIndexMaskOp>(Kernel::CBaseBitmap&, const Kernel::CBaseBitmap&,
                                                       TransparentIndexMaskOp&, bool, bool);
template bool ApplyPixelOpPair<const TransparentIndexMaskOp>(Kernel::CBaseBitmap&, const Kernel::CBaseBitmap&,
                                                             const TransparentIndexMaskOp&, bool, bool);
