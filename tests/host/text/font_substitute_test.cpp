// The outline face that stands in for a missing classic one is the Linux desktop's DejaVu Sans,
// found through fontconfig; the Windows build carries the classic faces themselves.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTemporaryDir>

#include "host/text/font_resolver.h"

namespace lirawen {
namespace {

const FontDesc SansRegular{QStringLiteral("MS Sans Serif"), 82500, 400, 0};
const FontDesc WingdingsBold{QStringLiteral("Wingdings"), 97500, 700, 2};
constexpr char16_t LeftArrowhead = 0xD7;
constexpr char16_t RightArrowhead = 0xD8;

TEST(FontResolver, SubstitutesAnOutlineFaceNoWiderThanTheClassicOne) {
    const QTemporaryDir empty;
    FontResolver fonts(empty.path());
    for (const FontDesc& desc : {SansRegular, WingdingsBold}) {
        EXPECT_TRUE(fonts.isSubstitute(desc));
        EXPECT_EQ(QFontInfo(fonts.face(desc)).family(), QStringLiteral("DejaVu Sans"));
    }
    // At 11 pixels DejaVu Sans sets text wider than the classic face; the symbol face's
    // arrowheads are drawn at its own size.
    EXPECT_EQ(fonts.face(SansRegular).pixelSize(), 10);
    EXPECT_EQ(fonts.face(WingdingsBold).pixelSize(), 13);
    EXPECT_FALSE(fonts.face(WingdingsBold).bold()) << "bold is emulated, not taken from a face";

    EXPECT_EQ(fonts.glyphChar(WingdingsBold, QChar(LeftArrowhead)), QChar(0x25C4));
    EXPECT_EQ(fonts.glyphChar(WingdingsBold, QChar(RightArrowhead)), QChar(0x25BA));
    EXPECT_FALSE(fonts.caption(WingdingsBold, QString(QChar(LeftArrowhead))).runs.empty());
    // Only the symbol character set has arrowheads there.
    EXPECT_EQ(fonts.glyphChar(SansRegular, QChar(LeftArrowhead)), QChar(LeftArrowhead));
}

}  // namespace
}  // namespace lirawen
