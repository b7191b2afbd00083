// The hardware shop's processor offer: its entries, their prices and speeds.
#include "fuzzSupport.h"
#include "market/Bas_Upgrade.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSupport::writeProgramFile(QStringLiteral("id/p-01.imz"), fuzzSupport::bytesOf(data, size));
    for (const QString& entry : Bas_Upgrade::Load_CPU_List()) {
        (void)Bas_Upgrade::CPU_Price(entry);
        (void)Bas_Upgrade::entrySpeed(entry);
    }
    return 0;
}
