#pragma once

#include <QString>

namespace lirawen {

// Walks the characters a prefix text draws, in order: "&" marks the next character as the
// access key (drawn underlined), "&&" is one literal ampersand, and a final "&" draws nothing.
template <typename Draw>
void forEachDrawnChar(const QString& text, Draw&& draw) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        bool underlined = false;
        if (c == u'&') {
            if (++i == text.size()) break;
            c = text[i];
            underlined = c != u'&';
        }
        draw(c, underlined);
    }
}

}  // namespace lirawen
