#pragma once
// The e-book options, which the document reads by name.
void RegisterPrintClasses();
