#pragma once
// The basic lookup: a target's address, host name and trace time; money and files stay unknown.

#include "tools/lookupWindow.h"

class xBLookup : public LookupWindow {
    Q_OBJECT
public:
    explicit xBLookup(QWidget* parent = nullptr);

protected:
    void fillValues(const ServerRecord& server) override;
};
