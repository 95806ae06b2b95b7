#include "platform/story/CParaAttsDelta.h"

namespace Story {

VT_IMPLEMENT_SERIAL(CParaAttsDelta, CAttsDelta, VERSIONABLE_SCHEMA | 10)

Kernel::CPtr<CParaAttsDelta> CParaAttsDelta::ApplyStyle(const std::wstring& styleName)
{
    Kernel::CPtr<CParaAttsDelta> delta(new CParaAttsDelta);
    delta->SetStyleName(styleName);
    return delta;
}

} // namespace Story
