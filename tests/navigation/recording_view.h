#pragma once

#include <QString>
#include <array>
#include <vector>

#include "navigation/main_window_view.h"

namespace lirawen::testing {

// A main window that remembers its state and every call made to it, in order.
class RecordingView final : public MainWindowView {
  public:
    enum class Kind { PanelLeft, Title, Visible, Link };
    struct Call {
        Kind kind;
        int number = 0;  // twips, chapter or slot
        bool visible = false;
        QString text;
    };

    void setChapterPanelLeft(int left) override {
        panelLeft = left;
        calls.push_back({Kind::PanelLeft, left, false, {}});
    }
    void setTitle(const QString& value) override {
        title = value;
        calls.push_back({Kind::Title, 0, false, value});
    }
    void setChapterVisible(int chapter, bool value) override {
        visible.at(chapter) = value;
        calls.push_back({Kind::Visible, chapter, value, {}});
    }
    void setChapterLink(int slot, const QString& link) override {
        links.at(slot) = link;
        calls.push_back({Kind::Link, slot, false, link});
    }
    QString chapterLink(int slot) const override { return links.at(slot); }

    // The chapters whose buttons are visible, ascending.
    std::vector<int> visibleChapters() const {
        std::vector<int> chapters;
        for (int c = 1; c <= 150; ++c) {
            if (visible[c]) chapters.push_back(c);
        }
        return chapters;
    }

    // Index 0 is unused: chapters and slots count from 1.
    int panelLeft = 0;
    QString title;
    std::array<bool, 151> visible{};
    std::array<QString, 151> links{};
    std::vector<Call> calls;
};

}  // namespace lirawen::testing
