#pragma once
// Makes the fill tables known to the archive by name.
void RegisterFillTableClasses();
