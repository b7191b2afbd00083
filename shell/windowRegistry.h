#pragma once
// Every real window class, entered once: its name (the class name, also its objectName), its
// window title, its design size and how to build it for a test. `make screenshots` renders every
// entry, and the window test checks every entry's controls against its design.

#include <QWidget>
#include <span>

struct RegisteredWindow {
    const char* name;
    const char* title;              // the window title as built; a message box's is its subject, empty until given
    int width, height;              // design size, twips
    QWidget* (*build)();            // a new window with its controls, not shown
    const char* overhang = nullptr;   // controls designed to reach past the window's edge, space-separated
};

std::span<const RegisteredWindow> registeredWindows();
// The entry of that name, nullptr for a name not entered.
const RegisteredWindow* registeredWindow(const QString& name);
