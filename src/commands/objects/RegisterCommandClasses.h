#pragma once
// Makes the command records that can be stored known by class name.
void RegisterCommandClasses();
