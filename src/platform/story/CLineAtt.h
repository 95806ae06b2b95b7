#pragma once
// A rule drawn with a paragraph (or as a note separator): the engine asks how
// much room it takes and whether it shows. Hosts give the line its look.

#include "platform/story/CAtt.h"

namespace Story {

class CLineAtt : public CAtt {
    VT_DECLARE_DYNAMIC(CLineAtt)
public:
    // The room the rule takes across the text flow, in document units; 0
    // when it does not show.
    virtual int GetExtent() const = 0;
    virtual bool IsVisible() const = 0;

protected:
    CLineAtt() = default;
    CLineAtt(const CLineAtt& other) = default;
};

} // namespace Story
