#pragma once
// A format stories are read from (clipboard data or a file's bytes).

#include "platform/story/CStory.h"
#include "platform/story/CStoryFormat.h"

namespace Story {

class CImportFormat : public CStoryFormat {
public:
    using CStoryFormat::CStoryFormat;
    // The text with its attributes; false for data the format cannot read.
    virtual bool Import(const std::string& data, CStory::Fragment& piece) const = 0;
};

} // namespace Story
