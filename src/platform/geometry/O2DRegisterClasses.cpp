#include "platform/geometry/O2DRegisterClasses.h"

#include "platform/geometry/O2DQuickShape.h"

void O2DRegisterClasses() {
  CRuntimeClass::Register(RUNTIME_CLASS(O2DQuickShape), CRuntimeClass::Registry::Library);
}
