#include "platform/browser.h"
#include "platform/log.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Case {
    std::string in;
    std::string out;
};

TEST(FormEncode, EncodesLikeAnHtmlForm) {
    const std::vector<Case> cases = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"two words", "two+words"},
        {"a&b=c", "a%26b%3Dc"},
        {"1+1", "1%2B1"},
        {"path/to?x#y", "path%2Fto%3Fx%23y"},
        {"100%", "100%25"},
        {"caf\xc3\xa9", "caf%C3%A9"},         // é, two UTF-8 bytes
        {"\xe2\x82\xac", "%E2%82%AC"},        // €, three bytes
        {"\xf0\x9f\x94\x91", "%F0%9F%94%91"}, // a key emoji, four bytes
        {std::string("a\0b", 3), "a%00b"},    // embedded NUL kept
        {"\t\n\r", "%09%0A%0D"},
        {"\"'<>", "%22%27%3C%3E"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::formEncode(c.in), c.out) << c.in;
}

TEST(BuildAddress, AppendsEncodedQuery) {
    struct AddressCase {
        std::string base;
        plat::QueryValues values;
        std::string out;
    };
    const std::vector<AddressCase> cases = {
        {"https://example.com/score", {}, "https://example.com/score"},
        {"https://example.com/score", {{"name", "Ann Lee"}}, "https://example.com/score?name=Ann+Lee"},
        {"https://example.com/score",
         {{"room", "3"}, {"time", "1:05"}},
         "https://example.com/score?room=3&time=1%3A05"},
        {"https://example.com/s?lang=en", {{"a", "1"}}, "https://example.com/s?lang=en&a=1"},
        {"https://example.com/s?", {{"a", "1"}}, "https://example.com/s?a=1"},
        {"https://example.com/s?x=1&", {{"a", "1"}}, "https://example.com/s?x=1&a=1"},
        {"https://example.com/s#top", {{"a", "1"}}, "https://example.com/s?a=1#top"},
        {"https://example.com/s?x=1#top", {{"a", "1"}}, "https://example.com/s?x=1&a=1#top"},
        {"https://example.com/s", {{"k&=", "v&="}}, "https://example.com/s?k%26%3D=v%26%3D"},
        {"https://example.com/s", {{"empty", ""}}, "https://example.com/s?empty="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::buildAddress(c.base, c.values), c.out) << c.base;
}

// Records what reaches the system browser instead of starting one.
class LaunchRecorder : public plat::Browser {
  public:
    std::vector<std::string> launched;

  protected:
    void launch(const std::string& address) override { launched.push_back(address); }
};

// Keeps the real launch (with its address check) but records the program it would start.
class SpawnRecorder : public plat::Browser {
  public:
    std::vector<std::vector<std::string>> spawned;
    bool result = true;

  protected:
    bool spawn(const std::vector<std::string>& argv) override {
        spawned.push_back(argv);
        return result;
    }
};

class BrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::log::setSink([this](plat::log::Level level, const std::string& msg) {
            lines.push_back({level, msg});
        });
    }
    void TearDown() override { plat::log::setSink(nullptr); }

    struct Line {
        plat::log::Level level;
        std::string msg;
    };
    std::vector<Line> lines;
};

TEST_F(BrowserTest, OpenRecordsAndLaunches) {
    LaunchRecorder b;
    b.open("https://example.com/a");
    b.open("https://example.com/b");
    EXPECT_EQ(b.opened(), (std::vector<std::string>{"https://example.com/a", "https://example.com/b"}));
    EXPECT_EQ(b.launched, b.opened());
}

TEST_F(BrowserTest, GetAndPostBothOpenTheBuiltAddress) {
    const plat::QueryValues values = {{"name", "Ann Lee"}, {"score", "42"}};
    const std::string expected = "https://example.com/s?name=Ann+Lee&score=42";
    for (const char* method : {"GET", "POST", "get", "post"}) {
        LaunchRecorder b;
        b.open("https://example.com/s", method, values);
        EXPECT_EQ(b.launched, std::vector<std::string>{expected}) << method;
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(BrowserTest, UnknownMethodWarnsAndOpensAsGet) {
    LaunchRecorder b;
    b.open("https://example.com/s", "PUT", {{"a", "1"}});
    EXPECT_EQ(b.launched, std::vector<std::string>{"https://example.com/s?a=1"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, plat::log::Level::Warn);
    EXPECT_NE(lines[0].msg.find("PUT"), std::string::npos) << lines[0].msg;
}

TEST_F(BrowserTest, WebAddressesGoToXdgOpenAsOneArgument) {
    SpawnRecorder b;
    // Shell syntax in the address must arrive untouched, as one argument.
    const std::vector<std::string> addresses = {"http://example.com/", "https://example.com/a?q=1",
                                                "HTTPS://EXAMPLE.COM/",
                                                "https://example.com/x?a=1;rm -rf ~&b=$(id)"};
    for (const auto& a : addresses)
        b.open(a);
    ASSERT_EQ(b.spawned.size(), addresses.size());
    for (size_t i = 0; i < addresses.size(); ++i)
        EXPECT_EQ(b.spawned[i], (std::vector<std::string>{"xdg-open", addresses[i]}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(BrowserTest, OtherSchemesAreRefusedAndLogged) {
    SpawnRecorder b;
    const std::vector<std::string> addresses = {"file:///etc/passwd",
                                                "javascript:alert(1)",
                                                "ftp://example.com/",
                                                "mailto:a@example.com",
                                                "",
                                                "example.com",
                                                " http://example.com/",
                                                "-http://example.com/",
                                                "httpx://example.com/",
                                                "http:/x"};
    for (const auto& a : addresses)
        b.open(a);
    EXPECT_TRUE(b.spawned.empty());
    EXPECT_EQ(b.opened(), addresses); // still recorded as asked for
    ASSERT_EQ(lines.size(), addresses.size());
    for (const auto& l : lines)
        EXPECT_EQ(l.level, plat::log::Level::Warn) << l.msg;
}

TEST_F(BrowserTest, FailedStartIsLogged) {
    SpawnRecorder b;
    b.result = false;
    b.open("https://example.com/");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, plat::log::Level::Error);
    EXPECT_NE(lines[0].msg.find("https://example.com/"), std::string::npos) << lines[0].msg;
}

TEST_F(BrowserTest, RecordingBrowserStartsNothing) {
    plat::RecordingBrowser b;
    b.open("https://example.com/", "GET", {{"a", "b c"}});
    EXPECT_EQ(b.opened(), std::vector<std::string>{"https://example.com/?a=b+c"});
    EXPECT_TRUE(lines.empty());
}

// The started program is not waited for, yet once it exits it does not stay a zombie.
TEST_F(BrowserTest, SpawnedProgramIsReapedInBackground) {
    const int pid = plat::spawnDetached({"true"});
    ASSERT_GT(pid, 0);
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::filesystem::exists(proc) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(std::filesystem::exists(proc)) << "child " << pid << " was never reaped";
    EXPECT_TRUE(lines.empty());
}

TEST_F(BrowserTest, SpawnOfMissingProgramFailsAndLogs) {
    EXPECT_EQ(plat::spawnDetached({"no-such-program-for-escape-tests"}), -1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, plat::log::Level::Error);
    EXPECT_NE(lines[0].msg.find("no-such-program-for-escape-tests"), std::string::npos) << lines[0].msg;
    EXPECT_EQ(plat::spawnDetached({}), -1);
}

} // namespace
