#include "host/store/property_store.h"

#include <algorithm>

namespace lirawen {

namespace {

bool isAscii(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// Whether a stored key, kept in lower case, is `key` in lower case. Property names are ASCII,
// and so are compared without making a lower-case copy of each name that is looked up.
class KeyMatch {
  public:
    explicit KeyMatch(const QString& key) : key_(key), ascii_(isAscii(key)) {
        if (!ascii_) lower_ = key.toLower();
    }
    bool operator()(const PropertyBag::Entry& e) const {
        if (!ascii_) return e.first == lower_;
        return e.first.size() == key_.size() &&
               std::equal(key_.begin(), key_.end(), e.first.begin(),
                          [](QChar k, QChar stored) { return asciiLower(k.unicode()) == stored; });
    }

  private:
    const QString& key_;
    bool ascii_;
    QString lower_;
};

}  // namespace

Value PropertyBag::read(const QString& key, const Value& fallback) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), KeyMatch(key));
    return it != entries_.end() ? it->second : fallback;
}

void PropertyBag::write(const QString& key, const Value& value, const Value& fallback) {
    if (sameValue(value, fallback)) return;
    set(key, value);
}

void PropertyBag::set(const QString& key, Value value) {
    auto it = std::find_if(entries_.begin(), entries_.end(), KeyMatch(key));
    if (it != entries_.end())
        it->second = std::move(value);
    else
        entries_.emplace_back(key.toLower(), std::move(value));
}

bool PropertyBag::contains(const QString& key) const {
    return std::any_of(entries_.begin(), entries_.end(), KeyMatch(key));
}

}  // namespace lirawen
