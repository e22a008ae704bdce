#include "info/MakerAddresses.h"

#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct WebSiteCase
{
    const char* address;
    bool valid;
};

} // namespace

TEST(MakerAddresses, WebSiteFormIsSchemeHostAndOptionalPort)
{
    const WebSiteCase cases[] = {
        { "http://www.orvane.example", true }, { "http://127.0.0.1:8080", true }, { "http://localhost:65535/", true },
        { "http://mirror-1.example.org", true },
        { "https://www.orvane.example", false }, // the check speaks plain HTTP only
        { "www.orvane.example", false }, { "http://", false }, { "http://:80", false }, { "http://host:0", false },
        { "http://host:65536", false }, { "http://host:80x", false }, { "http://host/path", false },
        { "http://host:80/Updates", false }, { "http://user@host", false }, { "http://host name", false },
        { "http://host\r\nX: y", false }, // nothing that could reach the request line
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakerAddresses::IsWebSite(c.address), c.valid) << c.address;
}

TEST(MakerAddresses, EnvironmentReplacesTheWebSiteOnlyWhenItIsOne)
{
    std::string builtIn;
    {
        const ScopedVariable none("ORVANE_WEBSITE", nullptr);
        builtIn = MakerAddresses::WebSite();
        EXPECT_TRUE(MakerAddresses::IsWebSite(builtIn)) << builtIn;
        EXPECT_NE(builtIn.find(".example"), std::string::npos) << "the default must never resolve: " << builtIn;
    }
    {
        const ScopedVariable mirror("ORVANE_WEBSITE", "http://127.0.0.1:4711/");
        EXPECT_EQ(MakerAddresses::WebSite(), "http://127.0.0.1:4711");
        EXPECT_EQ(MakerAddresses::ManifestAddress(), "http://127.0.0.1:4711/Updates/orvane.xml");
        EXPECT_EQ(MakerAddresses::DownloadAddress().rfind("http://127.0.0.1:4711/", 0), 0u);
    }
    {
        const ScopedVariable bad("ORVANE_WEBSITE", "ftp://mirror.example/files");
        EXPECT_EQ(MakerAddresses::WebSite(), builtIn);
    }
    EXPECT_EQ(MakerAddresses::EmailLink().rfind("mailto:", 0), 0u);
}
