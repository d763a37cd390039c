// Every caption of the toolbar inside its own button, drawn in the classic faces and in the
// substitute that stands in where they are missing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <climits>

#include "host/core/units.h"
#include "host/text/font_resolver.h"
#include "support/form1_layout_fixture.h"

namespace lirawen {
namespace {

struct Inked {
    int left = 0;
    int right = 0;  // past the last inked column
    int top = 0;
    int bottom = 0;
};

// Where a caption's ink lands on its button, placed as painting places it: centred by whole
// pixels, moved by its offsets, and one pixel right and down while pressed.
Inked inkOnButton(FontResolver& fonts, const Placement& p, const FontDesc& desc,
                  const QString& caption, int pressed) {
    const auto number = [&p](const char* key) {
        const Value v = p.store->read(QString::fromLatin1(key), {});
        const auto* n = std::get_if<std::int32_t>(&v);
        return n ? *n : 0;
    };
    const int x = pixelsFromTwips(p.width) / 2 - fonts.captionWidth(desc, caption) / 2 + pressed +
                  number("CaptionOffsetX");
    const int y = pixelsFromTwips(p.height) / 2 - fonts.lineHeight(desc) / 2 + pressed +
                  number("CaptionOffsetY");
    const CaptionInk& ink = fonts.caption(desc, caption);
    Inked inked{INT_MAX, INT_MIN, INT_MAX, INT_MIN};
    for (const CaptionInk::Run& run : ink.runs) {
        inked.left = std::min(inked.left, x + run.x);
        inked.right = std::max(inked.right, x + run.x + run.length);
        inked.top = std::min(inked.top, y + run.y);
        inked.bottom = std::max(inked.bottom, y + run.y + 1);
    }
    return inked;
}

TEST(CaptionFit, EveryCaptionStaysInsideItsButtonInTheClassicFacesAndInTheSubstitute) {
    const FormLayout& layout = testing::form1StoredLayout();
    const QTemporaryDir missing;
    for (const QString& folder : {installedClassicFontFolder(), missing.path()}) {
        SCOPED_TRACE(folder.toStdString());
        FontResolver fonts(folder);
        int captions = 0;
        for (const Placement& p : layout.placements) {
            if (!p.store) continue;
            const Value caption = p.store->read(QStringLiteral("Caption"), {});
            const auto* text = std::get_if<QString>(&caption);
            if (!text || text->isEmpty()) continue;
            const Value font = p.store->read(QStringLiteral("Font"), {});
            const auto* stored = std::get_if<FontPtr>(&font);
            const FontDesc desc = (stored && *stored ? *stored : layout.font)->desc();
            if (folder != missing.path() && fonts.isSubstitute(desc))
                GTEST_SKIP() << "the classic faces (fonts-wine) are not installed";
            ++captions;
            for (const int pressed : {0, 1}) {
                const Inked ink = inkOnButton(fonts, p, desc, *text, pressed);
                EXPECT_GE(ink.left, 0) << p.name.toStdString() << " pressed " << pressed;
                EXPECT_LE(ink.right, pixelsFromTwips(p.width))
                    << p.name.toStdString() << " pressed " << pressed;
                EXPECT_GE(ink.top, 0) << p.name.toStdString() << " pressed " << pressed;
                EXPECT_LE(ink.bottom, pixelsFromTwips(p.height))
                    << p.name.toStdString() << " pressed " << pressed;
            }
        }
        EXPECT_EQ(captions, 182) << "30 books, 150 chapters and the two verse scroll buttons";
    }
}

}  // namespace
}  // namespace lirawen
