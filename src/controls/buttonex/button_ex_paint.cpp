// Painting: every look of the button comes from redraw.
#include <algorithm>
#include <array>
#include <limits>

#include "controls/buttonex/button_ex.h"
#include "controls/buttonex/button_ex_defaults.h"

namespace lirawen {

using enum ButtonState;

namespace {

// Dividing a picture's HiMetric extent by this gives twips. Not the exact 2540 / 1440: the
// sizes every skin was made for come from this factor.
constexpr double HiMetricPerTwip = 1.76;

// The face shown for a state other than Up; a state without an entry, or whose skin is none,
// keeps SkinUp.
struct StateSkin {
    ButtonState state;
    PicturePtr ButtonEx::*skin;
};

struct EdgeCall {
    unsigned edge;
    unsigned flags;
};
constexpr EdgeCall DefaultFrame{edge::BDR_OUTER, edge::BF_RECT | edge::BF_ADJUST | edge::BF_MONO};
constexpr EdgeCall RaisedEdge{edge::EDGE_RAISED, edge::BF_RECT};
constexpr EdgeCall SunkenEdge{edge::EDGE_SUNKEN, edge::BF_RECT};
constexpr EdgeCall PressedDefaultFrame{edge::BDR_SUNKENOUTER, edge::BF_RECT | edge::BF_FLAT};

enum class Need { Any, Yes, No };

constexpr bool matches(Need need, bool value) {
    return need == Need::Any || (need == Need::Yes) == value;
}

// The standard look: what is drawn for a state, the first matching row winning.
struct EdgeRow {
    ButtonState state;
    Need appearanceOne;
    Need focus;
    std::array<EdgeCall, 2> calls;
    int callCount;
    bool focusRect;
};
constexpr std::array<EdgeRow, 7> EdgeRows{{
    {Up, Need::Yes, Need::Yes, {DefaultFrame, RaisedEdge}, 2, true},
    {Up, Need::Yes, Need::No, {RaisedEdge}, 1, false},
    {Up, Need::No, Need::Any, {}, 0, false},
    {Over, Need::Any, Need::Yes, {DefaultFrame, RaisedEdge}, 2, true},
    {Over, Need::Any, Need::No, {RaisedEdge}, 1, false},
    {Down, Need::Any, Need::Yes, {DefaultFrame, PressedDefaultFrame}, 2, true},
    {Down, Need::Any, Need::No, {SunkenEdge}, 1, false},
}};

// The platform's rectangles keep right and bottom exclusive.
QRect platformRect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

void ButtonEx::redraw(ButtonState state) {
    const bool focus = focusShown_;
    bool userMode = false;
    Surface& surface = site_.surface();
    surface.setPicture(nullptr);
    surface.setMaskPicture(nullptr);
    surface.clear();
    // A container that cannot tell is treated as a designer: no focus look.
    try {
        userMode = site_.ambientUserMode();
    } catch (...) {
    }
    if (style_ == buttonex::StyleToggle) {
        if (static_cast<ButtonState>(value_) == Down)
            state = Down;
        else if (state != Over)
            state = Up;
    }
    if (appearance_ == buttonex::AppearanceSkinned && skinUp_)
        paintSkin(state, focus && userMode);
    else
        paintEdges(state, focus && userMode);
    paintCaption(state);
}

void ButtonEx::paintSkin(ButtonState state, bool focus) {
    static constexpr std::array<StateSkin, 4> StateSkins{{
        {Down, &ButtonEx::skinDown_},
        {Over, &ButtonEx::skinOver_},
        {Disabled, &ButtonEx::skinDisabled_},
        {Focused, &ButtonEx::skinFocus_},
    }};

    currentState_ = state;
    if (!enabled_) {
        state = Disabled;
        currentState_ = Disabled;
    } else if (focus && state == Up) {
        state = Focused;
    }
    Surface& surface = site_.surface();
    surface.setBackStyle(BackStyle::Transparent);
    surface.setPicture(skinUp_);
    for (const auto& [skinState, skin] : StateSkins)
        if (skinState == state && this->*skin) surface.setPicture(this->*skin);

    // Held by value: a size change repaints the control from inside the calls below.
    const PicturePtr shown = surface.picture();
    if (!shown || !shown->hasImage()) return;
    surface.setMaskPicture(shown);
    site_.setWidthTwips(shown->widthHiMetric() / HiMetricPerTwip);
    site_.setHeightTwips(shown->heightHiMetric() / HiMetricPerTwip);
}

void ButtonEx::paintEdges(ButtonState state, bool focus) {
    Surface& surface = site_.surface();
    surface.setBackStyle(BackStyle::Opaque);
    const int width = surface.drawableWidth();
    const int height = surface.drawableHeight();
    QRect rect = platformRect(0, 0, width, height);

    bool focusRect = focus;
    for (const EdgeRow& row : EdgeRows) {
        if (row.state != state ||
            !matches(row.appearanceOne, appearance_ == buttonex::Appearance3D) ||
            !matches(row.focus, focus))
            continue;
        for (int i = 0; i < row.callCount; ++i)
            surface.drawEdge(rect, row.calls[i].edge, row.calls[i].flags);
        focusRect = row.focusRect;
        break;
    }
    if (focusRect) {
        const OleColor previous = surface.foreColor();
        surface.setForeColor(rgb(0, 0, 0));
        surface.drawFocusRect(platformRect(4, 4, width - 4, height - 4));
        surface.setForeColor(previous);
    }
    currentState_ = state;
}

void ButtonEx::paintCaption(ButtonState state) {
    Surface& surface = site_.surface();
    surface.setForeColor(foreColor_);
    if (state == Over || (state == Down && lastHoverEvent_ != QLatin1String("MouseExit")))
        surface.setForeColor(highlightColor_);

    const int sw = surface.drawableWidth();
    const int sh = surface.drawableHeight();
    const int tw = surface.textWidth(caption_);
    const int th = surface.textHeight(caption_);
    const int pressed = state == Down ? 1 : 0;
    // Offsets take any 32-bit value; the sum is kept in range and the caption just lands off
    // the surface.
    const int x = clampToInt(std::int64_t{sw / 2} - tw / 2 + pressed + captionOffsetX_);
    const int y = clampToInt(std::int64_t{sh / 2} - th / 2 + pressed + captionOffsetY_);

    unsigned flags = state_text::DST_PREFIXTEXT;
    if (!enabled_) flags |= state_text::DSS_DISABLED;
    if (rightToLeft_) flags |= state_text::DSS_RIGHT;
    surface.drawStateText(caption_, x, y, flags);
}

}  // namespace lirawen
