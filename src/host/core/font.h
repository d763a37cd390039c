#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace lirawen {

// A font as the stored layout describes it. Fonts are shared: a holder keeps the very object.
struct FontDesc {
    QString name;
    std::int32_t sizeTenThousandths = 82500;  // points × 10000: 82500 is 8.25 pt
    std::int16_t weight = 400;                // 400 regular, 700 bold
    std::int16_t charset = 0;                 // 2 is the symbol character set
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    double points() const { return sizeTenThousandths / 10000.0; }
    bool bold() const { return weight >= 600; }
    bool operator==(const FontDesc&) const = default;
};

class Font {
  public:
    explicit Font(FontDesc desc) : desc_(std::move(desc)) {}
    const FontDesc& desc() const { return desc_; }

  private:
    FontDesc desc_;
};

using FontPtr = std::shared_ptr<const Font>;

inline FontPtr makeFont(FontDesc desc) {
    return std::make_shared<const Font>(std::move(desc));
}

}  // namespace lirawen
