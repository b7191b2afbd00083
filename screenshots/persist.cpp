// Scenes of the persistence windows.
#include "screenshots/screenshots.h"

#include "core/GameState.h"
#include "persist/MaskFile.h"
#include "persist/maskViewer.h"

namespace {

// Builds a server record with only the address, host name, password and file count set, then
// records it through MaskFile::addCrackedServer.
void crack(const char* ip, const char* host, const char* password, int files)
{
    ServerRecord server;
    server.address = QLatin1String(ip);
    server.hostName = QLatin1String(host);
    server.password = QLatin1String(password);
    server.fileCount = files;
    MaskFile::addCrackedServer(server);
}

} // namespace

static ScreenshotScene maskScene("xMask", [] {
    // The agent fields are set on the shared profile before any crack is recorded.
    AgentProfileRecord& agent = gameState().agentProfile;
    agent.codename = QStringLiteral("Nightjar");
    agent.cash = 18450;
    agent.processorSpeed = 450;
    // Four cracks are recorded in this order, all before the viewer is constructed.
    crack("212.44.9.130", "mail.corvex.com", "lantern", 2);
    crack("64.18.201.7", "db.halvorsen.net", "orchid", 1);
    crack("193.5.77.42", "gw.perrin-bank.org", "quartz", 0);
    crack("81.230.16.99", "ftp.meridian.co.uk", "saffron", 2);
    return new MaskViewer;
});
