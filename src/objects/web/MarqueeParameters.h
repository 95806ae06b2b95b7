#pragma once
// The marquee applet's parameters: "Global" with the box colour, then one
// "Event<n>" per message, numbered from 1. Values are "KEY:value;" lists, so
// every value taken from the user (text, typeface, link address) is written
// with its markup characters and semicolons as character references.
#include "platform/graphics/CColour.h"

#include <string>
#include <utility>
#include <vector>

class AnimatedMarqueeParam;

using MarqueeParameter = std::pair<std::wstring, std::wstring>;

// `links` holds the resolved link address of each message (empty for none);
// `codePage` is that of the page being written.
std::vector<MarqueeParameter> MakeMarqueeParameters(const OrvelGDI::CColour& background,
                                                    const std::vector<const AnimatedMarqueeParam*>& messages,
                                                    const std::vector<std::wstring>& links, int codePage);
