#pragma once
// The basic lookup: a target's address, host name and trace time; money and files stay unknown.

#include "tools/lookupWindow.h"

class BasicLookupWindow : public LookupWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "xBLookup";
    explicit BasicLookupWindow(QWidget* parent = nullptr);

protected:
    void fillValues(const ServerRecord& server) override;
};
