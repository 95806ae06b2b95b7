#include "document/core/GeneratedObjectRefresh.h"

namespace {

GeneratedObjectRefresh& Registered()
{
    static GeneratedObjectRefresh refresh;
    return refresh;
}

} // namespace

void SetGeneratedObjectRefresh(GeneratedObjectRefresh refresh)
{
    Registered() = std::move(refresh);
}

void RunGeneratedObjectRefresh(KendrelDoc& document, int hint)
{
    if (Registered())
        Registered()(document, hint);
}
