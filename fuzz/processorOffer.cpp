// The hardware shop's processor offer: its entries, their prices and speeds.
#include "fuzzSupport.h"
#include "market/ProcessorUpgrade.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSupport::writeProgramFile(QStringLiteral("id/p-01.imz"), fuzzSupport::bytesOf(data, size));
    for (const QString& entry : ProcessorUpgrade::loadProcessorOffer()) {
        (void)ProcessorUpgrade::processorPrice(entry);
        (void)ProcessorUpgrade::entrySpeed(entry);
    }
    return 0;
}
