#include "platform/core/Classes.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(RuntimeClassesTest, AClassIsDefinedOnceInDefinitionOrder)
{
    const auto& window = RuntimeDefineClass("Window", "");
    RuntimeDefineClass("Window1", "Window");
    // An accessor that finds its class already defined gets the first record, whatever base it names.
    const auto& again = RuntimeDefineClass("Window", "Other");
    RuntimeDefineClass("App", "Application");

    EXPECT_EQ(&again, &window);
    EXPECT_EQ(again.base, "");
    EXPECT_EQ(RuntimeDefinedClassNames(), (std::vector<String> { "Window", "Window1", "App" }));
}

} // namespace
