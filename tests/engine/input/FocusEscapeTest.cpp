// The window's focus loss reaching the game as input, and the game taking Escape from the program.

#include "InputFixture.h"

namespace {

using engine::Input;
using orvane_test::InputFixture;

class FocusEscapeTest : public InputFixture {};

TEST_F(FocusEscapeTest, FocusLossIsRaisedOnceAtTheNextInputStage) {
    int lost = 0;
    auto sub = Input::FocusLost().Subscribe([&] { ++lost; });
    Input::QueueFocusLost();
    EXPECT_EQ(lost, 0) << "queued, not raised at once";
    m_engine.Step();
    EXPECT_EQ(lost, 1);
    // A second step shows that the queued loss was used up by the first.
    m_engine.Step();
    EXPECT_EQ(lost, 1);
}

TEST_F(FocusEscapeTest, EscapeIsTakenWhileAnyOwnerHoldsIt) {
    // Only the addresses matter: they stand for two owners, and the values are not read.
    int a = 0, b = 0;
    EXPECT_FALSE(Input::EscapeTaken());
    Input::TakeEscape(&a);
    Input::TakeEscape(&a);
    Input::TakeEscape(&b);
    // Owners are held as a set and not counted, so one release undoes both takes by a.
    Input::ReleaseEscape(&a);
    EXPECT_TRUE(Input::EscapeTaken()) << "b still holds it";
    Input::ReleaseEscape(&b);
    EXPECT_FALSE(Input::EscapeTaken()) << "taking twice counts once";
    // Releasing what is no longer held changes nothing.
    Input::ReleaseEscape(&b);
    EXPECT_FALSE(Input::EscapeTaken());
    EXPECT_THROW(Input::TakeEscape(nullptr), std::invalid_argument);
}

}  // namespace
