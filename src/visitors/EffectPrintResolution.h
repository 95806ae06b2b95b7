#pragma once
// For the length of a print job: effects drawn below the minimum print
// resolution are raised to it, and put back to the screen resolution when
// the visitor goes.
#include "visitors/Visitor.h"

#include <unordered_map>

class EffectPrintResolution : public Visitor {
public:
    // A minimum of 0 takes the setting "Effect Print DPI" (150 by default).
    EffectPrintResolution(KendrelDoc* document, int minimum);
    // Restores the screen resolution of every object raised.
    ~EffectPrintResolution() override;

    int Run();
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    KendrelDoc* m_document;
    int m_screenDpi;
    int m_minimum;
    bool m_printing = false;
    std::unordered_map<DrawObject*, int> m_raised;
};
