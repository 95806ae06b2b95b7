#pragma once
// After a load: an embedded resource whose embedded data is missing is
// switched to a link to its file, so that it is looked for on disk instead
// of drawing nothing.
#include "web/visitors/ResourceVisitor.h"

class MissingResourceVisitor : public ResourceVisitor {
public:
    MissingResourceVisitor() : ResourceVisitor(false, false, VISIT_HIDDEN_PANELS | VISIT_NONPRINTING_LAYERS | VISIT_DESIGNS) {}
    int AddResource(DrawObject* object, OrvelGDI::DocResource* resource) override;
    int GetRepairedCount() const { return m_repaired; }

private:
    int m_repaired = 0;
};
