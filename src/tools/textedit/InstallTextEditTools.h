#pragma once
// Makes the text editing tools known by class name, so that selecting a
// text frame makes its edit tool current. Once per process.
void InstallTextEditTools();
