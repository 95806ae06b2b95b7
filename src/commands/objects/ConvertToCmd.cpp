#include "commands/objects/ConvertToCmd.h"

void ConvertToCmd::Replace(const Selection& selection)
{
    for (DrawObject* o : OutermostSelected(selection)) {
        Spread* spread = SpreadOf(o);
        if (!spread || !o->GetParent())
            continue;
        std::vector<std::unique_ptr<DrawObject>> made = Convert(*o, selection.GetDocument());
        if (made.empty())
            continue;
        Selection one(selection.GetDocument());
        one.Add(o);
        Place(one, o, spread, made.front().release());
        // The others follow the first, so no part of the object is lost.
        for (size_t i = 1; i < made.size(); ++i) {
            m_new.back()->InsertAfter(made[i].get());
            m_new.push_back(made[i].release());
        }
    }
}
