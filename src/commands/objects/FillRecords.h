#pragma once
// What the fill and transparency commands share: copies of fills, the walks
// over a selected object's subtree, and putting a saved fill back.
#include "objects/DrawObject.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillNone.h"

#include <memory>

namespace fill_records {

constexpr int kFillChanged = 38;

inline std::unique_ptr<OrvelGDI::CFill> CopyOf(const OrvelGDI::CFill* fill)
{
    return fill ? fill->Clone() : nullptr;
}

template <class Visit>
void PreOrder(DrawObject& object, Visit visit)
{
    visit(object);
    for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = DrawObject::AsDrawObject(c))
            PreOrder(*d, visit);
}

template <class Visit>
void PostOrder(DrawObject& object, Visit visit)
{
    for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = DrawObject::AsDrawObject(c))
            PostOrder(*d, visit);
    visit(object);
}

// A group keeps its own record: its setter would hand the value on to its
// members, which get their own saved values.
inline void PutBack(DrawObject& object, const OrvelGDI::CFill* saved,
                    void (DrawObject::*set)(const OrvelGDI::CFill&))
{
    const OrvelGDI::CFillNone none;
    const OrvelGDI::CFill& fill = saved ? *saved : none;
    if (object.IsGroup()) {
        if (set == &DrawObject::SetBrushFill)
            object.DrawObject::SetBrushFill(fill);
        else if (set == &DrawObject::SetBrushTransparency)
            object.DrawObject::SetBrushTransparency(fill);
        else
            object.DrawObject::SetPenTransparency(fill);
    } else {
        (object.*set)(fill);
    }
}

} // namespace fill_records
