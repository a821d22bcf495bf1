// Reading from a local socket whose peer sends far more than any request: real socket pairs.
#include "LocalSocket.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/socket.h>

namespace {

using platform::UniqueFd;

class LocalSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        int Ends[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Ends), 0);
        Ours.Reset(Ends[0]);
        Theirs.Reset(Ends[1]);
        // More than the limits below, all waiting to be read at once.
        const std::string Flood(64 * 1024, 'x');
        ASSERT_EQ(::send(Theirs.Get(), Flood.data(), Flood.size(), 0),
                  static_cast<ssize_t>(Flood.size()));
    }
    UniqueFd Ours;
    UniqueFd Theirs;
};

TEST_F(LocalSocketTest, ReadsNoMoreThanJustPastTheLimit) {
    std::string Received = "ab";
    EXPECT_TRUE(platform::ReceiveAvailable(Ours.Get(), Received, 16));
    EXPECT_EQ(Received, "ab" + std::string(15, 'x'));
}

TEST_F(LocalSocketTest, LineLongerThanTheLimitIsRefusedUnread) {
    EXPECT_EQ(platform::ReceiveLine(Ours.Get(), 16, 1000), std::nullopt);
    // The rest is still waiting: nothing past the limit was read.
    std::string Rest;
    EXPECT_TRUE(platform::ReceiveAvailable(Ours.Get(), Rest, 1 << 20));
    EXPECT_EQ(Rest.size(), 64u * 1024 - 17);
}

} // namespace
