#include "render/AlphaMaskOp.h"

#include "render/PixelOpDispatch.h"

template bool ApplyPixelOpPair<AlphaMaskOp>(Kernel::CBaseBitmap&, const Kernel::CBaseBitmap&, AlphaMaskOp&, bool,
                                            bool);
template bool ApplyPixelOpPair<const AlphaMaskOp>(Kernel::CBaseBitmap&, const Kernel::CBaseBitmap&,
                                                  const AlphaMaskOp&, bool, bool);
