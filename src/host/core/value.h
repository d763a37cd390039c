#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

#include "host/core/font.h"
#include "host/core/picture.h"

namespace lirawen {

// One stored value. Objects (fonts, pictures) are held by reference; a null object is "none".
using Value = std::variant<std::monostate, std::int32_t, bool, QString, FontPtr, PicturePtr>;

// Stored values are equal when they are the same kind and the same value; objects are equal
// only when they are the very same object, so a font or picture given to a control is saved.
inline bool sameValue(const Value& a, const Value& b) {
    return a == b;
}

// An error that a property operation reports to its caller: the property (or stored key) it
// concerns, and what went wrong.
class PropertyError : public std::runtime_error {
  public:
    PropertyError(QString key, const QString& message)
        : std::runtime_error(message.toStdString()), key_(std::move(key)) {}
    const QString& key() const { return key_; }

  private:
    QString key_;
};

}  // namespace lirawen
