#pragma once

// The decoration classes, by name, for files and for owners that create one.
void RegisterDecorationClasses();
