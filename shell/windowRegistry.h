#pragma once
// Every real window class, described once: its name (the class name, also its objectName), its
// window title, its design size, how to build it for a test and, for a tool window, how its frame
// differs, which tools list entries open it and its place in the close-all order. The game, the
// tests and `make screenshots` hand the table to the windows at start-up:
//
//   setWindowDescriptions(registeredWindows());

#include "ui/windowDescription.h"

#include <span>

std::span<const WindowDescription> registeredWindows();
