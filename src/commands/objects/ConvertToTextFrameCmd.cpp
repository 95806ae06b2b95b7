#include "commands/objects/ConvertToTextFrameCmd.h"

#include "visitors/convert/ConvertToTextFrameVisitor.h"

void ConvertToTextFrameCmd::Replace(const Selection& selection)
{
    for (DrawObject* o : OutermostSelected(selection)) {
        Spread* spread = SpreadOf(o);
        if (!spread || !o->GetParent())
            continue;
        ConvertToTextFrameVisitor visitor(selection.GetDocument());
        o->Accept(&visitor);
        std::vector<DrawObject*> made = visitor.TakeResult();
        if (made.empty())
            continue;
        // The first takes the object's place; the frames of its other curves
        // (one text flow with it) follow it, so no part of the shape is lost.
        Selection one(selection.GetDocument());
        one.Add(o);
        Place(one, o, spread, made.front());
        for (size_t i = 1; i < made.size(); ++i) {
            made[i - 1]->InsertAfter(made[i]);
            m_new.push_back(made[i]);
        }
    }
}
