#pragma once
// The base of every layout the program makes: the engine's layout whose
// show-index and show-variable options follow the application settings
// after every load, and which repairs itself when it is read without a story.

#include "platform/story/CLayout.h"

class BaseLayout : public Story::CLayout {
    VT_DECLARE_DYNCREATE(BaseLayout)
public:
    static constexpr int kShowIndexOption = 6;
    static constexpr int kShowVariableOption = 7;

    BaseLayout() = default;

    // Options 6 and 7 from "Show Index Marks" and "Show Variables"
    // (section "Settings", off when unset).
    void ApplyShowOptions();

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    // After the engine's properties: a layout that has no story gets one
    // in the session's story root, with the text "<<< Story not found
    // during load! >>>" in red, and the session the warning "Some text
    // stories were missing.".
    bool SetProperties(IClassProperty* node) override;

    // The text object that holds the first column lies on no spread and
    // stands in no text: it is taken out of its tree. True when it was.
    virtual bool TakeOutOrphanObject() { return false; }

    // The repair itself, for a frame that finds its layout missing.
    static void RepairMissingStory(Story::CLayout& layout, IClassProperty* node);
};
