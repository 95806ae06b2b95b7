#pragma once
// Finds the objects that use one object style, and detaches them from it
// when asked; objects anchored in text are met through their stories.
#include "platform/kernel/CRefCount.h"
#include "visitors/StoryVisitor.h"

#include <vector>

class ObStyle;

class ObjectStyleVisitor : public StoryVisitor {
public:
    // Either list may be null.
    ObjectStyleVisitor(ObStyle* style, std::vector<DrawObject*>* objects, Selection* selection, bool detach);
    ~ObjectStyleVisitor() override;
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    Kernel::CPtr<ObStyle> m_style; // held for the walk
    std::vector<DrawObject*>* m_objects;
    Selection* m_selection;
    bool m_detach;
};
