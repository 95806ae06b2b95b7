#pragma once
// An applet's class file or archive.

#include "web/export/resources/FileResourceKind.h"

class JavaClassResource : public FileResourceKind<JavaClassResource> {
    VT_DECLARE_SERIAL(JavaClassResource)
public:
    using FileResourceKind::FileResourceKind;
    JavaClassResource() = default;
    JavaClassResource(const JavaClassResource& other) : IPropHandler(other), FileResourceKind(other) {}
    const char* GetRuntimeClassName() const override { return "JavaClassResource"; }
};
