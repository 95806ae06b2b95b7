#pragma once
// The tools of one view: one tool object per tool class, made on first use,
// and the class chosen as default. The tool library supplies it through
// KendrelView::SetToolSetFactory.
#include "platform/classlib/CObject.h"

class IViewTool;

class IViewToolSet {
public:
    virtual ~IViewToolSet() = default;
    // Null for a class that is not a tool.
    virtual IViewTool* GetTool(const CRuntimeClass* toolClass) = 0;
    virtual IViewTool* GetDefaultTool() = 0;
};
