#pragma once
// Stands in for an animated GIF of an older document where the animated-GIF
// kind is not made: a bitmap picture of its first frame in its place, else
// the placeholder.
#include "objects/web/ReplaceWebObjectSink.h"

class AnimatedGIFSink : public ReplaceWebObjectSink {
public:
    using ReplaceWebObjectSink::ReplaceWebObjectSink;

    IPropHandler* Replace(IClassProperty* node) override;
};
