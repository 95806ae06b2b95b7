#include "tools/format/FormatPainting.h"

#include "attributes/ObStyle.h"
#include "document/Selection.h"
#include "document/styling/SelectionAttributes.h"
#include "tools/format/FormatSource.h"

namespace FormatPainting {

bool ApplyFormat(Selection& target, bool repeat)
{
    FormatSource& source = FormatSource::Instance();
    bool painted = false;
    if (!target.IsEmpty() && source.IsPending() && !(target.GetCount() == 1 && source.IsSource(target.GetObjectAt(0)))) {
        SelectionAttributes attributes(&target);
        painted = attributes.ApplyAttributes(*source.GetStyle());
    }
    if (!repeat)
        source.Clear();
    return painted;
}

} // namespace FormatPainting
