// The toolkit, started once for the table dialogs' tests.
#include "platform/gui/WxTestEnvironment.h"

namespace {

const auto* const g_tableDialogsWx = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment);

} // namespace
