#pragma once
// A story root for tables under test and record round trips.
#include "platform/story/StoryTestSupport.h"
#include "platform/story/CFactory.h"
#include "platform/story/CRoot.h"

namespace table_test {

void RegisterClasses();

struct Root {
    Story::CFactory factory;
    Story::CRoot root{&factory, 72000};
};

using story_test::Load;
using story_test::Store;

} // namespace table_test
