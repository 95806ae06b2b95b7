#pragma once
// Whether laid-out text uses a font that publishing draws as a picture: the
// export then publishes the text object as a picture instead of HTML text.
#include "visitors/StoryAttsVisitor.h"

class IFontExportTreatment;

class StoryFontFaceStrictVisitor : public StoryAttsVisitor {
public:
    explicit StoryFontFaceStrictVisitor(const IFontExportTreatment& fonts) : m_fonts(fonts) {}
    bool IsFound() const { return m_found; }

protected:
    void OnGlyphAtts(const Story::CGlyphAtts& atts) override;

private:
    const IFontExportTreatment& m_fonts;
    bool m_found = false;
};
