// What the soak's monkey brought about with a finger in the wrong place at the wrong time.
#include "tests/reader/fixture.h"

namespace zel::test {
namespace {

using Fingers = Reading;

TEST_F(Fingers, OneLeftOnACoverOpensNoPanelOverTheReader) {
    borrow({});
    const Point cover = find("frame B1").center();
    down(cover);
    enterReader();  // as when a download ends behind the shelf
    up(cover);
    EXPECT_FALSE(shows("Button_Read"));
}

}  // namespace
}  // namespace zel::test
