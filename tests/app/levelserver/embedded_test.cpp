// The server inside another program: started on a free port with a folder, it serves the
// game's requests, holds its database against a second one, and stops when told.

#include <gtest/gtest.h>
#include <httplib.h>

#include "app/levelserver/embedded_level_server.h"
#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

TEST(EmbeddedLevelServer, ServesOnAFreePortUntilStoppedAndKeepsWhatItStored) {
    TempDir dir;
    {
        EmbeddedLevelServer server(dir.path());
        EXPECT_EQ(server.baseUrl(),
                  "http://127.0.0.1:" + std::to_string(server.port()) + "/apps/glidoras/");
        EXPECT_THROW(EmbeddedLevelServer second(dir.path()), std::runtime_error)
            << "one server per database";
        httplib::Client http("127.0.0.1", server.port());
        const httplib::MultipartFormDataItems form = {
            {"action", "Upload Data", "", ""},
            {"fileUpload", levelText(), "123456.xml", "text/xml"}};
        ASSERT_EQ(http.Post("/apps/glidoras/uploadxml.php", form)->status, 200);
        server.stop();
        server.stop();
        http.set_connection_timeout(1);
        EXPECT_FALSE(http.Get("/healthz")) << "stopped";
    }
    EmbeddedLevelServer again(dir.path());
    httplib::Client http("127.0.0.1", again.port());
    EXPECT_EQ(http.Get("/apps/glidoras/123456.xml")->body, levelText());
}

}  // namespace
}  // namespace lr::levelserver::test
