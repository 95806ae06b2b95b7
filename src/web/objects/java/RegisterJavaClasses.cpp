#include "web/objects/java/RegisterJavaClasses.h"

#include "web/objects/java/JavaAppletObject.h"
#include "web/objects/java/JavaParamPair.h"

void RegisterJavaClasses()
{
    AfxClassInit(RUNTIME_CLASS(JavaParamPair));
    AfxClassInit(RUNTIME_CLASS(JavaAppletObject));
}
