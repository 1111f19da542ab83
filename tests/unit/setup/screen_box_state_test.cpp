/*
 * Checks how the condition of a screen check box becomes the bit set reported to accessibility
 * clients. The first test goes through all mixes of five flags and looks at each bit separately.
 * The second compares whole values for a few typical moments, including a box that is not visible.
 */
#include <gtest/gtest.h>

#include "setup/screen_box_state.h"

namespace {

using namespace accessible_state;

// Serves as a mask: any bit left after removing these is one the function should not report.
constexpr unsigned KnownStates = Unavailable | Focused | Pressed | Checked | HotTracked | Invisible | Focusable;

bool Has(unsigned state, unsigned bit) { return (state & bit) != 0; }

// Every mix of checked, focused, hot, pressed and disabled: the check mark is
// ours, every other bit follows the window as the platform would report it,
// and nothing else is claimed.
TEST(ScreenBoxAccessibleState, EachConditionGivesItsOwnStateInEveryMix) {
    // Each of the five low bits of mix drives one flag, and bit 16 disables the box. Mix 19 is 1 +
    // 2 + 16: checked, focused and disabled, so Focused is expected together with Unavailable but
    // without Focusable.
    for (int mix = 0; mix < 32; ++mix) {
        ScreenBoxCondition box;
        box.Checked = mix & 1;
        box.Focused = mix & 2;
        box.Hot = mix & 4;
        box.Pressed = mix & 8;
        box.Enabled = !(mix & 16);
        const unsigned state = ScreenBoxAccessibleState(box);
        SCOPED_TRACE(::testing::Message() << "checked " << box.Checked << ", focused " << box.Focused << ", hot "
                                          << box.Hot << ", pressed " << box.Pressed << ", enabled " << box.Enabled
                                          << ": state 0x" << std::hex << state);
        EXPECT_EQ(Has(state, Checked), box.Checked);
        EXPECT_EQ(Has(state, Focused), box.Focused);
        EXPECT_EQ(Has(state, HotTracked), box.Hot);
        EXPECT_EQ(Has(state, Pressed), box.Pressed);
        EXPECT_EQ(Has(state, Focusable), box.Enabled);
        EXPECT_EQ(Has(state, Unavailable), !box.Enabled);
        // The loop leaves visibility at its default, which must mean visible.
        EXPECT_FALSE(Has(state, Invisible));
        EXPECT_EQ(state & ~KnownStates, 0u);
    }
}

struct Moment {
    const char* what;
    ScreenBoxCondition box;
    unsigned state;
};

class ScreenBoxMomentTest : public ::testing::TestWithParam<Moment> {};

TEST_P(ScreenBoxMomentTest, TellsTheWholeState) {
    EXPECT_EQ(ScreenBoxAccessibleState(GetParam().box), GetParam().state) << GetParam().what;
}

// The conditions are filled by position: checked, focused, hot, pressed, enabled, visible.
// Reordering the fields would silently change these rows. Values left out keep their defaults, so
// {} is an enabled, visible box and gives Focusable alone. The box on the page behind stays
// Focusable although it is Invisible.
INSTANTIATE_TEST_SUITE_P(
    Moments, ScreenBoxMomentTest,
    ::testing::Values(
        Moment{"the first box as the dialog opens: checked, with the focus", {true, true}, Checked | Focused | Focusable},
        Moment{"a clear box the mouse holds down", {false, false, true, true}, HotTracked | Pressed | Focusable},
        Moment{"a clear box left alone", {}, Focusable},
        Moment{"a checked box on the page behind", {true, false, false, false, true, false},
               Checked | Focusable | Invisible},
        Moment{"a disabled checked box", {true, false, false, false, false}, Checked | Unavailable}));

}  // namespace
