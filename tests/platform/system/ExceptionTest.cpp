#include "platform/system/Exception.h"

#include "tests/support/Printers.h"

namespace {

template <typename Thrown>
QString messageOf(const Thrown& thrown)
{
    try {
        throw thrown;
    } catch (...) {
        return currentExceptionMessage();
    }
}

} // namespace

TEST(Exception, EveryThrownValueHasAMessage)
{
    EXPECT_EQ(messageOf(Exception("Zoë is away")), "Zoë is away");
    EXPECT_EQ(messageOf(std::logic_error("plain")), "plain");
    EXPECT_EQ(messageOf(42), "Unknown error.");
}
