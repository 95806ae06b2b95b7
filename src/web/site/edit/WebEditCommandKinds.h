#pragma once
// By class name along an object's class chain, so that the kinds of object
// built later count without the web edit commands knowing them.
#include <initializer_list>
#include <string_view>

class DrawObject;

bool IsKindOfAny(const DrawObject* object, std::initializer_list<std::string_view> names);
