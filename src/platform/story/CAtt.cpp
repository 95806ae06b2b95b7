#include "platform/story/CAtt.h"

namespace Story {

VT_IMPLEMENT_DYNAMIC(CAtt, CObject)

} // namespace Story
