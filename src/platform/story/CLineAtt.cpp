#include "platform/story/CLineAtt.h"

namespace Story {

VT_IMPLEMENT_DYNAMIC(CLineAtt, CAtt)

} // namespace Story
