// The glyph strikes built into the program against the same captions drawn through Qt.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>

#include "host/surface/surface.h"
#include "host/text/font_resolver.h"
#include "host/text/glyph_strikes.h"
#include "shell/form1_layout.h"
#include "support/form1_layout_fixture.h"

namespace lirawen {
namespace {

// The stored form layout from the test fixture, which layoutFonts and layoutCaptions both walk.
const FormLayout& layout() {
    return testing::form1StoredLayout();
}

// A view straight over the compiled-in resource's bytes, shared by every resolver and strike set
// built here.
QByteArrayView builtInStrikeFile() {
    const QResource resource(QStringLiteral(":/fonts/classic.strikes"));
    return {resource.data(), resource.size()};
}

// The window's ambient font and every font a placement stores.
std::vector<FontDesc> layoutFonts() {
    std::vector<FontDesc> fonts;
    // Skips null fonts and keeps each description once, so placements that share a font count as
    // one of the three expected.
    const auto add = [&](const FontPtr& font) {
        if (font && std::find(fonts.begin(), fonts.end(), font->desc()) == fonts.end())
            fonts.push_back(font->desc());
    };
    add(layout().font);
    // Only placements with a store are searched, and among their entries only values that hold a
    // font.
    for (const Placement& p : layout().placements)
        if (p.store)
            for (const auto& [key, value] : p.store->entries())
                if (const auto* font = std::get_if<FontPtr>(&value)) add(*font);
    return fonts;
}

QStringList layoutCaptions() {
    QStringList captions;
    for (const Placement& p : layout().placements) {
        if (!p.store) continue;
        // A missing caption reads as the empty default; it and any caption that is not a string
        // are left out.
        const Value caption = p.store->read(QStringLiteral("Caption"), {});
        if (const auto* text = std::get_if<QString>(&caption)) captions << *text;
    }
    return captions;
}

QString shown(const QString& text) {
    QString s;
    // Spells each UTF-16 unit as four hex digits, so "A&" gives "U+0041 U+0026 ". Failure messages
    // stay readable for spaces and control characters.
    for (const QChar c : text) s += QStringLiteral("U+%1 ").arg(c.unicode(), 4, 16, QChar(u'0'));
    return s;
}

class BuiltInStrikes : public ::testing::Test {
  protected:
    void SetUp() override {
        // If the resolver without strikes has to substitute the classic face, Qt's reference
        // drawing would come from another font, so the whole suite is skipped rather than failed.
        // The three faces asserted next are the three distinct fonts the stored layout uses.
        if (drawn.isSubstitute({QStringLiteral("MS Sans Serif"), 82500, 400, 0}))
            GTEST_SKIP() << "the classic faces (fonts-wine) are not installed";
        ASSERT_EQ(strikes.faces().size(), 3u);
    }

    // The caption put together from the strike equals the caption drawn through Qt, run for run.
    void expectDrawnAlike(const StrikeFace& face, const QString& text) {
        // Empty when any character has no glyph in this strike; the caption then cannot be
        // composed.
        const auto composed = face.compose(text);
        ASSERT_TRUE(composed) << "no glyph for a character of " << shown(text).toStdString();
        EXPECT_EQ(*composed, drawn.caption(face.desc(), text))
            << face.desc().name.toStdString() << " " << face.desc().weight << ": "
            << shown(text).toStdString();
        // Measured alone, as every redraw measures it, it is as wide as put together.
        EXPECT_EQ(face.width(text), composed->width) << shown(text).toStdString();
        // The shared resolver, holding the built-in strikes, must measure the same width without
        // composing.
        EXPECT_EQ(FontResolver::shared().captionWidth(face.desc(), text), composed->width);
    }

    // Draws only through Qt: it is given no strikes.
    FontResolver drawn{installedClassicFontFolder()};
    GlyphStrikes strikes{builtInStrikeFile()};
};

TEST_F(BuiltInStrikes, CoverEveryFontOfTheStoredLayout) {
    const std::vector<FontDesc> fonts = layoutFonts();
    // Three distinct fonts, one for each face SetUp requires.
    EXPECT_EQ(fonts.size(), 3u);
    for (const FontDesc& desc : fonts) {
        const StrikeFace* face = strikes.find(desc);
        ASSERT_NE(face, nullptr) << desc.name.toStdString();
        // Height and ascent come from the strike yet must match Qt's metrics for the installed
        // face.
        EXPECT_EQ(face->height(), drawn.lineHeight(desc));
        EXPECT_EQ(face->ascent(), drawn.ascent(desc));
        EXPECT_TRUE(FontResolver::shared().drawsFromStrike(desc));
        EXPECT_EQ(FontResolver::shared().lineHeight(desc), drawn.lineHeight(desc));
        EXPECT_FALSE(FontResolver::shared().isSubstitute(desc));
    }
}

TEST_F(BuiltInStrikes, ComposeEveryStoredCaptionAsQtDrawsIt) {
    const QStringList captions = layoutCaptions();
    // 185 captions in all, 150 of them the chapter numbers 1 to 150.
    EXPECT_EQ(captions.size(), 185);
    for (int chapter = 1; chapter <= 150; ++chapter)
        EXPECT_TRUE(captions.contains(QString::number(chapter))) << chapter;
    // Each face is tried on every caption, including captions that the layout shows in another
    // font.
    for (const StrikeFace& face : strikes.faces())
        for (const QString& caption : captions) expectDrawnAlike(face, caption);
}

TEST_F(BuiltInStrikes, ComposeEveryCharacterAsQtDrawsIt) {
    for (const StrikeFace& face : strikes.faces()) {
        QString all;
        // Every code from 0x20 to 0xFF. A char16_t can hold 0x100, so the loop ends normally.
        for (char16_t code = 0x20; code <= 0xFF; ++code) {
            const QChar c(code);
            all += c;
            // A lone "&" marks an access key with nothing after it, so the plain ampersand is
            // written doubled.
            expectDrawnAlike(face, c == u'&' ? QStringLiteral("&&") : QString(c));
            // Underlined as an access key, and beside its neighbours.
            expectDrawnAlike(face, QStringLiteral("&") + c);
            // A wide W before and an underlined narrow i after, so overhangs meet on both sides.
            expectDrawnAlike(face, QStringLiteral("W") + c + QStringLiteral("&i"));
        }
        // Every glyph next to the ones before and after it, overlapping where they overhang.
        expectDrawnAlike(face, all);
        // Reversing the order changes which glyph overhangs which.
        std::reverse(all.begin(), all.end());
        expectDrawnAlike(face, all);
        // Edge cases for the prefix: a trailing "&", a doubled "&&", "&&&" followed by a letter,
        // and leading and trailing spaces.
        for (const char* text : {"&", "AB&", "A&&B", "&&&R", "&Roma", " Roma  ", "1 & 2"})
            expectDrawnAlike(face, QString::fromLatin1(text));
    }
}

TEST_F(BuiltInStrikes, LeaveCaptionsWithOtherCharactersToQt) {
    // Refusal depends only on the characters, so one face is enough.
    const StrikeFace& face = strikes.faces().front();
    // U+0101, U+001F and U+20AC all lie outside 0x20 to 0xFF, the range covered above.
    for (const char16_t* text : {u"Ro\u0101ma", u"\u001F", u"\u20AC1"})
        EXPECT_FALSE(face.compose(QString::fromUtf16(text)));

    // A resolver with strikes must give such a caption Qt's ink and Qt's width, while the face
    // itself gives no width.
    FontResolver fonts(installedClassicFontFolder(), builtInStrikeFile());
    const QString text = QString::fromUtf16(u"Ro\u0101ma");
    EXPECT_EQ(fonts.caption(face.desc(), text), drawn.caption(face.desc(), text));
    EXPECT_FALSE(face.width(text));
    EXPECT_EQ(fonts.captionWidth(face.desc(), text), drawn.caption(face.desc(), text).width);
}

// A strike stands for the content it was taken from, whatever the file's time; beside any other
// content, Qt draws.
TEST_F(BuiltInStrikes, StandForTheFileContentNotItsTime) {
    // An empty folder holds no font files. The strike is then not used and the face counts as a
    // substitute.
    const QTemporaryDir missing;
    FontResolver without(missing.path(), builtInStrikeFile());
    const FontDesc& desc = strikes.faces().front().desc();
    EXPECT_FALSE(without.drawsFromStrike(desc));
    EXPECT_TRUE(without.isSubstitute(desc));

    // A copy as an installer or an archive leaves it: the same bytes at another time; then the
    // same with bytes after the font's end, which no font reader looks at.
    const struct {
        const char* what;
        QByteArray appended;
        bool fromStrike;
    } cases[] = {{"a copy with a time of its own", {}, true},
                 {"a copy with four more bytes", QByteArray(4, '\0'), false}};
    for (const auto& c : cases) {
        const QTemporaryDir copied;
        for (const QString& file :
             {QStringLiteral("ms_sans_serif.ttf"), QStringLiteral("wingding.ttf")}) {
            const QString copy = copied.path() + u'/' + file;
            ASSERT_TRUE(QFile::copy(installedClassicFontFolder() + u'/' + file, copy));
            QFile written(copy);
            // Appending an empty array in the first case leaves the copy byte for byte the same.
            ASSERT_TRUE(written.open(QIODevice::Append));
            written.write(c.appended);
            written.close();
            // The file is reopened to set its time three seconds in the past, so it differs from
            // the installed file's time.
            ASSERT_TRUE(written.open(QIODevice::ReadWrite));
            ASSERT_TRUE(written.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3),
                                            QFileDevice::FileModificationTime));
        }
        FontResolver elsewhere(copied.path(), builtInStrikeFile());
        EXPECT_EQ(elsewhere.drawsFromStrike(desc), c.fromStrike) << c.what;
        // With or without the strike, the caption must equal Qt's drawing.
        EXPECT_EQ(elsewhere.caption(desc, QStringLiteral("&Roma 12")),
                  drawn.caption(desc, QStringLiteral("&Roma 12")))
            << c.what;
    }
}

TEST_F(BuiltInStrikes, FileThatDoesNotReadAsAWholeGivesNoStrikes) {
    const QByteArray file = builtInStrikeFile().toByteArray();
    // Each size cuts the file short: empty, 7 bytes, 12 bytes, half, and one byte short.
    for (qsizetype size :
         {qsizetype{0}, qsizetype{7}, qsizetype{12}, file.size() / 2, file.size() - 1})
        EXPECT_TRUE(GlyphStrikes(QByteArrayView(file).first(size)).faces().empty()) << size;
    QByteArray otherVersion = file;
    // Byte 8 holds the format version. Any version other than this build's rejects the whole file.
    otherVersion[8] = char(strike_format::Version + 1);
    EXPECT_TRUE(GlyphStrikes(otherVersion).faces().empty());
    // A glyph whose runs would lie past the end of the runs.
    QByteArray pastTheEnd = file;
    const qsizetype firstGlyphRuns = 8 + 4 + 2 + 2 * 13 + 9 + 2 + 2 * 17 + 8 + 8 + 4 + 4 + 2;
    // Filling both bytes at this offset with 0xFF makes the first glyph's runs reach past the end
    // of the runs. One such glyph leaves no faces at all.
    pastTheEnd[firstGlyphRuns] = char(0xFF);
    pastTheEnd[firstGlyphRuns + 1] = char(0xFF);
    EXPECT_TRUE(GlyphStrikes(pastTheEnd).faces().empty());
}

// The state text drawing on a surface, from the program's strikes and from Qt's ink.
TEST_F(BuiltInStrikes, DrawTheSameStateTextOnASurface) {
    using namespace state_text;
    constexpr OleColor Back = rgb(0x10, 0x20, 0x30);
    constexpr OleColor Fore = rgb(0xFF, 0x00, 0x00);
    const QSize size(90, 30);
    const QPoint at(6, 8);
    // U+00D7 and U+00D8 are Latin-1 characters above 0x7F.
    const auto captions = {QStringLiteral("&Roma"), QStringLiteral("150"), QStringLiteral("A&&B"),
                           QString(QChar(0xD7)) + QChar(0xD8)};
    for (const StrikeFace& face : strikes.faces())
        for (const QString& text : captions)
            for (const unsigned flags :
                 {DST_PREFIXTEXT, DST_PREFIXTEXT | DSS_DISABLED, DST_PREFIXTEXT | DSS_RIGHT}) {
                // Guards that the surface really draws from the strike, so the comparison is
                // strike against Qt.
                ASSERT_TRUE(FontResolver::shared().drawsFromStrike(face.desc()));
                Surface surface;
                surface.setBackColor(Back);
                surface.resize(size.width(), size.height());
                surface.setFont(makeFont(face.desc()));
                surface.setForeColor(Fore);
                surface.drawStateText(text, at.x(), at.y(), flags);

                const CaptionInk& ink = drawn.caption(face.desc(), text);
                QImage expected(size, QImage::Format_RGB32);
                expected.fill(resolveRgb(Back));
                const auto paint = [&](QPoint to, QRgb color) {
                    // Each run is one horizontal span at row run.y, covering run.length pixels
                    // from run.x.
                    for (const auto& run : ink.runs)
                        for (int x = run.x; x < run.x + run.length; ++x)
                            expected.setPixel(to.x() + x, to.y() + run.y, color);
                };
                // Right alignment moves the ink by the gap between full and drawn width: a width
                // of 40 with 37 drawn moves it 3 pixels right.
                const QPoint shift((flags & DSS_RIGHT) ? ink.width - ink.drawnWidth : 0, 0);
                if (flags & DSS_DISABLED) {
                    // The highlight goes one pixel down and right first. The shadow painted after
                    // it covers it wherever the two overlap.
                    paint(at + shift + QPoint(1, 1), systemRgb(ColorButtonHighlight));
                    paint(at + shift, systemRgb(ColorButtonShadow));
                } else {
                    paint(at + shift, resolveRgb(Fore));
                }
                EXPECT_EQ(surface.image(), expected)
                    << face.desc().name.toStdString() << " " << face.desc().weight << " "
                    << shown(text).toStdString() << " flags " << flags;
            }
}

}  // namespace
}  // namespace lirawen
