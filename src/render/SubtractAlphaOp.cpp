#include "render/SubtractAlphaOp.h"

#include "render/PixelOpDispatch.h"

template bool ApplyPixelOpPair<SubtractAlphaOp>(Kernel::CBaseBitmap&, const Kernel::CBaseBitmap&, SubtractAlphaOp&,
                                                bool, bool);
template bool ApplyPixelOpPair<const SubtractAlphaOp>(Kernel::CBaseBitmap&, const Kernel::CBaseBitmap&,
                                                      const SubtractAlphaOp&, bool, bool);
