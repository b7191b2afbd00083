#pragma once
// The advanced lookup, bought in the software shop: everything the basic lookup shows, and the
// server's money and number of files.

#include "tools/lookupWindow.h"

class AdvancedLookupWindow : public LookupWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "xALookup";
    explicit AdvancedLookupWindow(QWidget* parent = nullptr);

protected:
    void fillValues(const ServerRecord& server) override;
};
