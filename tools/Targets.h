#pragma once
// Finding the server a typed target names, and stepping through the noted addresses: shared by
// the connection window, the password cracker and the lookups.

#include "core/GameState.h"

#include <optional>

namespace Targets {

// The server a target names. text is already trimmed and lower-cased: an address or a host name.
// A server recorded in the mask file with a password wins; otherwise the first table slot whose
// address, then host name, equals the text. Empty slots (blank address) never match, so a host
// name left over from an earlier career cannot resolve to a blank address.
std::optional<ServerRecord> findTarget(const QString& text);

// The data list arrows: moves listPos one entry on (step 1) or back (step -1), wrapping at the
// ends, and returns the dataList entry now at listPos, or the empty text when none is there.
QString stepDataList(int& listPos, int step);

} // namespace Targets
