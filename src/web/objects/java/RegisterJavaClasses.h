#pragma once
// Makes the applet classes known to the archive by name.
void RegisterJavaClasses();
