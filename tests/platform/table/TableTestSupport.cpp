#include "TableTestSupport.h"

#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/story/RegisterStoryClasses.h"
#include "platform/table/RegisterTableClasses.h"

namespace table_test {

void RegisterClasses()
{
    OrvelGDI::RegisterGraphicsClasses();
    Story::RegisterStoryClasses();
    Table::RegisterTableClasses();
}

} // namespace table_test
