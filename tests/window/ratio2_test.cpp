// The window drawn at a device pixel ratio of 2: every twip position lands
// on whole device pixels and the marker keeps its one-pixel squares.
#include "mainwindow/mapframe.h"
#include "tests/window/fixture.h"

TEST_F(WindowTest, MarkerAndFrameStaySharpAtRatioTwo)
{
    ASSERT_EQ(form->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    chooseMunicipality("Distrito Federal (DF)", QString::fromUtf8("Brasília"));
    const QImage shown = form->Picture1->area()->grab().toImage();
    const QImage image = form->Picture1->image();
    ASSERT_EQ(shown.size(), image.size() * 2);
    // Each pixel of the image handed out is a 2 by 2 block on the screen.
    for (int y = 190; y < 216; ++y)
        for (int x = 245; x < 275; ++x)
            for (int d : {0, 1})
                ASSERT_EQ(shown.pixel(2 * x + d, 2 * y + d), image.pixel(x, y)) << x << ',' << y;
    const MapPos p = PosMapa(-15.77f, 47.92f);
    EXPECT_EQ(shown.pixel(2 * (tk::px(p.x) - 6), 2 * tk::px(p.y)), qRgb(0, 0, 0));
    EXPECT_EQ(form->grab().size(), 2 * form->size());
    EXPECT_EQ(form->frameGeometry().size(), QSize(648, 492));
}
