// Plain text files of the data folder as the shared reader gives them: the ticker's lines, a
// stealable file's value (its first line) and text (comma items of the lines after it).
#include "core/LeadingNumber.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "fuzzSupport.h"
#include "world/TargetGeneration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzSupport::bytesOf(data, size);
    fuzzSupport::writeProgramFile(QStringLiteral("id/fly.txt"), bytes);
    QStringList lines;
    TextFile::readLines(ProgramFolder::programPath(QStringLiteral("\\id\\fly.txt")), lines);
    fuzzSupport::writeProgramFile(QStringLiteral("id/files/stolen.txt"), bytes);
    (void)TargetGeneration::stealableFileValue(QStringLiteral("stolen.txt"));
    (void)TargetGeneration::stealableFileText(QStringLiteral("stolen.txt"));
    (void)LeadingNumber::valueOf(QString::fromLatin1(bytes.left(256)));
    return 0;
}
