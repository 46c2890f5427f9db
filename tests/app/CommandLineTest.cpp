/*
 * Checks that command line flags land in their fields, and that bad input throws an error whose
 * message names the offending argument.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
    const auto cl = CommandLine::Parse({"--headless", "--frames", "30", "--data-dir", "/tmp/x", "--seed", "7"});
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.frames, 30);
    EXPECT_EQ(cl.dataDir, "/tmp/x");
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_FALSE(CommandLine::Parse({}).headless);
}

TEST(CommandLineTest, BadArgumentsFailNamingTheArgument) {
    // A number has to fill the whole argument, so "12x" is refused and not read as 12. A seed of
    // -1 is an error too, rather than wrapping round to a huge unsigned value.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "'ten'"},
        {{"--frames", "-3"}, "must not be negative"},
        {{"--frames", "12x"}, "'12x'"},
        {{"--seed", "-1"}, "'-1'"},
        {{"--window-size"}, "Unknown argument '--window-size'"},
    };
    for (const auto& [args, message] : cases) {
        try {
            CommandLine::Parse(args);
            ADD_FAILURE() << "accepted " << args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

} // namespace
