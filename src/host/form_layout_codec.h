#pragma once

// The binary form of a window's stored layout:
//
//   "LWFM", u16 version 1, u16 0
//   the window's own values, as a store (see store_codec.h)
//   u32 number of placements
//   each placement: the host's values of the placement, as a store; then, for a custom
//   control, the byte 0x2D followed by the control's own store.
//
// Stores carry their length in their header, so the file is read in place, store by store.

#include <QByteArray>
#include <QByteArrayView>

#include "form_layout.h"
#include "store_codec.h"

namespace lirawen {

StoreResult<QByteArray> encodeFormLayout(const FormLayout& layout);

// Never reads outside `bytes` and never throws: a damaged layout is an error naming what and
// where.
StoreResult<FormLayout> decodeFormLayout(QByteArrayView bytes);

}  // namespace lirawen
