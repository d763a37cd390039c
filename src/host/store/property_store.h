#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "host/core/value.h"

namespace lirawen {

// The named values of one placement. Keys are kept in lower case and found regardless of case.
class PropertyStore {
  public:
    virtual ~PropertyStore() = default;
    // The stored value, or `fallback` when the key is absent.
    virtual Value read(const QString& key, const Value& fallback) const = 0;
    // Stores `value`, or nothing at all when it equals `fallback`.
    virtual void write(const QString& key, const Value& value, const Value& fallback) = 0;
};

// A store held in memory, keeping its entries in the order they were first written.
class PropertyBag final : public PropertyStore {
  public:
    using Entry = std::pair<QString, Value>;

    Value read(const QString& key, const Value& fallback) const override;
    void write(const QString& key, const Value& value, const Value& fallback) override;

    // Sets a value unconditionally (used by the decoder and by the host's own entries).
    void set(const QString& key, Value value);
    // Adds an entry whose key is already in lower case and not yet in the bag (the decoder has
    // checked both).
    void append(QString lowerKey, Value value) {
        entries_.emplace_back(std::move(lowerKey), std::move(value));
    }
    void reserve(std::size_t count) { entries_.reserve(count); }
    const std::vector<Entry>& entries() const { return entries_; }
    bool contains(const QString& key) const;

  private:
    std::vector<Entry> entries_;
};

}  // namespace lirawen
