// A painter overlay: a callback that paints over the whole screen in its canvas's draw order, lets taps
// through to the controls below and leaves with its object.
#include "UiFixture.h"

#include "platform/ui/UiPainter.h"

namespace platform {
namespace {

TEST_F(UiTest, APainterOverlayPaintsTheWholeScreenInItsOrderAndLetsTapsThrough) {
    ui->SetScreenSize(1280, 720);
    int clicks = 0;
    Button("Pause", {0, 0}, {200, 200}, &clicks);
    std::vector<CanvasRect> boxes;
    UiPainter& painter = UiPainter::CreateOverlay(
        engine, nullptr, "Markers", 1, [&](CanvasDrawer& drawer, const UiPaint& paint) {
            boxes.push_back(paint.box);
            drawer.Circle(paint.box.centre(), 10.0f, glm::vec4(1), 0);
        });
    RecordingDrawer d = Draw();
    ASSERT_EQ(boxes.size(), 1u);
    ExpectRect(boxes[0], {0, 0}, {1280, 720});
    ASSERT_EQ(d.ops.size(), 2u);
    EXPECT_EQ(d.ops[0].kind, RecordingDrawer::Kind::FillRect) << "the button's canvas comes first";
    EXPECT_EQ(d.ops[1].kind, RecordingDrawer::Kind::Circle);

    Tap({50, 50});
    EXPECT_EQ(clicks, 1) << "the overlay covers the button but takes no taps";

    engine.Destroy(&painter.gameObject());
    engine.Tick();
    boxes.clear();
    EXPECT_EQ(Draw().Count(RecordingDrawer::Kind::Circle), 0u);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace platform
