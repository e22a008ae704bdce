#include "info/MakerAddresses.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// ORVANE_WEBSITE for the test's lifetime, restored (or removed) afterwards.
class WebSiteVariable
{
public:
    explicit WebSiteVariable(const char* value)
    {
        if (const char* old = std::getenv("ORVANE_WEBSITE"))
            m_old = old;
        if (value)
            setenv("ORVANE_WEBSITE", value, 1);
        else
            unsetenv("ORVANE_WEBSITE");
    }
    ~WebSiteVariable()
    {
        if (m_old)
            setenv("ORVANE_WEBSITE", m_old->c_str(), 1);
        else
            unsetenv("ORVANE_WEBSITE");
    }
    WebSiteVariable(const WebSiteVariable&) = delete;
    WebSiteVariable& operator=(const WebSiteVariable&) = delete;

private:
    std::optional<std::string> m_old;
};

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
        const WebSiteVariable none(nullptr);
        builtIn = MakerAddresses::WebSite();
        EXPECT_TRUE(MakerAddresses::IsWebSite(builtIn)) << builtIn;
        EXPECT_NE(builtIn.find(".example"), std::string::npos) << "the default must never resolve: " << builtIn;
    }
    {
        const WebSiteVariable mirror("http://127.0.0.1:4711/");
        EXPECT_EQ(MakerAddresses::WebSite(), "http://127.0.0.1:4711");
        EXPECT_EQ(MakerAddresses::ManifestAddress(), "http://127.0.0.1:4711/Updates/orvane.xml");
        EXPECT_EQ(MakerAddresses::DownloadAddress().rfind("http://127.0.0.1:4711/", 0), 0u);
    }
    {
        const WebSiteVariable bad("ftp://mirror.example/files");
        EXPECT_EQ(MakerAddresses::WebSite(), builtIn);
    }
    EXPECT_EQ(MakerAddresses::EmailLink().rfind("mailto:", 0), 0u);
}
