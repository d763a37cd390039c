#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <span>

#include "host/text/font_resolver.h"

namespace lirawen {
namespace {

const FontDesc SansRegular{QStringLiteral("MS Sans Serif"), 82500, 400, 0};
const FontDesc SansBold{QStringLiteral("MS Sans Serif"), 82500, 700, 0};
const FontDesc WingdingsBold{QStringLiteral("Wingdings"), 97500, 700, 2};

constexpr char16_t LeftArrowhead = 0xD7;
constexpr char16_t RightArrowhead = 0xD8;

// The classic faces come with fonts-wine; without it the substitutes are checked instead.
void skipWithoutClassicFaces() {
    if (FontResolver::shared().isSubstitute(SansRegular))
        GTEST_SKIP() << "the classic faces (fonts-wine) are not installed";
}

QImage inkImage(const CaptionInk& ink, QSize size, QPoint at) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (const auto& run : ink.runs)
        for (int x = run.x; x < run.x + run.length; ++x)
            image.setPixel(at.x() + x, at.y() + run.y, 0);
    return image;
}

TEST(FontResolver, ClassicSansSerifHasTheBitmapMetrics) {
    skipWithoutClassicFaces();
    FontResolver& fonts = FontResolver::shared();
    EXPECT_EQ(QFontInfo(fonts.face(SansRegular)).family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(fonts.lineHeight(SansRegular), 13);
    EXPECT_EQ(fonts.caption(SansRegular, QStringLiteral("1")).width, 6);
    // The chapter buttons' caption: bold digits are one pixel wider.
    EXPECT_EQ(fonts.caption(SansBold, QStringLiteral("1")).width, 7);
    EXPECT_EQ(fonts.lineHeight(SansBold), 13);
}

TEST(FontResolver, MeasuresCaptionsExactlyAsStored) {
    FontResolver& fonts = FontResolver::shared();
    for (const FontDesc& desc : {SansRegular, SansBold}) {
        auto width = [&](const char* text) {
            return fonts.caption(desc, QString::fromLatin1(text)).width;
        };
        EXPECT_EQ(width("&Roma"), width("&") + width("Roma"));
        EXPECT_EQ(width(" Roma  "), 3 * width(" ") + width("Roma"));
        EXPECT_EQ(width("A&&B"), 2 * width("&") + width("AB"));
        const CaptionInk& prefixed = fonts.caption(desc, QStringLiteral("&Roma"));
        EXPECT_EQ(prefixed.drawnWidth, width("Roma"));
    }
}

TEST(FontResolver, EmulatesBoldByDrawingTwiceOnePixelApart) {
    FontResolver& fonts = FontResolver::shared();
    const QString text = QStringLiteral("Roma 12");
    const CaptionInk& regular = fonts.caption(SansRegular, text);
    const CaptionInk& bold = fonts.caption(SansBold, text);
    EXPECT_EQ(bold.width, regular.width + text.size());

    // Each character drawn at its place and one pixel right of it, the places moving one
    // pixel further per character.
    const QSize size(120, 40);
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    int x = 0;
    for (const QChar c : text) {
        const CaptionInk& glyph = fonts.caption(SansRegular, QString(c));
        for (int shift : {0, 1})
            for (const auto& run : glyph.runs)
                for (int px = run.x; px < run.x + run.length; ++px)
                    expected.setPixel(10 + x + shift + px, 10 + run.y, 0);
        x += glyph.width + 1;
    }
    EXPECT_EQ(inkImage(bold, size, {10, 10}), expected);
}

TEST(FontResolver, DrawsTheWingdingsArrowheadsFromTheirSymbolCodes) {
    skipWithoutClassicFaces();
    FontResolver& fonts = FontResolver::shared();
    EXPECT_EQ(fonts.glyphChar(WingdingsBold, QChar(LeftArrowhead)), QChar(0xF0D7));
    EXPECT_EQ(fonts.glyphChar(WingdingsBold, QChar(RightArrowhead)), QChar(0xF0D8));

    // The face alone, no other font standing in, draws the symbol code as the caption shows.
    QFont face = fonts.face(WingdingsBold);
    face.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    const QSize size(40, 40);
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setFont(face);
        painter.setPen(Qt::black);
        const int baseline = 10 + QFontMetrics(face).ascent();
        painter.drawText(10, baseline, QString(QChar(0xF0D7)));
        painter.drawText(11, baseline, QString(QChar(0xF0D7)));
    }
    const CaptionInk& left = fonts.caption(WingdingsBold, QString(QChar(LeftArrowhead)));
    EXPECT_FALSE(left.runs.empty());
    EXPECT_EQ(inkImage(left, size, {10, 10}), expected);
}

// The substitute is sized from the classic face's stored width of its letters and digits: the
// installed face still sets them at least as wide.
TEST(FontResolver, SubstituteSetsLettersAndDigitsNoWiderThanTheInstalledClassicFace) {
    skipWithoutClassicFaces();
    const QTemporaryDir empty;
    FontResolver substitute(empty.path());
    const QString text =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ");
    for (const FontDesc& desc : {SansRegular, SansBold}) {
        EXPECT_LE(substitute.captionWidth(desc, text),
                  FontResolver::shared().captionWidth(desc, text));
        EXPECT_GT(substitute.captionWidth(desc, text) * 10,
                  FontResolver::shared().captionWidth(desc, text) * 9)
            << "and not much narrower";
    }
}

// A classic face whose file is not there or is no whole font is named with its package, and drawn
// in the substitute: a cut file keeps the face's name yet draws no glyph.
TEST(FontResolver, NamesUnusableClassicFontsAndTheirPackageAndSubstitutesThem) {
    const char* const files[] = {"ms_sans_serif.ttf", "wingding.ttf"};
    struct Case {
        const char* name;
        bool cut;  // the folder holds the first half of each installed file; else nothing
        FontFileState expected;
    };
    for (const Case& c : {Case{"missing", false, FontFileState::Missing},
                          Case{"cut", true, FontFileState::Damaged}}) {
        const QTemporaryDir folder;
        for (const char* name : c.cut ? std::span(files) : std::span<const char* const>()) {
            QFile installed(installedClassicFontFolder() + u'/' + QLatin1String(name));
            if (!installed.open(QIODevice::ReadOnly))
                GTEST_SKIP() << "the classic faces (fonts-wine) are not installed";
            const QByteArray bytes = installed.readAll();
            QFile cut(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
            cut.write(bytes.left(bytes.size() / 2));
        }
        const std::vector<UnusableFont> unusable = unusableClassicFonts(folder.path());
        ASSERT_EQ(unusable.size(), 2u) << c.name;
        EXPECT_EQ(unusable[0].face, QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(unusable[1].face, QStringLiteral("Wingdings"));
        for (std::size_t i = 0; i < unusable.size(); ++i) {
            EXPECT_EQ(unusable[i].path, folder.filePath(QLatin1String(files[i])));
            EXPECT_EQ(unusable[i].package, QStringLiteral("fonts-wine"));
            EXPECT_EQ(unusable[i].substitute, QStringLiteral("DejaVu Sans"));
            EXPECT_EQ(unusable[i].state, c.expected) << c.name;
        }
        FontResolver fonts(folder.path());
        for (const FontDesc& desc : {SansRegular, WingdingsBold})
            EXPECT_TRUE(fonts.isSubstitute(desc)) << c.name << " " << desc.name.toStdString();
    }
    if (FontResolver::shared().isSubstitute(SansRegular)) return;
    EXPECT_TRUE(unusableClassicFonts(installedClassicFontFolder()).empty());
}

}  // namespace
}  // namespace lirawen
