#pragma once
// The advanced lookup, bought in the software shop: everything the basic lookup shows, and the
// server's money and number of files.

#include "tools/lookupWindow.h"

class xALookup : public LookupWindow {
    Q_OBJECT
public:
    explicit xALookup(QWidget* parent = nullptr);

protected:
    void fillValues(const ServerRecord& server) override;
};
